#include "accounting/documents/documents.h"
#include "exports/families.h"

namespace selvane::exports {
namespace {

using namespace documents;

void documentList(Host& host, const ListWindow& window, const std::optional<Text>& title, const Input& criteria) {
    DRUKUJDOKUMENTY(host, window, title, criteria.orElse(std::vector<Text>()));
}

}  // namespace

Entries accountingDocumentEntries() {
    return {
        printout("DRUKUJDOKUMENTWEWNETRZNY", DRUKUJDOKUMENTWEWNETRZNY, "Accounting document as entered"),
        printout("DRUKUJDOKUMENTY", documentList, "List of accounting documents"),
        printout("DRUKUJDZIENNIK", DRUKUJDZIENNIK, "Journal of posted documents"),
    };
}

}  // namespace selvane::exports
