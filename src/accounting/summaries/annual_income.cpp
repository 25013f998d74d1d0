/*
 * Prints the calculation of the year's income as a table of labels and amounts, one row for each
 * entry handed in, between the page header and the sign-off.
 */
#include "accounting/summaries/summaries.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/signature.h"
#include "layout/table.h"
#include "layout/whole_table.h"

namespace selvane::summaries {

void DRUKUJDOCHODROCZNY(Host& host, Month month, const std::vector<CalculationRow>& rows) {
    const Text title = "Dochód roczny " + STRTRIM(host[RokKsiegowy]) + " rok";
    const std::vector<TableColumn> columns{{.title = "Wyliczenia dla " + month.name(host), .width = 1600},
                                           {.title = "Kwota", .width = 500, .align = Align::Right}};
    printRun(host, {.name = title}, [&](Page& page) {
        Table table(host, columns);
        // The amount goes in twice, as the text to show and as the number behind it.
        for (const auto& [label, amount] : rows) table.addRow({label, TableCell(host.ZLOTY(amount), amount)});

        printCompanyHeader(page);
        printTitle(page, title);
        printWholeTable(page, *table, 45);
        page.y -= sectionGap;
        signOff(page);
    });
}

}  // namespace selvane::summaries
