/*
 * Runs the print of the selected document and the flow of its pages. At the head of a page comes
 * the header and then the opening of the `print` call in progress, while `signOff` is run before a
 * break.
 */
#include "warehouse/documents/shared/pages.h"

#include "common/document_query.h"
#include "layout/print_run.h"
#include "layout/signature.h"
#include "platform/guards.h"

namespace selvane::warehouse_documents {

void printCurrentDocument(Host& host, const std::function<void(Page&, const Record&)>& drawPass) {
    const Area document = Area::selected(host);
    const AreaGuard guard(host);
    printsUnlessUnqueried(host, host.FUNKCJEMAGAZYNU.PelenNumer(document.key()), [&] {
        printRun(host, {.name = host.FUNKCJEMAGAZYNU.NumerDokumentu().trimmed()}, [&](Page& page) {
            // A pass may leave another area selected, and the next one must read from the document
            // again.
            document.select();
            drawPass(page, document);
        });
    });
}

// The head captures `this`, so the object must not move. `opening_` is declared before `flow_`,
// and is therefore already an empty `Draw` if the head is called while `flow_` is built.
DocumentPages::DocumentPages(Page& page, Draw header)
    : flow_(page, {.head =
                       [this, header = std::move(header)](Page& top) {
                           header(top);
                           if (opening_) opening_(top);
                       },
                   .beforeBreak = signOff}) {}

void DocumentPages::print(std::vector<Section> sections, Draw opening) {
    // Set before the flow runs, because the head reads it at every new page.
    opening_ = std::move(opening);
    flow_.print(std::move(sections));
}

Section startedAbove(double threshold, Draw draw) {
    return keptWhole([threshold](const Page& page) { return page.isAbove(threshold); }, std::move(draw));
}

void ruleAcross(Page& page) {
    page.rule(page.y, 0, 2100, Stroke::Thick);
}

void ruleEmptyTable(Page& page) {
    ruleAcross(page);
    ruleAcross(page);
}

}  // namespace selvane::warehouse_documents
