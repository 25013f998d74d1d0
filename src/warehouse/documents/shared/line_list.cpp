/*
 * Gives item tables a shared page-break test, a caption and a note band whose column rules are
 * opened by one function and closed by another.
 */
#include "warehouse/documents/shared/line_list.h"

#include "warehouse/documents/shared/notes.h"

namespace selvane::warehouse_documents {

Section itemSection(RuledList& list) {
    // The room is tested on each call, so a list that continues waits for it too.
    return [rows = list.section()](Page& page) { return page.hasRoomFor(300) ? rows(page) : Progress::NeedsPage; };
}

void printTableCaption(Page& page, const Text& caption) {
    if (caption.empty()) return;
    page.text({0, page.y - 45, 2100, 50}, caption);
    page.y -= 50;
}

Section noteBand(const Text& note, double width) {
    return [text = ContinuedText(note, {.x = 80, .width = width, .height = 45})](Page& page) mutable {
        // Runs again on each page that the note reaches.
        page.startColumnRules(page.y);
        return text.print(page, lowestNoteY);
    };
}

void closeNoteBand(Page& page) {
    page.endColumnRules(page.y, {0, 75, 2100});
    page.rule(page.y, 0, 2100);
}

}  // namespace selvane::warehouse_documents
