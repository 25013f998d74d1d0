#include "exports/families.h"

namespace selvane::exports {

Entries vatEntries() {
    return {};
}

}  // namespace selvane::exports
