#include "exports/families.h"

namespace selvane::exports {

Entries fixedAssetEntries() {
    return {};
}

}  // namespace selvane::exports
