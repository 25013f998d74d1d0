#include "exports/families.h"

namespace selvane::exports {

Entries commonEntries() {
    return {};
}

}  // namespace selvane::exports
