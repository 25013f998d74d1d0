#include "exports/families.h"

namespace selvane::exports {

Entries statementEntries() {
    return {};
}

}  // namespace selvane::exports
