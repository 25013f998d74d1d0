/*
 * Prints the current issue note in as many copies as the settings ask for. The note is read once
 * and shared by the copies; each copy gets its own DocumentPages, and with it a fresh header.
 */
#include "warehouse/documents/issue_note/issue_note.h"

namespace selvane {
namespace {

using namespace warehouse_documents;

void printCopy(Page& page, const IssueNote& note) {
    DocumentPages pages(page, [&](Page& top) { printHeader(top, note); });
    printItems(page, pages, note);
    pages.print(closingOf(page, note), ruleEmptyTable);
}

/// The printer library is told of page 1, whichever number the copies begin with.
void startNextCopy(Page& page) {
    page.startPage(1);
    page.number = page.host()[DrukarkaPoczatkowa];
}

}  // namespace

void DRUKUJMWZ(Host& host, DocumentForm form) {
    host.application.kopiuj();
    printCurrentDocument(host, [&](Page& page, const Record& document) {
        const IssueNote note = IssueNote::read(document, form);
        const int copies = host[IloscDrukowanychWZ];
        // The first copy uses the page already begun; with a count of 0 nothing is drawn.
        for (int copy = 0; copy < copies; ++copy) {
            if (copy > 0) startNextCopy(page);
            printCopy(page, note);
        }
    });
}

}  // namespace selvane
