/*
 * Turns the user's settings into font sizes and a gap reduction, and builds the sections that
 * blocks are joined from. A section gets a page and answers that it is done or needs another page,
 * and `inTurn` chains sections by that answer. Room is taken by lowering `page.y`.
 */
#include "invoice/composer/body/style.h"

#include "common/footer.h"
#include "platform/guards.h"

namespace selvane::composer {

Style Style::chosen(const Host& host) {
    const double reduction = host[RedukcjaProcentowaOdstepow];
    switch (host[WielkoscCzcionkiFaktury]) {
        case 0: return {.row = 40, .text = 35, .gapReduction = reduction};
        case 2: return {.row = 55, .text = 50, .gapReduction = reduction};
        // Any other setting keeps the defaults of `Style`, 45 and 40.
        default: return {.gapReduction = reduction};
    }
}

Section keptAbove(double threshold, Draw draw) {
    const auto fits = [threshold, draw](const Page& page) {
        return page.isAbove(threshold) && page.hasRoomFor(page.heightOf(draw));
    };
    return keptWhole(fits, std::move(draw));
}

Section inTurn(std::vector<Section> sections) {
    // `next` lives in the closure, so the call after a page break resumes at the section that
    // asked for the page and repeats none of the finished ones.
    return [sections = std::move(sections), next = std::size_t{0}](Page& page) mutable {
        while (next < sections.size() && sections[next](page) == Progress::Done) ++next;
        return next < sections.size() ? Progress::NeedsPage : Progress::Done;
    };
}

Section gapOf(double height) {
    return [height](Page& page) {
        page.y -= height;
        return Progress::Done;
    };
}

Progress nothing(Page& /*page*/) {
    return Progress::Done;
}

double FreeText::measure(const Canvas& canvas) const {
    const ScopedSetting inFull(canvas.host(), DrukarkaPisz, true);
    return DRUKUJSTOPKAW(canvas, {0, 0, fullWidth, lineHeight}, text);
}

void FreeText::print(Page& page) const {
    DRUKUJSTOPKA(page, page.lineBox(0, fullWidth, lineHeight), text, {.style = {align}});
    page.y -= measure(page);
}

}  // namespace selvane::composer
