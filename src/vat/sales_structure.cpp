/*
 * Prints a month's or quarter's VAT structure on one page: a table of seven rows by rate, and a
 * box of totals beneath it. `SalesStructure::read` checks the month and collects the figures,
 * giving each row the same number of them; printing then pairs figures and rate captions by index.
 * The parts are drawn from the top down and share the page's y, so each relies on where the one
 * before left it.
 */
#include "vat/sales_structure.h"

#include "layout/cell.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/signature.h"

namespace selvane {
namespace {

constexpr double ratesX = 600;
constexpr double rightEdge = 2100;
constexpr double rowHeight = 50;

// A text is kept as the host wrote it, while anything else is read as a number and formatted when
// printed.
SalesStructure::Figure figureOf(const Input& element) {
    if (element.is(Value::Kind::Text)) return element.text();
    return element.number();
}

Text textOf(Host& host, const SalesStructure::Figure& figure) {
    const double* number = std::get_if<double>(&figure);
    // A text goes out unchanged, even one that reads as zero: the setting that hides zeros is
    // applied to numbers alone.
    if (number == nullptr) return std::get<Text>(figure);
    return isZero(*number) && host[ukryjWartoscZero] ? Text() : groupedText(*number, 2, ',');
}

/// A quarter's figures, too, are those that the host gives for the month.
Text periodLine(Host& host, int month) {
    const int quarter = host.ROZLICZENIEKWARTALNE.Kwartal(month);
    const Text period = host[Vat_KW][quarter].isTrue() ? "Struktura kwartału " + host[LICZBY_RZYMSKIE][quarter].text()
                                                       : "Struktura miesiąca " + host[Miesiace][month].text();
    return period + " " + STRTRIM(host[RokKsiegowy]);
}

// A caption's index is also the index of its figure in each row: the main rates, 0% and exempt
// come from positions 3 to 8, the additional rates from 9 to 12.
std::vector<Text> rateCaptions(Host& host, bool additionalRates) {
    std::vector<Text> captions;
    for (const int code : vat::rateCodes) captions.push_back(vat::rateCaption(host, code));
    captions.insert(captions.end(), {"0%", "Zwolnione"});
    if (!additionalRates) return captions;
    for (const int code : vat::additionalRateCodes) captions.push_back(vat::rateCaption(host, code));
    return captions;
}

/// The box of a text in the row that starts `rows` rows under y.
TextBox cellBox(const Page& page, double x, double width, double rows = 0) {
    // The box is 45 high in a row of 50, with 2 free above it and 3 below. `rows` may be a
    // fraction, which sets a text between two rows.
    return {x, page.y - rows * rowHeight - 47, width, 45};
}

double columnWidth(const std::vector<Text>& rates) {
    // The table's width stays the same: six rates get 250 each, ten get 150.
    return (rightEdge - ratesX) / static_cast<double>(rates.size());
}

void printHeadRow(Page& page, const std::vector<Text>& rates) {
    const double width = columnWidth(rates);
    page.greyBox({0, page.y - rowHeight}, {ratesX, page.y});
    double x = ratesX;
    for (const Text& rate : rates) {
        page.greyBox({x, page.y - rowHeight}, {x + width, page.y});
        page.text(cellBox(page, x, width), rate, centred);
        x += width;
    }
    page.y -= rowHeight;
}

// Draws the frame for all seven rows and leaves y at its top, from where `printRows` fills it. The
// row count here has to match the captions there.
void printBodyFrame(const Page& page) {
    const double bottom = page.y - 7 * rowHeight;
    page.greyBox({0, bottom}, {rightEdge, page.y});
    page.line({ratesX, bottom}, {ratesX, page.y});
    // These two lines set off the row of shares, the fourth, from the purchases above and the
    // supplies below.
    for (const double y : {page.y - 3 * rowHeight, page.y - 4 * rowHeight}) page.line({0, y}, {rightEdge, y});
    page.text(cellBox(page, 50, 330, 1), "Nabycia");
    // Starting at 4.5 and 5.5 rows, the two lines of this caption stand centred in the three rows
    // of supplies, 4 to 6.
    page.text(cellBox(page, 50, 330, 4.5), "Dostawy w");
    page.text(cellBox(page, 50, 330, 5.5), "strukturze");
}

void printRows(Page& page, const SalesStructure& structure, const std::vector<Text>& rates) {
    constexpr std::array captions{"Brutto", "Netto", "VAT", "Udział %", "Brutto", "Netto", "VAT"};
    const double width = columnWidth(rates);
    for (std::size_t row = 0; row < captions.size(); ++row) {
        page.text(cellBox(page, 300, 450), captions[row]);
        for (std::size_t rate = 0; rate < rates.size(); ++rate) {
            page.text(cellBox(page, ratesX + static_cast<double>(rate) * width, width),
                      textOf(page.host(), structure.rows[row].at(rate)), rightAligned);
        }
        page.y -= rowHeight;
    }
}

// The box from 350 to 1850 has six cells of 250, a caption and an amount for each total, so the
// totals start 500 apart. y is not lowered: the caller measures the signature from the top of this
// box.
void printTotals(const Page& page, const vat::Totals& totals) {
    page.greyBox({350, page.y - rowHeight}, {1850, page.y});
    for (const double x : {600, 850, 1100, 1350, 1600}) page.line({x, page.y - rowHeight}, {x, page.y});
    const auto printTotal = [&](double x, const char* caption, double amount) {
        page.text(cellBox(page, x + 10, 250), caption);
        page.text(cellBox(page, x + 250, 240), amountOrBlank(page.host(), amount), rightAligned);
    };
    printTotal(350, "Brutto", totals.gross);
    printTotal(850, "Netto", totals.net);
    printTotal(1350, "VAT", totals.vat);
}

}  // namespace

SalesStructure SalesStructure::read(const Input& month, const Input& rowsByMonth, const Input& totalsByMonth) {
    SalesStructure structure{.month = month.integer()};
    // Checked before the month is used as an index into the host's tables below.
    if (structure.month < 1 || structure.month > 12) month.reject("expected a month from 1 to 12");

    int number = 0;
    for (std::vector<Figure>& figures : structure.rows) {
        const Input row = rowsByMonth[structure.month][++number];
        for (int position = 3; position <= 8; ++position) figures.push_back(figureOf(row[position]));
        for (int position = 9; position <= 12; ++position) {
            // A missing additional figure becomes 0, so all seven rows hold ten figures and `at`
            // in `printRows` finds one for each caption.
            figures.push_back(row[position].isNil() ? Figure(0.0) : figureOf(row[position]));
            // One filled position in any row is enough to show the additional columns for the
            // whole table.
            if (!row[position].isEmpty()) structure.additionalRates = true;
        }
    }
    const Input totals = totalsByMonth[structure.month];
    structure.totals = {totals[1].number(), totals[2].number(), totals[3].number()};
    return structure;
}

void DRUKUJSTRUKTURE(Host& host, const SalesStructure& structure) {
    const Text title = "Rejestry VAT - Struktura " + STRTRIM(host[RokKsiegowy]);
    const Text period = periodLine(host, structure.month);
    const std::vector<Text> rates = rateCaptions(host, structure.additionalRates);
    printRun(host, {.name = title}, [&](Page& page) {
        printCompanyHeader(page);
        printTitle(page, title);
        page.printLine(0, rightEdge, 60, period);
        printHeadRow(page, rates);
        printBodyFrame(page);
        // Lowers y by 7 rows of 50 to the bottom of the frame, where the box of totals begins.
        printRows(page, structure, rates);
        printTotals(page, structure.totals);
        PODPISZDRUKMAGAZYNU(page, page.y - 35);
    });
}

}  // namespace selvane
