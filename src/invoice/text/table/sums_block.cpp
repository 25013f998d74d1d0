/*
 * Builds the ruled table of sums out of the lists that `PodliczSumy` leaves in the content, so
 * that must have run first. `sumsBlocks` turns the quoted rate into a multiplier and asks one
 * `SumsBlock` for a block in each currency. The block widens a copy of itself to the longest
 * amount, then stacks rules, titles and rows. Amounts are converted as each cell is built, so the
 * stored sums stay unchanged and serve both currencies.
 */
#include "invoice/text/table/sums_block.h"

#include <algorithm>

namespace selvane::textmode {
namespace {

// Positions in `ReadySums::lists`. Without a split of VAT there is just one list, and it stands at
// `netList` whatever its column holds.
constexpr std::size_t netList = 0;
constexpr std::size_t vatList = 1;
constexpr std::size_t grossList = 2;

std::vector<std::size_t> shownLists(const ReadySums& sums, SumColumns columns) {
    if (!sums.splitsVat() || columns == SumColumns::Net) return {netList};
    if (columns == SumColumns::NetGross) return {netList, grossList};
    return {netList, vatList, grossList};
}

int captionWidth(const TextPaper& paper) {
    return std::max(paper.share(10), 3);
}

/// Shared out over all the lists, shown or not.
int amountWidth(const TextPaper& paper, int lists) {
    // The cap leaves room for the caption and one separator. The separators then come off before
    // the division: a share of 40 for three lists gives (40 - 4) / 3 = 12 characters each. `lists`
    // must not be 0.
    const int share = std::min(paper.share(paper.narrow() ? 90 : 30), paper.width - captionWidth(paper) - 1);
    return std::max((share - (lists + 1)) / lists, paper.narrow() ? 7 : 10);
}

/// The currency of one block.
struct Denomination {
    std::optional<Text> mark;  ///< None when the document has only one currency.
    double multiplier = 1;
};

class SumsBlock {
public:
    SumsBlock(Host& host, const IglowaTabelaTresc& content, const TextPaper& paper, SumColumns columns)
        : host_(host),
          content_(content),
          sums_(content.aSumaGotowa),
          shown_(shownLists(sums_, columns)),
          captionWidth_(captionWidth(paper)),
          amountWidth_(amountWidth(paper, static_cast<int>(sums_.lists.size()))) {}

    /// An amount is never broken: the columns grow to the widest.
    Lines in(const Denomination& money) const {
        // Widened on a copy, so that a long amount in one currency does not widen the block of the
        // other.
        SumsBlock fitted = *this;
        fitted.amountWidth_ = std::max(amountWidth_, widestAmount(money));
        return fitted.lines(money);
    }

private:
    Lines lines(const Denomination& money) const {
        Lines lines{edge()};
        if (sums_.splitsVat()) {
            append(lines, header(money));
            lines.push_back(edge());
        }
        for (int number = 1; number <= rowCount(); ++number) {
            append(lines, row(number, money));
            // The total stands apart from the rates under it; with none under it the closing rule does that.
            if (number == 1 && number < rowCount() && sums_.splitsVat()) lines.push_back(edge());
        }
        lines.push_back(edge());
        return lines;
    }

    int widestAmount(const Denomination& money) const {
        int widest = 0;
        for (int number = 1; number <= rowCount(); ++number) {
            for (const std::size_t list : shown_) {
                // Measured after conversion, since the multiplier can add digits. An absent amount
                // takes no room.
                const std::optional<double> value = amount(list, number, money.multiplier);
                if (value) widest = std::max(widest, widthOf(host_.ZLOTYCENA(*value).trimmed()));
            }
        }
        return widest;
    }

    Text edge() const {
        std::vector<int> widths(shown_.size() + 1, amountWidth_);
        widths.front() = captionWidth_;
        return rule(widths);
    }

    int rowCount() const {
        const int all = static_cast<int>(sums_.lists[netList].size());
        // A pro forma without VAT keeps just its first row, and an empty list still gives 0 rows.
        const bool totalOnly = content_.lFakturaProforma && !host_[FakturaProformaZVAT];
        return totalOnly ? std::min(all, 1) : all;
    }

    Lines header(const Denomination& money) const {
        std::vector<Lines> cells{wrapped(host_, money.mark.value_or(""), captionWidth_, Align::Centre)};
        for (const std::size_t list : shown_) {
            // `numbered` counts from 1 and the lists from 0, so list 2 takes title 3.
            const Text& title = numbered(sums_.titles, static_cast<int>(list) + 1, "title of the sums");
            cells.push_back(wrapped(host_, title, amountWidth_, Align::Centre));
        }
        return sideBySide(cells, "|");
    }

    Lines row(int number, const Denomination& money) const {
        // A caption takes one line at most; what would wrap is left out.
        std::vector<Lines> cells{{wrapped(host_, caption(number, money), captionWidth_).front()}};
        for (const std::size_t list : shown_) {
            const std::optional<double> value = amount(list, number, money.multiplier);
            cells.push_back(wrapped(host_, value ? host_.ZLOTYCENA(*value) : "", amountWidth_, Align::Right));
        }
        return sideBySide(cells, "|");
    }

    Text caption(int number, const Denomination& money) const {
        Text label = numbered(content_.aSuma.groups, number, "group").label.text();
        // The word goes only when the label is too wide: in 8 characters "Stawka 23%" becomes
        // "23%".
        if (widthOf(label) > captionWidth_) label = label.replaced("Stawka ", "");
        // Without a split of VAT there is no header to name the currency, so the caption names it.
        return money.mark && !sums_.splitsVat() ? label + " (" + *money.mark + ")" : label;
    }

    std::optional<double> amount(std::size_t list, int number, double multiplier) const {
        const auto entry = [&](std::size_t of) { return numbered(sums_.lists[of], number, "row of the sums"); };
        if (!entry(list)) return std::nullopt;
        // Gross is not multiplied by itself: it comes from the converted net and VAT, even when
        // the VAT column is hidden. Its own entry decides only whether the cell is filled.
        if (list != grossList) return ZAOKRAGLIJ(*entry(list) * multiplier);
        return converted({.net = entry(netList).value_or(0), .vat = entry(vatList).value_or(0)}, multiplier).gross;
    }

    Host& host_;
    const IglowaTabelaTresc& content_;
    const ReadySums& sums_;
    std::vector<std::size_t> shown_;
    int captionWidth_;
    int amountWidth_;
};

}  // namespace

std::vector<Lines> sumsBlocks(Host& host, const IglowaTabelaTresc& content, const TextPaper& paper,
                              const SumsStyle& style) {
    // Checked before the block is built, because its constructor divides by the number of lists.
    if (content.aSumaGotowa.lists.empty()) throw Error("the table's sums have not been worked out");
    const SumsBlock block(host, content, paper, style.columns);
    // A rate of 2.70 quoted for 100 units gives a multiplier of 0.027.
    const double unitRate = style.rate / host.WALUTA.przelicznik(style.currency);
    if (host.WALUTA.krajowa(style.currency)) return {block.in({.multiplier = unitRate})};
    return {block.in({.mark = style.currency}), block.in({.mark = "PLN", .multiplier = unitRate})};
}

}  // namespace selvane::textmode
