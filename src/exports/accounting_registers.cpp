#include "accounting/partners/partners.h"
#include "exports/families.h"

namespace selvane::exports {

Entries accountingRegisterEntries() {
    using namespace partners;
    return {
        printout("DRUKUJWSPOLNIKOW", DRUKUJWSPOLNIKOW, "List of the firm's partners"),
    };
}

}  // namespace selvane::exports
