#include "statements/statements.h"
#include "exports/families.h"

namespace selvane::exports {

Entries statementEntries() {
    return {
        printout("DRUKUJMZESTAWIENIEZAMOWIEN", DRUKUJMZESTAWIENIEZAMOWIEN, "Statement of orders"),
    };
}

}  // namespace selvane::exports
