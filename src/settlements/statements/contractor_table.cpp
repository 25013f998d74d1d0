/*
 * Prints a contractor's statement from the columns and cells that its caller supplies, with a
 * number and the kind of settlement before them. The table is filled in the first pass over the
 * records, and later passes draw the same one.
 */
#include "settlements/statements/contractor_table.h"

#include "layout/paged_table.h"
#include "layout/print_run.h"
#include "layout/signature.h"
#include "settlements/frame.h"
#include "settlements/settlement.h"

namespace selvane::settlements {
namespace {

std::vector<TableColumn> allColumns(Host& host, const ContractorTable& statement) {
    std::vector<TableColumn> columns = statement.columns;
    // Inserted before the loop, so that these two titles are translated as well.
    columns.insert(columns.begin(), {{.title = "L.p.", .width = 75, .align = rowNumberAlign(host)},
                                     {.title = "Typ", .width = 200, .align = Align::Centre}});
    for (TableColumn& column : columns) {
        column.title = host.TXTTRANSLATE(column.title);
        column.underNameBand = true;
    }
    return columns;
}

Table filledTable(Host& host, const Area& area, const ContractorTable& statement) {
    Table table(host, allColumns(host, statement));
    const ListedArea settlements(area);
    for (const Record& settlement : settlements.fromTop()) {
        // Gets the area rather than the record, since a statement may need the position in it to
        // tell what to leave out.
        auto cells = statement.cells(settlements);
        if (!cells) continue;
        // Counts the rows already added, so a record left out makes no gap in the numbers.
        cells->insert(cells->begin(), {STRTRIM(table->rowCount() + 1), kindName(settlement)});
        table.addRow(*cells);
    }
    return table;
}

}  // namespace

void printContractorTable(Host& host, const Area& settlements, const ContractorTable& statement) {
    const auto head = [&](Page& top) { printListHead(top, statement.title, statement.criteria); };
    std::optional<Table> table;
    printRun(host, {.name = statement.printName}, [&](Page& page) {
        if (!table) table = filledTable(host, settlements, statement);
        printTable(page, {.head = head, .beforeBreak = endPage}, **table,
                   {.threshold = 280, .headTextHeight = 35, .rowTextHeight = 35, .sumsTextHeight = 40, .gap = 10});
        signOff(page);
    });
}

// The text and the summed value differ for costs: an income of 500 and a cost of 200 print as they
// are and sum to 300.
TableCell signedByKind(const Record& settlement, double amount) {
    return {settlement.host().ZLOTY(amount), isIncome(settlement) ? amount : -amount};
}

}  // namespace selvane::settlements
