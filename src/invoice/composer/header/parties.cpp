/*
 * Places the buyer, the recipient and the terms under the header, in the arrangement that
 * `FormatFaktury` selects. The blocks are drawn from the page's y and report their heights, and
 * the arranging methods then lower y by the tallest of them or by a least height. The terms go in
 * rows below the buyer, in a column beside the buyer, or under one of the two blocks. Receipts
 * have no terms at all.
 */
#include <algorithm>

#include "common/annotations.h"
#include "common/parties/buyer.h"
#include "invoice/composer/body/style.h"
#include "invoice/composer/header/header.h"
#include "invoice/composer/header/terms.h"

namespace selvane::composer {
namespace {

/// `FormatFaktury`. Every other value is the placed box with the recipient beside it.
enum Format { acrossThePage = 0, inTwoColumns = 1, inPlacedBox = 2 };

// Ends at 2100, like the right column of the title.
constexpr TermsColumn rightColumn{1175, 925, TermsForm::Split};

/// Where the buyer goes, under the page's y.
struct BuyerBox {
    bool onTheLeft() const { return x < 800; }
    // Such a box leaves too little room on either side for a column of terms. At x 100 a width of
    // 1100 ends at 1200 and is still a left box; a width of 1250 ends at 1350 and straddles.
    bool straddlesTheMiddle() const { return onTheLeft() && x + width > 1300; }

    // Expects a box that does not straddle the middle. A box at x 1200 gets a column from 0 that
    // is 925 wide, one at x 900 gets 875. To the right of a left box the column starts at 1175, or
    // 25 past the box if that is further.
    TermsColumn columnBeside() const {
        if (!onTheLeft()) return {0, std::min(x - 25, rightColumn.width), TermsForm::RunOn};
        const double from = std::max(x + width + 25, rightColumn.x);
        return {from, fullWidth - from, TermsForm::Split};
    }

    double x = 0;
    double width = 0;
    double leastHeight = 0;
};

/// The box that the user has placed, as for a window envelope. Lowers y to its top, unless the header reaches lower.
BuyerBox placedBox(Page& page) {
    Host& host = page.host();
    const auto fromMillimetres = [&](double across, double down) {
        // Ten units to the millimetre on the paper, converted to the field's units.
        return inField(host, Size{across * 10, down * 10});
    };
    const Size offset = fromMillimetres(host[FormatFakturyNabywcaX], host[FormatFakturyNabywcaY]);
    const Size size = fromMillimetres(std::max(host[FormatFakturyNabywcaSz], 50.0), host[FormatFakturyNabywcaWy]);
    page.y = std::min(page.y, host[DrukarkaPY] - offset.height);
    // The box is moved left when it would pass the right edge: offset 1500 and width 800 in a
    // field of 2000 give x 1200.
    return {std::min(offset.width, host[DrukarkaPX] - size.width), size.width, size.height};
}

class Parties {
public:
    Parties(Page& page, const Document& document)
        : page_(page),
          host_(page.host()),
          document_(document),
          terms_(document),
          style_(Style::chosen(host_)),
          format_(host_[FormatFaktury]) {}

    void print() {
        if (document_.kind.receipt) return printWithoutTerms();
        if (format_ == acrossThePage) return printAboveTerms({.width = fullWidth});
        if (format_ == inTwoColumns) return printBesideTerms({.width = 1100}, rightColumn, 50);

        // Lowers y, so it is called only once the formats without a placed box have returned.
        const BuyerBox box = placedBox(page_);
        if (box.straddlesTheMiddle()) return printAboveTerms(box);
        if (format_ == inPlacedBox) return printBesideTerms(box, box.columnBeside(), style_.gap(50));
        printBesideRecipient(box);
    }

private:
    void printWithoutTerms() {
        if (format_ == acrossThePage) {
            page_.y -= printBoth({.width = fullWidth}) + 25;
        } else if (format_ == inTwoColumns) {
            page_.y -= printBoth({.width = 1025}) + 50;
        } else {
            const BuyerBox box = placedBox(page_);
            page_.y -= printBoth({box.x, box.width}) + style_.gap(25);
        }
    }

    void printAboveTerms(const BuyerBox& box) {
        // True for the formats beyond the named ones. There `printBoth` has already kept the least
        // height for the buyer, and the remark on reverse charge is not printed.
        const bool recipientMayStandBeside = format_ != acrossThePage && format_ != inPlacedBox;
        page_.y -= std::max({printBoth(box), recipientMayStandBeside ? 0 : box.leastHeight, 150.0});
        terms_.printInRows(page_);
        if (!recipientMayStandBeside && terms_.printReverseCharge(page_, {0, fullWidth}, page_.y - 50)) page_.y -= 50;
        page_.y -= 25;
    }

    void printBesideTerms(const BuyerBox& box, TermsColumn column, double gap) {
        // 200 is room for four rows of 50: transport, payment, due date and the remark on reverse
        // charge. With less, `printUpFrom`, which builds upwards from the new y, would reach above
        // the buyer's top.
        page_.y -= std::max({printBoth(box), box.leastHeight, 200.0});
        terms_.printUpFrom(page_, column, page_.y);
        if (box.onTheLeft()) terms_.printReverseCharge(page_, column, page_.y);
        page_.y -= gap;
    }

    void printBesideRecipient(const BuyerBox& box) {
        const TermsColumn column = box.columnBeside();
        // Both columns are measured from this y, which the page keeps until the last step.
        const double top = page_.y;
        const double buyer = printBuyer(box);
        const double recipient = printRecipient({column.x, top + 25, column.width});
        double belowBuyer = top - std::max(buyer, document_.kind.farmer ? box.leastHeight : 0) - style_.gap(20);
        // Without a recipient the column is free from the top, so the terms may start there with
        // no gap.
        double belowRecipient = recipient == 0 ? top : top - recipient - style_.gap(20);

        if (host_[FormatFakturyFormyPodNabywca]) {
            belowBuyer = terms_.printDownFrom(page_, {box.x, box.width}, belowBuyer);
        } else {
            belowRecipient = terms_.printDownFrom(page_, column, belowRecipient);
        }
        // The least height counts here too, so whatever follows stays clear of the placed box even
        // when both columns are short.
        page_.y = std::min({belowBuyer, belowRecipient, top - box.leastHeight}) - style_.gap(50);
    }

    // The blocks give their height, and leave y alone. A farmer's buyer is the own company, and has no recipient.

    /// The recipient goes under the buyer's box.
    double printBoth(const BuyerBox& box) const {
        // The farmer's block returns without the least height, which the callers with terms apply
        // where they want it. For others it is applied before the recipient is placed: a buyer of
        // 180 in a box of 250 puts a recipient of 150 at 250 below y, and gives 400.
        if (document_.kind.farmer) return printBuyer(box);
        const double buyer = std::max(printBuyer(box), box.leastHeight);
        return buyer + printRecipient({box.x, page_.y - buyer, box.width});
    }

    double printBuyer(const BuyerBox& box) const {
        const BlockPlace place{box.x, page_.y, box.width};
        // When the own company issues the document as buyer, the contractor is the seller.
        const ContractorBlock buyer = blockTitled(document_.issuedByBuyer() ? "Sprzedawca" : "Nabywca");
        if (!document_.kind.farmer) return DRUKUJMKONTRAHENT(page_, place, buyer);
        return DRUKUJMKONTRAHENTRR(
            page_, place,
            {.shortName = buyer.shortName, .title = buyer.title, .captions = buyer.captions, .shortNameLine = true});
    }

    double printRecipient(BlockPlace place) const {
        // `printBesideRecipient` takes 0 to mean that there is no recipient.
        if (document_.kind.farmer) return 0;
        const ReceivedDocument received{.receipt = document_.kind.receipt, .date = document_.record[DATA_DOK]};
        return DRUKUJMKONTRAHENTODBIORCA(page_, place, blockTitled(DRUKFAKTURAUSTALNAZWEODBIORCY(host_, received)));
    }

    ContractorBlock blockTitled(const Text& title) const {
        return {.shortName = document_.record[NAZWA_SKR],
                .title = title,
                .taxNumber = document_.taxNumber(),
                .captions = Captions::Translated,
                .shortNameLine = true};
    }

    Page& page_;
    // Must stay declared before `style_` and `format_`: members are initialised in the order of
    // declaration, and both read it.
    Host& host_;
    const Document& document_;
    Terms terms_;
    Style style_;
    int format_;
};

}  // namespace

void printParties(Page& page, const Document& document) {
    Parties(page, document).print();
}

}  // namespace selvane::composer
