#include "accounting/notes/notes.h"
#include "exports/families.h"

namespace selvane::exports {

Entries accountingNoteEntries() {
    return {
        printout("DRUKUJNOTEKSIEGOWA", DRUKUJNOTEKSIEGOWA, "Accounting note, debit or credit"),
        printout("DRUKUJNOTYKORYGUJACE", DRUKUJNOTYKORYGUJACE, "Register of correction notes"),
    };
}

}  // namespace selvane::exports
