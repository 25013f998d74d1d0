#include "exports/families.h"

namespace selvane::exports {

Entries accountingDocumentEntries() {
    return {};
}

}  // namespace selvane::exports
