#include "accounting/documents/documents.h"
#include "accounting/notes/notes.h"
#include "exports/families.h"

namespace selvane::exports {
namespace {

double receiptField(const Canvas& canvas, double x, double top, double width, double labelHeight, double valueHeight,
                    const Text& label, const Text& value) {
    return DRUKUJUPOPOLE(canvas, {x, top, width, labelHeight, valueHeight, label, value});
}

/// The window of entered documents prints the list of accounting documents as that list is by default: under its own
/// title and without criteria.
void enteredDocuments(Host& host, const ListWindow& window) {
    documents::DRUKUJDOKUMENTY(host, window, std::nullopt, {});
}

}  // namespace

Entries accountingNoteEntries() {
    return {
        printout("DRUKUJNOTEKSIEGOWA", DRUKUJNOTEKSIEGOWA, "Accounting note, debit or credit"),
        printout("DRUKUJNOTYKORYGUJACE", DRUKUJNOTYKORYGUJACE, "Register of correction notes"),
        printout("DRUKUJWPROWADZANIEDOKUMENTOW", enteredDocuments, "List of the documents entered and not yet posted"),
        printout("DRUKUJUPO", DRUKUJUPO, "Official receipt of an e-filed declaration, from its XML", {"", ""}),
        block("DRUKUJUPOPOLE", receiptField, "One box of that receipt: a label over its value",
              {nil, nil, nil, nil, nil, nil, "", ""}),
    };
}

}  // namespace selvane::exports
