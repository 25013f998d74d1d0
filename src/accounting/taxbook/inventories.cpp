/*
 * Prints one run with the opening inventory and a table of the closing ones. All values are read
 * from the area before the run starts, so a missing opening inventory is reported before any page
 * is begun. The page function then works from the values held in memory and needs no current
 * record. Both tables take their columns from one grid, and each inventory becomes a pair of cells
 * in the same way.
 */
#include "accounting/taxbook/tax_book.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/signature.h"
#include "layout/whole_table.h"

namespace selvane::taxbook {
namespace {

struct Inventory {
    Month month;
    std::optional<double> value;  ///< Nothing until it has been entered.
};

struct Inventories {
    Inventory opening;
    std::vector<Inventory> closing;  ///< From the month of the opening one to December.
};

/// Record 1 is the opening inventory, and the twelve after it close the months.
std::optional<Inventories> readInventories(const Area& records) {
    const ListedArea area(records);
    const auto valueIn = [&](int record) {
        area.goTo(record);
        return area[PODLEGA] ? std::optional(area[WARTOSC]) : std::nullopt;
    };
    // A record without PODLEGA gives nothing here, whatever its WARTOSC holds, and then the whole
    // reading gives nothing.
    const std::optional<double> openingValue = valueIn(1);
    if (!openingValue) return {};

    // The call for record 1 has left the area standing there, so this is the opening month. It
    // must be read before the loop, which moves the area on.
    Inventories all{.opening = {area[MIESIAC.as<Month>()], openingValue}};
    // The record is one ahead of the month it closes: an opening month of 10 reads records 11, 12
    // and 13. An opening month above 12 would leave the list empty.
    for (int month = all.opening.month.number; month <= 12; ++month)
        all.closing.push_back({{month}, valueIn(month + 1)});
    return all;
}

Grid inventoryGrid(const Text& caption, double captionDepth) {
    Grid grid{.textHeight = 50, .inset = {10, 10}};
    grid.captions = {.height = 50, .textHeight = 40, .depths = {{captionDepth}}};
    grid.columns = {{.from = 0, .to = 800, .caption = {caption}},
                    {.from = 800, .to = 1300, .caption = {"Wartość"}, .align = Align::Right}};
    return grid;
}

// A month without a value keeps its row and gets an empty text, which sets it apart from a month
// with an entered 0.
std::vector<Cell> cells(Host& host, const Inventory& inventory) {
    return {inventory.month.name(host), inventory.value ? host.ZLOTY(*inventory.value) : Text()};
}

void printOpening(Page& page, const Inventory& inventory) {
    const Grid grid = inventoryGrid("Inwentaryzacja początkowa", 50);
    grid.printCaptions(page);
    page.y += 5;  // the row tucks under its captions
    grid.row(page, cells(page.host(), inventory)).draw(page);
    page.y -= 65;
    page.box({0, page.y}, {1300, page.y});
    page.y -= 40;
}

void printClosing(Page& page, const std::vector<Inventory>& inventories) {
    const Grid grid = inventoryGrid("Inwentaryzacja końcowa", 45);
    std::vector<std::vector<Cell>> rows;
    for (const Inventory& inventory : inventories) rows.push_back(cells(page.host(), inventory));
    grid.printCaptions(page);
    printWholeTable(page, grid, std::move(rows));
    page.y -= 15;
}

}  // namespace

void DRUKUJINWENTARYZACJE(Host& host, const ListWindow& window) {
    const std::optional<Inventories> inventories = readInventories(window.area(host));
    if (!inventories) {
        return host.messages.NIEPOWODZENIE(
            "Nie można wydrukować inwentaryzacji jeżeli nie wprowadzona jest inwentaryzacja początkowa");
    }
    const Text title = "Inwentaryzacje " + STRTRIM(host[RokKsiegowy]);
    printRun(host, {.name = title}, [&](Page& page) {
        printCompanyHeader(page);
        printTitle(page, title);
        printOpening(page, inventories->opening);
        printClosing(page, inventories->closing);
        signOff(page);
    });
}

}  // namespace selvane::taxbook
