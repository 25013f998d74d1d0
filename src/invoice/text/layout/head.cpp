/*
 * Lays out the top of an invoice page as lines of text. HeadLayout wraps the parties and the
 * information lines to widths taken from the paper, then either stacks them or sets them side by
 * side, and collects the result in one Head. Sections are added from top to bottom, and the
 * position of the caption is taken from the number of lines collected so far, so the order of the
 * calls decides the layout.
 */
#include "invoice/text/layout/head.h"

#include <algorithm>

namespace selvane::textmode {
namespace {

class HeadLayout {
public:
    // On wide paper a party gets a share of 50 and the information 20 + 25 = 45, which leaves 5 of
    // 100 between the columns.
    HeadLayout(Host& host, const TrescFaktury& content, const TextPaper& paper)
        : host_(host),
          content_(content),
          paper_(paper),
          partyWidth_(paper.share(paper.narrow() ? 100 : 50)),
          labelWidth_(paper.share(paper.narrow() ? 50 : 20)),
          valueWidth_(paper.share(paper.narrow() ? 50 : 25)) {}

    // Moves the result out of the object, so it can be called only on a temporary or moved layout,
    // and once.
    Head build() && {
        if (!content_.cNaglowekDodatkowy.blank()) {
            head_.lines = wrapped(host_, content_.cNaglowekDodatkowy, paper_.width, Align::Centre);
        }
        if (paper_.narrow()) {
            stack();
        } else {
            setInTwoColumns();
        }
        return std::move(head_);
    }

private:
    void stack() {
        addSection(sellerSide());
        addSection(buyerSide());
        // Appended without an empty line after it, so both groups of information read as one
        // section.
        append(head_.lines, rows(content_.aInformacje));
        addSection(rows(content_.aInformacjeDodatkowe));
        if (hasCaption()) addSection(reserveCaptionLine());
    }

    /// The upper columns begin on one line, and the lower ones end on one.
    void setInTwoColumns() {
        addSection(twoColumns(sellerSide(), rows(content_.aInformacje)));
        // Without a caption the empty section still adds one blank line between the upper and the
        // lower columns.
        addSection(hasCaption() ? reserveCaptionLine() : Lines());

        const Lines buyer = buyerSide();
        const Lines terms = rows(content_.aInformacjeDodatkowe);
        // Both columns are lowered to the greater height: with 6 lines for the buyer and 2 for the
        // terms, the terms begin on the fifth line.
        const int height = std::max(heightOf(buyer), heightOf(terms));
        addSection(twoColumns(lowered(buyer, height, 0), lowered(terms, height, 0)));
    }

    void addSection(const Lines& lines) {
        append(head_.lines, lines);
        head_.lines.emplace_back();
    }

    bool hasCaption() const { return !content_.cNaglowek.first.blank(); }

    Lines reserveCaptionLine() {
        // Must run before the empty line is appended. With 12 lines collected the index is 12,
        // which is where addSection then puts that line.
        head_.captionLine = head_.lines.size();
        return Lines(1);
    }

    Lines twoColumns(Lines left, const Lines& right) const {
        left.resize(std::max(left.size(), right.size()));
        for (std::size_t i = 0; i < left.size(); ++i) {
            const Text end = i < right.size() ? right[i] : Text();
            // Pads the left side up to where the right cell begins: on paper 80 wide, a cell of 36
            // starts after 44 places. No cell may be wider than the paper, because the difference
            // is converted to an unsigned number.
            left[i] = left[i].paddedRight(static_cast<std::size_t>(paper_.width - widthOf(end))) + end;
        }
        return left;
    }

    Lines sellerSide() const {
        Lines lines = party(content_.aFirma);
        if (content_.aWystawca) addParty(lines, *content_.aWystawca);
        return lines;
    }

    Lines buyerSide() const {
        Lines lines = party(content_.aKontrahent);
        // A blank title means that there is no separate recipient, whatever lines the block holds.
        if (!content_.aKontrahentOdbiorca.title.value_or("").blank()) addParty(lines, content_.aKontrahentOdbiorca);
        return lines;
    }

    void addParty(Lines& lines, const Block& block) const {
        lines.emplace_back();
        append(lines, party(block));
    }

    /// The title runs on in a rule to the block's edge.
    Lines party(const Block& block) const {
        Lines texts{block.title.value_or("")};
        append(texts, block.lines);
        Lines lines = host_.characterPrinter.IGLOWATEKSTA(texts, partyWidth_);
        const Text title = lines.front().trimmed();
        // A title of 10 characters in a width of 40 is followed by 30 underscores. If the title
        // wraps, only its first line gets the rule.
        lines.front() = title + repeated("_", partyWidth_ - widthOf(title));
        return lines;
    }

    /// A value begins beside the last line of its label.
    Lines rows(const InformationLines& information) const {
        Lines lines;
        for (const auto& [label, value] : information) {
            const Lines left =
                wrapped(host_, host_.TXTTRANSLATE(label).trimmed() + (value.blank() ? "" : ":"), labelWidth_);
            const Lines right = wrapped(host_, value.blank() ? Text() : value, valueWidth_, Align::Right);
            // A label of 2 lines and a value of 3 make a height of 2 + 3 - 1 = 4, so the value
            // starts on the second line.
            append(lines, sideBySide({left, lowered(right, heightOf(left) + heightOf(right) - 1, valueWidth_)}));
        }
        return lines;
    }

    Host& host_;
    const TrescFaktury& content_;
    TextPaper paper_;
    int partyWidth_;
    int labelWidth_;
    int valueWidth_;
    Head head_;
};

}  // namespace

Head layOutHead(Host& host, const TrescFaktury& content, const TextPaper& paper) {
    return HeadLayout(host, content, paper).build();
}

}  // namespace selvane::textmode
