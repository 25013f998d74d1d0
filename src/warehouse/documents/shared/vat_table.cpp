/*
 * Draws the VAT summary downwards from the page's y: the totals under their captions, a row for
 * each rate that is not zero, and last the frames round those rows. One list of columns places
 * captions, amounts and frames alike, which keeps them in line. `print` takes the sums as they
 * stand; working out their VAT is left to `settle`.
 */
#include "warehouse/documents/shared/vat_table.h"

#include <array>

namespace selvane::warehouse_documents {
namespace {

constexpr double labelFrom = 1200;
constexpr double rowHeight = 45;

struct AmountColumn {
    double from;
    double to;
    const char* caption;
    double Amounts::*amount;
};

// `vatFrom` ends the net column and begins the VAT one, so it has to lie between 1400 and 1850:
// 1650 gives widths of 250 and 200.
std::array<AmountColumn, 3> columnsOf(const VatTable& table) {
    return {{{1400, table.vatFrom, "Wartość netto", &Amounts::net},
             {table.vatFrom, 1850, "Wartość VAT", &Amounts::vat},
             {1850, 2100, "Wartość brutto", &Amounts::gross}}};
}

/// On the line whose lower edge is y.
void printAmounts(const Page& page, const VatTable& table, const Amounts& amounts, const Text& hiddenVat) {
    for (const AmountColumn& column : columnsOf(table)) {
        const bool hidden = table.hideVat && column.amount == &Amounts::vat;
        page.text({column.from, page.y, column.to - column.from - table.amountInset, rowHeight},
                  hidden ? hiddenVat : page.host().ZLOTY(amounts.*column.amount), rightAligned);
    }
}

void printTotals(Page& page, const VatTable& table, const Amounts& total) {
    page.greyBox({labelFrom, page.y - 80}, {1400, page.y});
    page.text({labelFrom, page.y - 80, table.totalLabelWidth, 40}, "Razem", centred);
    for (const AmountColumn& column : columnsOf(table)) {
        page.greyBox({column.from, page.y - 40}, {column.to, page.y});
        page.text(page.lineBox(column.from, column.to - column.from, 40), column.caption, centred);
        page.greyBox({column.from, page.y - 80}, {column.to, page.y - 40});
    }
    page.y -= 80;
    printAmounts(page, table, total, "   ");
}

Text rateLabel(Host& host, const VatTable& table, int code) {
    if (code == exemptCode) return "zwolnione";
    if (code == notSubjectCode) return table.notSubjectLabel;
    return "stawka " + host.FUNKCJEMAGAZYNU.stawkaVAT(code, {.date = table.rateDate});
}

}  // namespace

void VatTable::print(Page& page, const RateSums& sums) const {
    // Taken before the totals lower y.
    const double frameTop = page.y - frameDepth;
    printTotals(page, *this, sums.total());
    for (const RateSums::Slot& slot : sums) {
        if (slot.isZero()) continue;
        page.y -= rowHeight;
        page.text({labelFrom + 10, page.y + labelRise, 180, 40}, rateLabel(page.host(), *this, slot.code));
        printAmounts(page, *this, slot.amounts, "---");
    }
    // Known only after the rows: from y 1000 with two rates, y is now 1000 - 80 - 2 * 45 = 830,
    // and the frames end `labelRise` above that.
    const double frameBottom = page.y + labelRise;
    page.greyBox({labelFrom, frameBottom}, {1400, frameTop});
    for (const AmountColumn& column : columnsOf(*this)) page.greyBox({column.from, frameBottom}, {column.to, frameTop});
}

// `print` looks its labels up by `rateDate`, so labels and amounts agree only if both get the same
// date.
void settle(RateSums& sums, Host& host, Prices side, Date date) {
    sums.settle(side, [&](int code) { return host.FUNKCJEMAGAZYNU.stawkaVATwartosc(code, {.date = date}); });
}

}  // namespace selvane::warehouse_documents
