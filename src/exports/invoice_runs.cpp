#include "exports/families.h"

namespace selvane::exports {

Entries invoiceRunEntries() {
    return {};
}

}  // namespace selvane::exports
