#include <optional>

#include "common/lookups.h"
#include "layout/table.h"
#include "warehouse/lists/lists.h"
#include "warehouse/lists/stocktaking.h"

namespace selvane {
namespace {

using namespace stock;

std::vector<TableColumn> columns(Host& host) {
    return {
        {.title = "L.p", .width = 100, .align = rowNumberAlign(host)},
        {.title = "Indeks", .width = 350},
        {.title = "Nazwa", .width = 700},
        {.title = "Ilość", .width = 200, .align = Align::Right},
        {.title = "J.m.", .width = 150, .align = Align::Centre},
        {.title = "Cena", .width = 250, .align = Align::Right},
        {.title = "Stawka VAT", .width = 100, .align = Align::Right},
        {.title = "Wartość netto", .width = 250, .summed = true, .align = Align::Right},
        {.title = "Wartość VAT", .width = 250, .summed = true, .align = Align::Right},
    };
}

/// The host has worked out the net value and the VAT of every row.
std::vector<TableCell> cells(Host& host, const Record& record, int number) {
    return {static_cast<double>(number),
            record[INDEX],
            record[NAZWA],
            host.formats.ZLOTYILOSCMP(record[ILOSC]),
            goodsField(host, record[MAGAZYN], record[INDEX], JM),
            host.ZLOTYCENA(record[CENA]),
            host.FUNKCJEMAGAZYNU.stawkaVAT(record[STAWKAVAT]),
            record[NETTO],
            record[VAT]};
}

/// The area is given back before the table is returned. Should that fail, GCC 12 would not destroy a table
/// constructed in the place of the result, so the table is a local of its own and is moved out.
Table fillTable(Host& host, const ListWindow& window) {
    std::optional<Table> table;
    {
        const ListedArea sheet(window.area(host));
        table.emplace(host, columns(host));
        int number = 0;
        for (const Record& record : sheet.fromTop()) {
            if (isCounted(host, record)) table->addRow(cells(host, record, ++number));
        }
    }
    return std::move(*table);
}

Text criteriaLine(Host& host, const ListWindow& window) {
    return (stocktakingWarehouse(host, window).trimmed() + " na dzień " + DTOC(window["dData"].date()) + " " +
            stocktakingPrices(window))
        .trimmed();
}

}  // namespace

void DRUKUJMARKUSZDLACELOWVAT(Host& host, const ListWindow& window) {
    const Table table = fillTable(host, window);
    table->cNazwa = "Spis z natury dla celów VAT";
    table->lPodpis = true;
    table->dodajFiltr(criteriaLine(host, window));
    table->drukuj();
}

}  // namespace selvane
