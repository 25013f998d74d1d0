/*
 * Prints the norm of the product chosen in the window: its name, warehouse and description, then a
 * numbered table of components and a sign-off. It drives printList directly with its own row
 * source, because the rows are not a whole area but a run of lines sharing the product's key. One
 * key finds both the product's description and the first of its lines.
 */
#include "common/lookups.h"
#include "layout/signature.h"
#include "warehouse/lists/listing.h"
#include "warehouse/lists/lists.h"

namespace selvane {
namespace {

using namespace stock;

const Text title = "Norma produkcji";

const Grid grid{.captions = {.height = 35, .textHeight = 35, .depths = {{35}}},
                .inset = {5, 5},
                .columns = {
                    {.from = 0, .to = 100, .caption = {"L.p."}, .inset = Inset{0, 10}},
                    {.from = 100, .to = 300, .caption = {"Magazyn"}},
                    {.from = 300, .to = 700, .caption = {"Indeks"}},
                    {.from = 700, .to = 1800, .caption = {"Nazwa"}},
                    {.from = 1800, .to = 2100, .caption = {"Ilość"}, .align = Align::Right, .inset = Inset{5, 0}},
                }};

/// The product whose norm the window shows: a goods item of a warehouse.
struct Product {
    Text warehouse;
    Text index;

    static Product of(const ListWindow& window) {
        // The first field of the record is the warehouse and the second the index; both are needed
        // for the key.
        const Input record = window["Pole"][1]["Rekord"];
        return {record[1].text(), record[2].text()};
    }
    Text key(Host& host) const { return host.FUNKCJEMAGAZYNU.kluczProdukcji(warehouse, index); }
};

Text description(Host& host, const Product& product) {
    const OpenTable products(host, table::Produkt);
    // A product that is not found gives an empty description, and the norm is printed all the
    // same.
    return products.seek(product.key(host)) ? products[OPIS] : Text();
}

/// The lines of one product follow each other from its key on.
RowSource normLines(const Area& lines, const Product& product) {
    // The end is tested first, so that no field is read once the lines have run out.
    const auto belongs = [lines, product] {
        return !lines.atEnd() && sameKey(lines[PR_MAGAZYN], product.warehouse) &&
               sameKey(lines[PR_INDEX], product.index);
    };
    const auto row = [lines](int number) -> std::optional<Row> {
        // The lines' area is selected again for each row, before the lookups that fill the cells.
        lines.select();
        Host& host = lines.host();
        // A row source is asked with a number alone, so the row is laid out on a canvas made from
        // the host, not on the page.
        return grid.row(Canvas(host), {rowNumber(host, number), lines[SU_MAGAZYN].trimmed(), lines[SU_INDEX].trimmed(),
                                       goodsField(host, lines[SU_MAGAZYN], lines[SU_INDEX], NAZWA).trimmed(),
                                       host.formats.ZLOTYILOSCP(lines[ILOSC]).trimmed()});
    };
    // The source ends at the first line of another product, even if the area goes on. A bookmark
    // remembers the position at the time it is made, and calling its result returns there. The
    // closures hold their own copies of the area and the product.
    return {.atEnd = [belongs] { return !belongs(); },
            .row = row,
            .advance = [lines] { lines.skip(); },
            .bookmark = [lines] { return [lines, position = lines.position()] { lines.goTo(position); }; }};
}

/// A label, and its value beside it in one line or wrapped.
Draw productLine(Text label, const Text& value, bool wrapped) {
    return [label = std::move(label), value = value.trimmed(), wrapped](Page& page) {
        page.text(page.lineBox(0, 500, 45), label);
        if (!wrapped) return page.printLine(500, 1600, 45, value);
        // The wrapped text reports the height it took, and the page is lowered by that much, so a
        // longer value pushes the next line further down.
        page.y -= page.wrapped(page.lineBox(500, 1600, 45), value);
    };
}

void printNorm(Page& page, const Product& product) {
    Host& host = page.host();
    // The looked-up texts are settled here, before the component lines are opened, and serve the
    // head of each page.
    const Blocks head{titleLine(title, {.height = 80, .drop = 100}),
                      productLine("Towar:", goodsField(host, product.warehouse, product.index, NAZWA), true),
                      productLine("Magazyn:", product.warehouse, false),
                      productLine("Opis:", description(host, product), true),
                      gap(25),
                      captionsOf(grid)};
    const OpenTable lines(host, table::NormyP);
    // The seek belongs to the pass, so another pass starts again from the product's first line.
    // Its result needs no test: if the line reached is not the product's, the source is at its end
    // at once and the empty table is printed.
    lines.seek(product.key(host));
    const auto top = [&](Page& sheet) {
        printCompanyHeader(sheet);
        printBlocks(sheet, head);
    };
    printList(page, {top, signOff}, normLines(lines, product),
              {.threshold = 100, .ruling = grid.ruling(), .whenEmpty = WhenEmpty::EmptyTable});
    signOff(page);
}

}  // namespace

void DRUKUJMNORMEPRODUKCJI(Host& host, const ListWindow& window) {
    const ListedArea norms(window.area(host));
    // The window is read anew in each pass.
    printRun(host, {.name = title}, [&](Page& page) { printNorm(page, Product::of(window)); });
}

}  // namespace selvane
