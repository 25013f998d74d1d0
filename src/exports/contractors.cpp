/*
 * Gives the entry points for contractor lists, cards, envelopes and letters, with one adapter for
 * a function that takes its options as a struct.
 */
#include "contractors/contractors.h"
#include "contractors/address_block.h"
#include "exports/families.h"

namespace selvane::exports {
namespace {

// The host uses no position, so y is the first and the struct's fields are 2 to 5. Given just y
// and a short name, the defaults add no tax number, the caption "Nabywca" and a false recipient
// flag.
double addressBlock(Host& host, double y, const Text& shortName, bool taxNumber, const Text& caption, bool recipient) {
    return DRUKUJADRESKONTRAHENTAWGOPCJI(host, y, {shortName, taxNumber, caption, recipient});
}

}  // namespace

Entries contractorEntries() {
    return {
        printout("DRUKUJKLIENTOW", DRUKUJKLIENTOW, "List of contractors"),
        printout("DRUKUJKONTRAHENTA", DRUKUJKONTRAHENTA, "Card of one contractor"),
        printout("DRUKUJKOPERTY", DRUKUJKOPERTY, "Envelopes for the marked contractors, or for all"),
        printout("DRUKUJKOPERTYWIELE", DRUKUJKOPERTYWIELE, "Envelopes for the contractors of the marked documents"),
        printout("DRUKUJZESTAWIENIEPOCZTOWE", DRUKUJZESTAWIENIEPOCZTOWE, "Postal dispatch list"),
        block("DRUKUJADRESKONTRAHENTAWGOPCJI", addressBlock, "Addressee of a letter, placed as the settings say",
              {nil, nil, false, "Nabywca", false}),
    };
}

}  // namespace selvane::exports
