/*
 * Sorts each entry's amounts into a line of sums, then draws those lines below the register.
 * RegisterSums::lineOf picks the line, the caller adds the amounts through the pointer it gets,
 * and sumsSection turns the filled lines into rows once adding is done. Each row keeps its own
 * copy of the amounts and of the rates in use. Its height comes from lineHeight twice, when the
 * row is queued and when DRUKUJEWIDENCJEVATSUMY draws it, so both calls must see the same values.
 */
#include "vat/standard/sums.h"

#include <algorithm>

#include "vat/register/sum_cells.h"

namespace selvane::vat::standard {
namespace {

Text caption(Host& host, int lineNumber) {
    switch (lineNumber) {
        case line::receiptInvoices: return host.core.registerName({1}) + " (Faktura do paragonu)";
        case line::total: return host.core.registerName({2, 3, 4, 5, 6, 7});
        case line::totalOfSelection: return "Suma wybranych rejestrów 2-7";
        default: return host.core.registerName({lineNumber - 1});
    }
}

// One additional rate in use makes every line three text heights tall, even a line with nothing at
// that rate, so the rows stay alike. Otherwise 1.5 is enough, or 2.5 where the VAT band needs a
// level of its own. With a text height of 40 that is 120, 60 or 100.
double lineHeight(const Look& look, const Amounts& sums, const AdditionalRates& additionalRates) {
    if (std::ranges::count(additionalRates, true) > 0) return 3 * look.textHeight;
    return (isZero(sums.vatWithoutDeduction) ? 1.5 : 2.5) * look.textHeight;
}

/// The upper level of a cell that has two.
SumBox upper(const SumCells& cells, SumBox cell) {
    // In a line three text heights tall this leaves an equal lower level; in one of 2.5 it leaves
    // a single text height for the VAT band.
    cell.height = 1.5 * cells.look().textHeight;
    return cell;
}

// While zeros are hidden, the cell is split only if both levels have amounts. If the additional
// rate alone has them, it takes the whole cell and keeps its star, so it can't be mistaken for the
// main rate.
void printRate(const SumCells& cells, const SumBox& cell, NetAndVat main, NetAndVat additional, bool additionalInUse) {
    if (additionalInUse && (!cells.look().hideZeros || (main.any() && additional.any()))) {
        const SumBox above = upper(cells, cell);
        cells.pair(above, main);
        cells.pair({cell.x, cell.top - above.height, cell.height - above.height}, additional, RateMark::Star);
    } else if ((isZero(main.net) || isZero(main.vat)) && additional.any()) {
        cells.pair(cell, additional, RateMark::Star);
    } else {
        cells.pair(cell, main);
    }
}

// The frame spans the exempt, without-deduction and not-subject columns. The text lies from 1.5 to
// 2.5 text heights below the top, directly under the level that upper() leaves to the amounts.
void printVatBand(const Page& page, const SumCells& cells, double height, double vat) {
    const double h = cells.look().textHeight;
    cells.frame({exemptX, page.y, height, 3 * amountColumnWidth});
    page.text({exemptX, page.y - 2.5 * h, amountColumnWidth, h}, "w tym VAT", rightAligned);
    page.text({withoutDeductionX, page.y - 2.5 * h, amountColumnWidth, h}, page.host().ZLOTY(vat), rightAligned);
}

void printSingleColumns(const Page& page, const SumCells& cells, double height, const Amounts& sums) {
    cells.amount({zeroRatedX, page.y, height}, sums.zeroRated);

    // Shortened when the band is drawn, so that the three amounts stay above its text.
    SumBox cell{exemptX, page.y, height};
    if (!isZero(sums.vatWithoutDeduction)) {
        printVatBand(page, cells, height, sums.vatWithoutDeduction);
        cell = upper(cells, cell);
    }
    // The order must be that of the columns from exemptX on, since the cell only steps to its
    // neighbour.
    for (const double sum : {sums.exempt, sums.withoutDeduction, sums.notSubject}) {
        cells.amount(cell, sum);
        cell = cell.next();
    }
}

}  // namespace

// Entries without a positive register are passed over, as lineOf gives them no line and they must
// not split a column.
AdditionalRates additionalRatesIn(const Area& entries) {
    AdditionalRates inUse{};
    for (const Record& entry : entries.fromTop()) {
        if (entry[REJESTR] <= 0) continue;
        const auto amounts = additionalAmountsOf(entry);
        for (std::size_t rate = 0; rate < rateCount; ++rate) {
            if (amounts[rate].any()) inUse[rate] = true;
        }
    }
    return inUse;
}

// The pointer leads into this object, so it is good only while the object lives. An entry that
// fails warunekFP goes to the receipt invoices before its register is looked up, even if that is
// above 13. Otherwise register 3 gives index 2, and register 14 gives null.
Amounts* RegisterSums::lineOf(const Record& entry) {
    const int number = entry[REJESTR];
    if (number <= 0) return nullptr;
    if (!entry.host().FUNKCJEKSIEGOWE.warunekFP()) return &receiptInvoices;
    return number <= lastRegister ? &registers[static_cast<std::size_t>(number - 1)] : nullptr;
}

// The receipt invoices stay out of it, as does index 0.
Amounts RegisterSums::total() const {
    Amounts all;
    for (std::size_t index = 1; index < registers.size(); ++index) all += registers[index];
    return all;
}

void DRUKUJEWIDENCJEVATSUMY(Page& page, int lineNumber, const Amounts& sums, const AdditionalRates& additionalRates) {
    const SumCells cells(page);
    const double height = lineHeight(cells.look(), sums, additionalRates);
    if (showsLeft(page.part)) cells.caption({0, page.y, height, 1270}, 150, 1120, caption(page.host(), lineNumber));
    cells.totals(page.part, 1270, page.y, height, sums.total);
    if (showsRight(page.part)) {
        for (std::size_t rate = 0; rate < rateCount; ++rate) {
            printRate(cells, {rateX(firstRateX, rate), page.y, height}, sums.rates[rate], sums.additionalRates[rate],
                      additionalRates[rate]);
        }
        printSingleColumns(page, cells, height, sums);
    }
    // Lowered last, because every part above measures from the same top.
    page.y -= height;
}

Section sumsSection(Host& host, const RegisterSums& sums, bool selection) {
    std::vector<Row> lines;
    const auto add = [&, inUse = sums.additionalRates](int number, const Amounts& amounts) {
        lines.push_back({lineHeight(Look::of(host), amounts, inUse), [number, amounts, inUse](Page& page) {
                             DRUKUJEWIDENCJEVATSUMY(page, number, amounts, inUse);
                         }});
    };

    if (sums.receiptInvoices.any()) add(line::receiptInvoices, sums.receiptInvoices);
    int number = line::receiptInvoices;
    for (const Amounts& amounts : sums.registers) {
        ++number;
        if (amounts.any()) add(number, amounts);
    }
    // Without a selection the total is added even when it is zero. Under a selection it takes at
    // least two registers with amounts.
    if (!selection) {
        add(line::total, sums.total());
    } else if (std::ranges::count_if(sums.registers, &Amounts::any) > 1) {
        add(line::totalOfSelection, sums.total());
    }

    // Must be worked out before the lines are moved away. Three lines give 220.
    const double threshold = 70 + 50 * static_cast<double>(lines.size());
    return sumsBlock(std::move(lines), threshold);
}

}  // namespace selvane::vat::standard
