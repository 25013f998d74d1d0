/*
 * Prints free texts that may run on over pages. A note is measured when it is built, so that
 * printing can choose between drawing it whole and handing it out piece by piece through
 * `ContinuedText`, which keeps the place reached. `SideNotes` sets such notes beside a summary and
 * lets both columns start at the same y.
 */
#include "warehouse/documents/shared/notes.h"

#include <algorithm>

#include "common/footer.h"
#include "platform/guards.h"

namespace selvane::warehouse_documents {
namespace {

constexpr double lineHeight = 40;
constexpr double summaryGap = 50;

/// Also on a page that the user has left out of the print, so that the pages break alike whichever are printed.
double measure(const Canvas& canvas, const Text& text, double width) {
    const ScopedSetting writing(canvas.host(), DrukarkaPisz, true);
    return DRUKUJSTOPKAW(canvas, {0, 0, width, lineHeight}, text);
}

/// Prints the notes in turn, and drops those that are done.
Progress printAll(Page& page, std::vector<Note>& notes) {
    while (!notes.empty() && notes.front().print(page) == Progress::Done) notes.erase(notes.begin());
    return notes.empty() ? Progress::Done : Progress::NeedsPage;
}

}  // namespace

// Members are initialised in the order of their declaration: `text_` has to come first, because
// `height_` and `rest_` are made from it.
Note::Note(const Canvas& canvas, Text text, Widths widths)
    : text_(std::move(text)),
      width_(widths.printed),
      height_(measure(canvas, text_, widths.measured)),
      rest_(text_, {.width = width_, .height = lineHeight}) {}

Progress Note::print(Page& page) {
    // Once begun, the rest must go on this way, or the text would start again from its beginning.
    // A note 400 high is divided at y 390, but drawn whole at y 400.
    if (rest_.started() || page.y < height_) return rest_.print(page, lowestNoteY);
    DRUKUJSTOPKA(page, page.lineBox(0, width_, lineHeight), text_);
    page.y -= height_;
    page.markUsed();
    return Progress::Done;
}

Section Note::section(std::function<bool(const Page&)> fits) const {
    // The copy carries the place reached from page to page. A fresh page is taken without asking
    // `fits`, or a note that does not fit even there would wait for ever.
    return [note = *this, fits = std::move(fits)](Page& page) mutable {
        return page.fresh() || fits(page) ? note.print(page) : Progress::NeedsPage;
    };
}

Remarks Remarks::read(const Record& document, DocumentForm form) {
    Host& host = document.host();
    const int count = form == DocumentForm::Correction ? 2 : 1;
    return {host.application.DekodujNotatki(document[OPIS].trimmed(), count), host.FUNKCJEMAGAZYNU.POWOD_K()};
}

SideNotes::SideNotes(const Canvas& canvas, std::optional<Note> note, const Text& reason) {
    if (note) noteHeight_ = notes_.emplace_back(std::move(*note)).height();
    if (!reason.blank()) reasonHeight_ = notes_.emplace_back(canvas, "Powód korekty:\r\n" + reason).height();
}

Section SideNotes::beside(Draw summary, double room) const {
    // With a reason of 80, a note of 120 and `room` 100 this is 80 + max(100, 50 + 120) = 250.
    const double threshold = reasonHeight_ + std::max(room, summaryGap + noteHeight_);
    return [notes = notes_, summary = std::move(summary), threshold, begun = false](Page& page) mutable {
        if (begun) return printAll(page, notes);
        if (!page.isAbove(threshold) || !page.hasRoomFor(summaryGap + page.heightOf(summary))) {
            return Progress::NeedsPage;
        }
        begun = true;
        page.markUsed();
        page.y -= summaryGap;
        const double top = page.y;
        // The summary lowers the y of this copy, so the notes still start at `top`.
        Page rightColumn = page;
        summary(rightColumn);
        const Progress progress = printAll(page, notes);
        // The lower column decides, and at least 50 is taken: from 1000, ends at 900 and 850 give
        // 850.
        page.y = std::min({page.y, rightColumn.y, top - summaryGap});
        return progress;
    };
}

}  // namespace selvane::warehouse_documents
