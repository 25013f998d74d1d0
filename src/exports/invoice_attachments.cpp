#include "exports/families.h"

namespace selvane::exports {

Entries invoiceAttachmentEntries() {
    return {};
}

}  // namespace selvane::exports
