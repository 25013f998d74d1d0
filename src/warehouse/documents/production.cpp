/*
 * Prints a production document: its products, the materials used for them, and a closing with a
 * signature and an optional total. ProductionGrid owns the lines and their numbers, and gives out
 * a RuledList whose callbacks return to it to open a page, build a row and finish a row. These
 * callbacks share one flag, whether the current page has a row yet, which helps decide on the
 * stripe above a product and the double rule under it. The total comes from the list's state, so
 * it is taken after the rows are printed.
 */
#include <algorithm>

#include "layout/signature.h"
#include "warehouse/documents/shared/blocks.h"
#include "warehouse/documents/shared/line_list.h"
#include "warehouse/documents/shared/lines.h"
#include "warehouse/documents/shared/pages.h"

namespace selvane {
namespace {

using namespace warehouse_documents;

const Grid grid{.captions = {.height = 40, .textHeight = 40},
                .inset = {5, 5},
                .columns = {
                    {.from = 0, .to = 75, .caption = {"L.p."}},
                    {.from = 75, .to = 175, .caption = {"Mag"}},
                    {.from = 175, .to = 500, .caption = {"Indeks"}},
                    {.from = 500, .to = 1100, .caption = {"Nazwa towaru"}, .fit = Fit::Wrapped},
                    {.from = 1100, .to = 1300, .caption = {"Ilość"}, .align = Align::Right},
                    {.from = 1300, .to = 1500, .caption = {"J.m."}},
                    {.from = 1500, .to = 1800, .caption = {"Cena"}, .align = Align::Right},
                    {.from = 1800, .to = 2100, .caption = {"Wartość"}, .align = Align::Right, .summed = true},
                }};

void printHeader(Page& page, const Record& document) {
    Host& host = page.host();
    const double belowSeller = printLetterhead(page, {.title = "Produkcja PR"});
    printTitleField(page, 170, "Nr dokumentu:", host.FUNKCJEMAGAZYNU.PelenNumer(document.key()).trimmed());
    printTitleField(page, 220, "Data dokumentu:", host.DTOCDRUK(document[DATA_DOK]));
    // Smaller y is lower on the page, so min takes whichever column reaches further down. From y
    // 2800 the title fields end at 2430; a seller block ending at 2500 leaves that as it is, while
    // one ending at 2400 moves the contractor to 2350.
    page.y = std::min(page.y - 370, belowSeller - 50);
    printContractor(page, {.shortName = document[NAZWA_SKR], .title = "Odbiorca"});
}

/// The goods made; the materials used up have no positive quantity.
bool isProduct(const Line& line) {
    return line.quantity > 0;
}

/// Products are numbered through the document, and materials anew under each product.
std::vector<int> numbersOf(const std::vector<Line>& lines) {
    std::vector<int> numbers;
    int product = 1;
    int material = 0;
    for (const Line& line : lines) {
        // Quantities 2, -1, -3, 1, -4 give the numbers 1, 1, 2, 2, 1: each product sets the
        // material counter back to 1. Materials standing before the first product count from 0.
        numbers.push_back(isProduct(line) ? product++ : material++);
        if (isProduct(line)) material = 1;
    }
    return numbers;
}

std::vector<Cell> cells(Host& host, const Line& line, int number) {
    // A material with a negative quantity gets a negative value and lowers the sum: a product of 1
    // x 100 with a material of -2 x 30 leaves 40.
    const double value = line.price * line.quantity;
    return {rowNumber(host, number),
            line.warehouse.trimmed(),
            line.index.trimmed(),
            line.name.trimmed(),
            host.formats.ZLOTYILOSCP(line.quantity),
            line.unit.trimmed(),
            host.ZLOTYCENA(line.price),
            Cell(host.ZLOTYCENA(value), value)};
}

/// The grid of products and materials. A product has an empty stripe above it, and a double rule under it.
class ProductionGrid {
public:
    ProductionGrid(const Canvas& canvas, std::vector<Line> lines)
        : canvas_(canvas), lines_(std::move(lines)), numbers_(numbersOf(lines_)) {}

    /// It refers to the grid.
    RuledList list() {
        return {rowsOf(lines_.size(), [this](std::size_t index, int /*number*/) { return row(index); }),
                {.threshold = 150,
                 .ruling = {std::bind_front(&ProductionGrid::openPage, this), closeNoteBand, ruleAcross},
                 .whenEmpty = WhenEmpty::EmptyTable}};
    }

private:
    void openPage(Page& page) {
        rowOnPage_ = false;
        if (!lines_.empty()) grid.printCaptions(page);
        ruleAcross(page);
    }

    Row row(std::size_t index) {
        const Line& line = lines_.at(index);
        const Row cellsRow = grid.row(canvas_, cells(canvas_.host(), line, numbers_.at(index)));
        // The first row on a page gets no stripe. The choice is made once, as the row is built,
        // and handed to draw(), so the height reported and the height drawn agree: cells 40 high
        // take 85 with a stripe.
        const double stripe = isProduct(line) && rowOnPage_ ? 45 : 0;
        return {.height = stripe + cellsRow.height,
                .draw = [=](Page& page) { draw(page, cellsRow, stripe); },
                .amounts = cellsRow.amounts,
                .placed = [this] { rowOnPage_ = true; },
                .tail = tail(line)};
    }

    static void draw(Page& page, const Row& cellsRow, double stripe) {
        // The column rules start before y is lowered past the stripe, so they run through it.
        page.startColumnRules(page.y);
        page.y -= stripe;
        cellsRow.draw(page);
        page.y -= cellsRow.height;
        page.rule(page.y, 75, 500);
        page.rule(page.y, 1100, 2100);
        grid.endColumnRules(page);
    }

    Section tail(const Line& line) const {
        return [this, note = noteBand(line.note, 1920), product = isProduct(line)](Page& page) {
            const Progress progress = note(page);
            // The flag is read when the note ends, not when the row is built. A note that finishes
            // on a fresh page, where openPage has cleared the flag, therefore gets no double rule.
            // Until the note is done, nothing is drawn under it.
            if (progress == Progress::Done && product && rowOnPage_) underline(page);
            return progress;
        };
    }

    static void underline(Page& page) {
        page.endColumnRules(page.y, {0, 75, 2100});
        page.box({0, page.y - 10}, {2100, page.y});
        page.y -= 10;
        page.startColumnRules(page.y);
    }

    Canvas canvas_;
    std::vector<Line> lines_;
    // Computed from lines_ in the constructor's initialiser list, so it must stay declared after
    // it.
    std::vector<int> numbers_;
    bool rowOnPage_ = false;
};

void printClosing(Page& page, const Total& total) {
    // Taken before y changes, as the upper limit for the total. Started at y 1000, the signature
    // goes to 650 and the total to 935. Started at 360, the signature is held at 50, and the total
    // goes to 310 instead of 335.
    const double belowGrid = page.y - 50;
    page.y = std::max(page.y - 350, 50.0);
    page.text({0, page.y + 45, 700, 45}, page.host()[cDrukarkaPodpis], centred);
    page.text({0, page.y, 800, 45}, "sporządził", centred);
    page.line({0, page.y + 45}, {800, page.y + 45});
    // A signature that is held above the page's edge must not push the total into the last row.
    if (page.host()[NaWZDrukujCeny]) printTotal(page, std::min(page.y + 285, belowGrid), total);
    signOff(page);
}

}  // namespace

void DRUKUJMPR(Host& host) {
    printCurrentDocument(host, [&](Page& page, const Record& document) {
        ProductionGrid items(page, readLines(host, table::OBROTYT, document.key()));
        RuledList list = items.list();
        DocumentPages pages(page, [&](Page& top) { printHeader(top, document); });
        pages.print({itemSection(list)});

        // Index 0 is the value column, the only one the grid sums.
        const Total total = Total::of(host, list.state().sums.total()[0], document[WALUTA]);
        pages.print({startedAbove(350, [&](Page& last) { printClosing(last, total); })}, ruleEmptyTable);
    });
}

}  // namespace selvane
