/*
 * Prints the sums under the items in one of three shapes: plain totals without the VAT layout, a
 * short block for margin sales, or the full table by rate. Each shape goes through the list from
 * `tablesOf`, so a foreign document can get a second set in złoty. After either VAT shape come a
 * trace of the sums and a closing gap, chained so that they wait until the block is printed. The
 * sections keep references to the `Summary` and its totals, which must therefore outlive them.
 */
#include <algorithm>
#include <utility>

#include "invoice/composer/body/summary.h"
#include "invoice/composer/body/trace.h"

namespace selvane::composer {
namespace {

// These are thresholds for y, not heights of the blocks: `keptAbove` also measures the block, so
// one that needs more room than this still waits for the next page.
constexpr double roomForVatSums = 490;
constexpr double roomForPlainSums = 270;

struct SumsIn {
    Text currency;
    RateTable table;
};

/// The document's own currency, and then złoty for a foreign one.
std::vector<SumsIn> tablesOf(const Summary& summary) {
    const BodyValues& values = summary.values;
    // A domestic document is captioned PLN whatever currency code its values hold.
    std::vector<SumsIn> tables{
        {values.currency.foreign ? values.currency.code() : "PLN", inOwnCurrency(summary.totals)}};
    if (values.showsConversion(summary.host)) tables.push_back({"PLN", inZloty(summary.totals, values)});
    return tables;
}

Text totalCaption(const Host& host, const SumsIn& sums) {
    return host.TXTTRANSLATE("Razem") + " (" + sums.currency + ")";
}

void printPlainSums(Page& page, const Summary& summary) {
    const double height = summary.style.row;
    page.y -= summary.style.gap(55);
    for (const SumsIn& sums : tablesOf(summary)) {
        page.greyBox({1200, page.y - height}, {1400, page.y});
        page.text(page.lineBox(1200, 200, height), totalCaption(summary.host, sums), centred);
        page.greyBox({1400, page.y - height}, {1700, page.y});
        // Comes last in the row, because it moves y down to the next one, while the boxes and the
        // caption are placed from the row's upper edge.
        page.printLine(1400, 290, height, summary.host.ZLOTY(sums.table.total.net), rightAligned);
    }
}

/// Ends on the lower edge of its last row. Every row's boxes reach up to the top of the block.
void printMarginSums(Page& page, const Summary& summary) {
    Host& host = summary.host;
    const Style& style = summary.style;
    const double blockTop = page.y - style.gap(50);
    // `printRow` reads `top` by reference, so moving `top` is what chooses the next row. With a
    // row of 45 and a text of 40, a block from 1000 has its first total at y = 960, a zero-rated
    // row at 915 and the next currency's total at 847.5.
    double top = blockTop;
    const auto printRow = [&](const Text& label, double amount) {
        page.y = top - style.text;
        page.greyBox({1200, page.y}, {1800, blockTop});
        page.text({1210, page.y, 580, style.text}, label);
        page.greyBox({1800, page.y}, {2100, blockTop});
        page.text({1810, page.y, 280, style.text}, host.ZLOTY(amount), rightAligned);
    };

    for (const SumsIn& sums : tablesOf(summary)) {
        printRow(sums.currency == "PLN" ? host.TXTTRANSLATE("Razem (PLN)") : totalCaption(host, sums),
                 sums.table.total.gross);
        // Rates that do not occur have no row, so the search can come back empty and the line is
        // then left out.
        const auto zeroRated = std::ranges::find(sums.table.rows, 0, &RateTable::Row::code);
        if (zeroRated != sums.table.rows.end()) {
            top -= style.row;
            printRow(host.TXTTRANSLATE("w tym opodatkowane stawką 0%"), zeroRated->amounts.net);
        }
        top -= 1.5 * style.row;
    }
}

// A grid whose right edge stays at `fullWidth`: a label column, then one to three columns of
// amounts, so fewer columns move its left edge to the right. The head, the rates and the total
// each draw their boxes from the current y and then lower it, which is why they must be printed in
// that order.
class VatTable {
public:
    explicit VatTable(const Summary& summary)
        : summary_(summary),
          host_(summary.host),
          style_(summary.style),
          hidesRates_(summary.values.kind.proForma && !host_[FakturaProformaZVAT]),
          columns_(chosenColumns()),
          labelX_(fullWidth - labelWidth - columnWidth * static_cast<double>(columns_.size())) {}

    /// Ends on the lower edge of the last totals row.
    void print(Page& page) const {
        page.y -= style_.gap(50);
        if (summary_.values.taxation.side == Prices::Gross && !hidesRates_) {
            const Text caption = host_.TXTTRANSLATE(summary_.values.transaction + " według cen brutto");
            page.printLine(1200, 900, style_.text, caption, rightAligned);
        }
        double gap = 0;
        for (SumsIn& sums : tablesOf(summary_)) {
            // The first table takes the initial 0 and leaves the real gap behind for those that
            // follow, so there is no gap after the last one.
            page.y -= std::exchange(gap, style_.gap(style_.text));
            printHead(page, sums.currency);
            if (listsRates()) {
                printRates(page, sums.table.rows);
            } else {
                // `printTotal` looks through the rows for a rate with VAT. With none left, the VAT
                // total is printed only if the user's setting asks for it.
                sums.table.rows.clear();
            }
            printTotal(page, sums.table);
        }
    }

private:
    static constexpr double labelWidth = 200;
    static constexpr double columnWidth = 250;

    struct Column {
        const char* title;
        double Amounts::*amount;
    };

    std::vector<Column> chosenColumns() const {
        constexpr Column net{"Wartość netto", &Amounts::net};
        constexpr Column vat{"Wartość VAT", &Amounts::vat};
        constexpr Column gross{"Wartość brutto", &Amounts::gross};
        // The order matters: these are the values of the setting, 0, 1 and 2. Any other value
        // gives the full table.
        enum { all, withoutVat, netOnly };
        const int ordinary = hidesRates_ ? withoutVat : all;
        // Under reverse charge the setting decides alone, even for a pro forma that hides its
        // rates.
        switch (summary_.values.taxation.reverseCharge ? host_[FakturaOODrukujTabelaSum] : ordinary) {
            case withoutVat: return {net, gross};
            case netOnly: return {net};
            default: return {net, vat, gross};
        }
    }

    bool listsRates() const {
        return !hidesRates_ && (!summary_.values.taxation.abroad || host_[FakturaDrukujZawszePelnaTabeleSum]);
    }

    // Also takes the number of columns, which gives the right edge of the table: with three
    // columns 1150 + 200 + 750 = 2100. `printBoxes` needs that for its last box.
    double xOf(std::size_t column) const { return labelX_ + labelWidth + columnWidth * static_cast<double>(column); }

    void printBoxes(const Page& page, double height) const {
        page.greyBox({labelX_, page.y - height}, {xOf(0), page.y});
        for (std::size_t i = 0; i < columns_.size(); ++i) page.greyBox({xOf(i), page.y - height}, {xOf(i + 1), page.y});
    }

    void printHead(Page& page, const Text& currency) const {
        printBoxes(page, style_.text);
        page.text(page.lineBox(labelX_, labelWidth, style_.text), currency, centred);
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            page.text(page.lineBox(xOf(i), columnWidth, style_.text), host_.TXTTRANSLATE(columns_[i].title), centred);
        }
        page.y -= style_.text;
    }

    void printRates(Page& page, const std::vector<RateTable::Row>& rows) const {
        // One set of boxes spans all the rates, so it is drawn before the loop lowers y.
        printBoxes(page, style_.row * static_cast<double>(rows.size()));
        for (const RateTable::Row& row : rows) {
            // Lowered before printing, since the label and the amounts stand on the row's lower
            // edge.
            page.y -= style_.row;
            page.text({labelX_ + 10, page.y, labelWidth, style_.text}, rateLabel(row.code), centred);
            printAmounts(page, row.amounts, hasVat(row));
        }
    }

    void printTotal(Page& page, const RateTable& table) const {
        printBoxes(page, style_.text);
        // Lowers y to the foot of the row, where `printAmounts` expects it, so the boxes have to
        // be drawn before and the amounts after.
        page.printLine(labelX_, labelWidth, style_.text, host_.TXTTRANSLATE("Razem"), centred);
        printAmounts(page, table.total,
                     std::ranges::any_of(table.rows, hasVat) || host_[lFakturaDrukujZawszeWartoscVATWPodsumowaniu]);
    }

    /// On the line whose lower edge is at y.
    void printAmounts(const Page& page, const Amounts& amounts, bool withVat) const {
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            // Leaves the cell empty rather than printing a zero; the other amounts keep their
            // columns.
            if (columns_[i].amount == &Amounts::vat && !withVat) continue;
            page.text({xOf(i), page.y, columnWidth - 10, style_.row}, host_.ZLOTY(amounts.*columns_[i].amount),
                      rightAligned);
        }
    }

    static bool hasVat(const RateTable::Row& row) { return row.code != notSubjectCode; }

    Text rateLabel(int code) const {
        const RateContext& rates = summary_.values.taxation.rates;
        if (code == exemptCode) return host_.TXTTRANSLATE("zwolnione");
        if (code == notSubjectCode) return host_.FUNKCJEMAGAZYNU.stawkaVATdruk(code, rates);
        return host_.TXTTRANSLATE("stawka") + " " + host_.FUNKCJEMAGAZYNU.stawkaVAT(code, rates);
    }

    const Summary& summary_;
    Host& host_;
    Style style_;
    // The order of these last three members is needed: `chosenColumns` reads `hidesRates_`, and
    // `labelX_` is worked out from the number of `columns_`.
    bool hidesRates_;
    std::vector<Column> columns_;
    double labelX_;
};

/// As rows of net, VAT and gross, each with the slots and then their total.
void traceSums(Host& host, const Text& name, const RateSums& sums) {
    std::vector<std::vector<double>> rows;
    for (const auto amount : {&Amounts::net, &Amounts::vat, &Amounts::gross}) {
        std::vector<double>& row = rows.emplace_back();
        // Slots of unused rates are traced too, so the columns of the three traces match.
        for (const RateSums::Slot& slot : sums) row.push_back(slot.amounts.*amount);
        row.push_back(sums.total().*amount);
    }
    traceStep(host, name);
    host.application.trace(toValue(rows));
}

Section tracedSums(const Totals& totals) {
    return always([&totals](Page& page) {
        traceSums(page.host(), "Sumy", totals.own);
        traceSums(page.host(), "SumyBylo", totals.before);
        traceSums(page.host(), "SumyWinnoByc", totals.after);
    });
}

}  // namespace

Section sums(const Summary& summary) {
    const Style& style = summary.style;
    if (!summary.values.taxation.vatLayout) {
        return keptAbove(roomForPlainSums, [&summary](Page& page) { printPlainSums(page, summary); });
    }
    if (summary.values.kind.margin) {
        // The last margin row is one text high, so this gap makes up the same 1.5 rows that
        // separate the currencies: 40 + 27.5 = 67.5 with the default fonts. The user's gap
        // reduction does not touch it.
        return inTurn({keptAbove(roomForVatSums, [&summary](Page& page) { printMarginSums(page, summary); }),
                       tracedSums(summary.totals), gapOf(1.5 * style.row - style.text)});
    }
    return inTurn({keptAbove(roomForVatSums, [&summary](Page& page) { VatTable(summary).print(page); }),
                   tracedSums(summary.totals), gapOf(style.gap(style.text))});
}

}  // namespace selvane::composer
