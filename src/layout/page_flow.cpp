/*
 * Wraps drawing callbacks as sections and runs a list of them over pages. `print` takes from
 * `fillPage` the index of the first section that is not done, breaks the page and resumes there. A
 * split page runs `fillSheet` once per sheet. `headDrawn_` carries over between calls, so a later
 * `print` goes on below what is already there.
 */
#include "layout/page_flow.h"

namespace selvane {

Section keptWhole(std::function<bool(const Page&)> fits, Draw draw) {
    return [fits = std::move(fits), draw = std::move(draw)](Page& page) {
        // A fresh page skips the test, so a block taller than a page is printed rather than put
        // off for ever.
        if (!page.fresh() && !fits(page)) return Progress::NeedsPage;
        const double top = page.y;
        draw(page);
        if (page.y != top) page.markUsed();
        return Progress::Done;
    };
}

Section keptWhole(double height, Draw draw) {
    return keptWhole([height](const Page& page) { return page.hasRoomFor(height); }, std::move(draw));
}

Section keptOnField(Draw draw) {
    return keptWhole([draw](const Page& page) { return page.hasRoomFor(page.heightOf(draw)); }, draw);
}

Section always(Draw draw) {
    return keptWhole([](const Page&) { return true; }, std::move(draw));
}

void PageFlow::print(std::vector<Section> sections) {
    for (std::size_t next = fillPage(sections, 0); next < sections.size(); next = fillPage(sections, next)) {
        // Nothing could be placed even on an empty page, so further breaks would never end.
        if (page_.fresh()) throw Error("page " + std::to_string(page_.number) + " has no room for anything");
        if (frame_.beforeBreak) frame_.beforeBreak(page_);
        page_.next();
        headDrawn_ = false;
    }
}

/// Gives the first section that is not done.
std::size_t PageFlow::fillSheet(std::vector<Section>& sections, std::size_t first) {
    if (!headDrawn_) {
        if (frame_.head) frame_.head(page_);
        // Must follow the head, which would otherwise count as content.
        page_.markFresh();
        headDrawn_ = true;
    }
    std::size_t next = first;
    while (next < sections.size() && sections[next](page_) == Progress::Done) ++next;
    return next;
}

std::size_t PageFlow::fillPage(std::vector<Section>& sections, std::size_t first) {
    if (!page_.isSplit()) return fillSheet(sections, first);

    // The right sheet is drawn from copies of the sections, which may hold state of their own.
    const auto rewind = frame_.rewind ? frame_.rewind() : [] {};
    std::vector<Section> copies = sections;
    std::size_t next = first;
    page_.forEachSheet([&](Page& sheet) {
        const bool second = sheet.part == SheetPart::Left;
        if (second) rewind();
        headDrawn_ = false;
        // Both sheets start at `first`; the answer of the second, run on the real sections, is
        // kept.
        next = fillSheet(second ? sections : copies, first);
    });
    return next;
}

}  // namespace selvane
