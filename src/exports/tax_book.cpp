#include "exports/families.h"

namespace selvane::exports {

Entries taxBookEntries() {
    return {};
}

}  // namespace selvane::exports
