/*
 * Picks the warehouse printout that suits a document's symbol. The version with a key first
 * selects the document by a query and then makes the same choice.
 */
#include "common/document_query.h"
#include "warehouse/documents/documents.h"

namespace selvane {

// The trimmed symbol must match in full, so "WZ+" needs its own test beside "WZ". An unlisted
// symbol runs past the last test and prints nothing.
void DRUKUJMDOKUMENT(Host& host) {
    const Text symbol = Area::selected(host)[SYMBOL].trimmed();
    if (symbol == "PR") return DRUKUJMPR(host);
    if (symbol == "PZ" || symbol == "RR") return DRUKUJMPZ(host, DocumentForm::Plain);
    if (symbol == "KPZ" || symbol == "KRR") return DRUKUJMPZ(host, DocumentForm::Correction);
    if (symbol == "WZ" || symbol == "WZ+") return DRUKUJMWZ(host, DocumentForm::Plain);
    if (symbol == "KWZ") return DRUKUJMWZ(host, DocumentForm::Correction);
    if (symbol == "BO") return DRUKUJMRWPW(host, {.openingBalance = true});
    if (symbol == "RW") return DRUKUJMRWPW(host, {.issue = true});
    if (symbol == "PW") return DRUKUJMRWPW(host, {});
    if (symbol == "MM-") return DRUKUJMRWPW(host, {.issue = true, .transfer = true});
    if (symbol == "MM+") return DRUKUJMRWPW(host, {.transfer = true});
}

void DRUKUJMDOKUMENTKONKRETNY(Host& host, const DocumentKey& key) {
    // Kept in scope until the printout is done, since that reads the selected area.
    const Query document(host, table::OBROTYD, byKey(key));
    // A key that matches no document leaves the area at its end, whose blank symbol chooses no printout.
    if (ranQuery(document, table::OBROTYD, key)) DRUKUJMDOKUMENT(host);
}

}  // namespace selvane
