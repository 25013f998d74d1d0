/*
 * Turns one entry of the standard register into the details that the list needs: its dates, how
 * many lines it takes and a function that prints its amounts. The line counts are settled from the
 * amounts before anything is drawn, and the printing function keeps the same decision, so the room
 * reserved and the room used agree. Amounts at additional rates are starred and share the columns
 * of the main rates; VAT without deduction gets a band of its own on the second line.
 */
#include "vat/standard/standard.h"

namespace selvane::vat::standard {
namespace {

constexpr double column = amountColumnWidth;

bool showsAny(const Look& look, NetAndVat pair) {
    return look.shows(pair.net) || look.shows(pair.vat);
}

/// An additional rate needs a second line only under a main rate that prints something.
bool takesTwoLines(const Look& look, const Amounts& amounts) {
    for (std::size_t rate = 0; rate < rateCount; ++rate) {
        if (amounts.additionalRates[rate].any() && showsAny(look, amounts.rates[rate])) return true;
    }
    return false;
}

void printStarred(const RowCells& cells, TextBox box, double amount) {
    cells.money(box, amount);
    cells.text({box.x + 3, box.y, box.width, box.height - 4}, "*");
}

// The additional amounts stand one line lower if the main rate prints something, and otherwise
// take its place on the first line.
void printRate(const RowCells& cells, double x, NetAndVat main, NetAndVat additional, bool twoLines) {
    cells.amount(x, rateCellWidth, main.net);
    cells.amount(x + column, rateCellWidth, main.vat);

    const bool underMain = showsAny(cells.look, main);
    const double depth = underMain ? cells.look.textHeight : 0;
    const auto printAdditional = [&](double cellX, double amount) {
        // In an entry of two lines the look decides whether zeros are shown. In one of a single
        // line an additional zero is left out, as it would fall below a printed main amount, where
        // no line was reserved.
        const bool shown = twoLines ? cells.look.shows(amount) : !isZero(amount);
        if (shown) printStarred(cells, cells.box(cellX, rateCellWidth, depth), amount);
    };
    printAdditional(x, additional.net);
    printAdditional(x + column, additional.vat);
    // Drawn under any main rate that prints something, whether or not an additional amount
    // follows.
    if (underMain) cells.thickRule(depth, x, x + 2 * column);
}

void printVatBand(const RowCells& cells, double vat) {
    // The band lies on the second line, which is why `detailsOf` asks for at least two lines when
    // there is such VAT.
    const double depth = cells.look.textHeight;
    cells.thickRule(depth, exemptX, withoutDeductionX);
    cells.thickRule(depth, notSubjectX, notSubjectX + column);
    cells.canvas.text(cells.box(exemptX, column, depth), "w tym VAT", rightAligned);
    cells.money(cells.box(withoutDeductionX, rateCellWidth, depth), vat);
}

void printRightAmounts(const RowCells& cells, const Amounts& amounts, bool twoLines) {
    cells.amount(1510, 110, amounts.total.vat);
    for (std::size_t rate = 0; rate < rateCount; ++rate) {
        printRate(cells, rateX(firstRateX, rate), amounts.rates[rate], amounts.additionalRates[rate], twoLines);
    }
    cells.amount(zeroRatedX, rateCellWidth, amounts.zeroRated);
    cells.amount(exemptX, rateCellWidth, amounts.exempt);
    cells.amount(withoutDeductionX, rateCellWidth, amounts.withoutDeduction);
    cells.amount(notSubjectX, rateCellWidth, amounts.notSubject);
    if (!isZero(amounts.vatWithoutDeduction)) printVatBand(cells, amounts.vatWithoutDeduction);
}

void printLeftAmounts(const RowCells& cells, const Totals& totals) {
    cells.amount(1270, 110, totals.gross);
    cells.amount(1390, 110, totals.net);
}

std::vector<Date> datesOf(Host& host, Dates shown) {
    if (shown == Dates::TaxPointAndSale) return taxPointAndSaleDate(host);
    // The host's functions are not told which entry is meant, so they answer for the one it
    // currently stands on.
    const Date receipt = host.FUNKCJEKSIEGOWE.DataOtrzymania();
    if (shown == Dates::Receipt) return {receipt};

    const Date taxPoint = host.FUNKCJEKSIEGOWE.DataObowiazkuPodatkowego();
    std::vector<Date> dates;
    if (!taxPoint.empty()) dates.push_back(taxPoint);
    // Equal dates are printed once. The list has two dates at most, and none if both are empty.
    if (!receipt.empty() && receipt != taxPoint) dates.push_back(receipt);
    return dates;
}

}  // namespace

Amounts amountsOf(const Record& entry) {
    Amounts amounts = basicAmounts(entry);
    amounts.additionalRates = additionalAmountsOf(entry);
    amounts.withoutDeduction = entry[BEZODL];
    amounts.vatWithoutDeduction = entry[VAT_BEZODL];
    return amounts;
}

std::array<NetAndVat, rateCount> additionalAmountsOf(const Record& entry) {
    // The order matters: each pair is printed in the columns of the main rate with the same index,
    // and the header joins their captions by that index too.
    return {{{entry[NETTO81], entry[VAT81]},
             {entry[NETTO82], entry[VAT82]},
             {entry[NETTO83], entry[VAT83]},
             {entry[NETTO84], entry[VAT84]}}};
}

EntryDetails detailsOf(const Record& entry, Dates dates, const Look& look, const Amounts& amounts) {
    const bool twoLines = takesTwoLines(look, amounts);

    EntryDetails details{.dates = datesOf(entry.host(), dates)};
    details.typeAsNote = entry[TYP_FAKT] != 0;
    details.vatBand = !isZero(amounts.vatWithoutDeduction);
    details.amountLines = twoLines ? 2 : 1;
    // The VAT band needs a second line without making the amounts themselves two lines: with the
    // band alone, `amountLines` is 1 and `leastLines` 2.
    details.leastLines = twoLines || details.vatBand ? 2 : 1;
    // The amounts are copied, since the function is called after `detailsOf` has returned. Gross
    // and net go to the left sheet, VAT and the rates to the right one.
    details.printAmounts = [amounts, twoLines](const RowCells& cells) {
        if (showsLeft(cells.part)) printLeftAmounts(cells, amounts.total);
        if (showsRight(cells.part)) printRightAmounts(cells, amounts, twoLines);
    };
    return details;
}

}  // namespace selvane::vat::standard
