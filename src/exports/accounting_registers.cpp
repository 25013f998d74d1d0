#include "exports/families.h"

namespace selvane::exports {

Entries accountingRegisterEntries() {
    return {};
}

}  // namespace selvane::exports
