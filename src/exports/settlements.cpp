#include "settlements/settlements.h"
#include "exports/families.h"

namespace selvane::exports {

Entries settlementEntries() {
    return {
        printout("DRUKUJROZLICZENIETERMINARZ", DRUKUJROZLICZENIETERMINARZ, "Payment schedule", {nil, nil, 0}),
    };
}

}  // namespace selvane::exports
