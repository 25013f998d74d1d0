#include "accounting/documents/documents.h"
#include "exports/families.h"

namespace selvane::exports {

Entries accountingDocumentEntries() {
    using namespace documents;
    return {
        printout("DRUKUJDOKUMENTWEWNETRZNY", DRUKUJDOKUMENTWEWNETRZNY, "Accounting document as entered"),
    };
}

}  // namespace selvane::exports
