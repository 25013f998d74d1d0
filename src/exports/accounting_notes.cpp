#include "accounting/notes/notes.h"
#include "exports/families.h"

namespace selvane::exports {
namespace {

double receiptField(const Canvas& canvas, double x, double top, double width, double labelHeight, double valueHeight,
                    const Text& label, const Text& value) {
    return DRUKUJUPOPOLE(canvas, {x, top, width, labelHeight, valueHeight, label, value});
}

/// The window of entered documents prints its list through the list of accounting documents, whose defaults give
/// the title and leave the criteria out. The list is reached by name, as the host would call it.
void enteredDocuments(Host& host, const Value& window) {
    Value arguments[]{window};
    call(host, "DRUKUJDOKUMENTY", arguments);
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
