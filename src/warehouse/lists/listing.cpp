/*
 * Puts a listing together: the company's header, the title, the table's head, the rows and the
 * signature block. The parts of a head are Draw closures that run one after another on the same
 * page, each starting at the height where the one before left it, so their order in a Blocks
 * vector is their order on paper.
 */
#include "warehouse/lists/listing.h"

#include "layout/signature.h"

namespace selvane::stock {

void printListing(Page& page, const Area& area, const Listing& listing) {
    const auto head = [&](Page& top) {
        printCompanyHeader(top);
        printBlocks(top, listing.title);
        printBlocks(top, listing.tableHead);
    };
    const auto signaturePageHead = [&](Page& top) {
        printCompanyHeader(top, HeaderMode::Brief);
        printBlocks(top, listing.signaturePageTitle.value_or(listing.title));
    };

    const ListedArea records(area);
    // The page is bound by reference as the row maker's canvas, which leaves the record and its
    // number to be supplied for each row.
    printList(page, {head, signOff}, rowsOf(records, std::bind_front(listing.row, std::cref(page))), listing.layout);
    printSignatureBlock(page, {.drop = listing.signatureDrop, .extraPageHead = signaturePageHead});
}

void printListing(const RunOptions& run, const Area& area, const Listing& listing) {
    printRun(area.host(), run, [&](Page& page) { printListing(page, area, listing); });
}

void printBlocks(Page& page, const Blocks& blocks) {
    for (const Draw& block : blocks) block(page);
}

Draw titleLine(Text title, TitleStyle style) {
    return [title = std::move(title), style](Page& page) { printTitle(page, title, style); };
}

Draw criteriaBlock(std::vector<Criterion> criteria, CriteriaLayout layout) {
    return
        [lines = std::move(criteria), layout = std::move(layout)](Page& page) { printCriteria(page, lines, layout); };
}

Draw gap(double height) {
    // Heights count from the bottom up: at y 500 a gap of 10 leaves 490.
    return [height](Page& page) { page.y -= height; };
}

Draw captionsOf(const Grid& grid) {
    return [&grid](Page& page) { grid.printCaptions(page); };
}

Ruling rulingByRow(const Grid& grid) {
    Ruling ruling = grid.ruling();
    // The rule comes first, then the column rules begin again from the same height for the next
    // row.
    ruling.afterRow = [&grid](Page& page) {
        grid.rule(page);
        page.startColumnRules(page.y);
    };
    ruling.bottom = [&grid](Page& page) { grid.rule(page, Stroke::Thick); };
    return ruling;
}

}  // namespace selvane::stock
