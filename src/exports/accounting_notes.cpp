#include "exports/families.h"

namespace selvane::exports {

Entries accountingNoteEntries() {
    return {};
}

}  // namespace selvane::exports
