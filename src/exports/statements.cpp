/*
 * Makes the statement printouts for orders, invoices and other documents callable by the host,
 * each entry joining a name, the routine and a description.
 */
#include "statements/statements.h"
#include "exports/families.h"

namespace selvane::exports {

// The routines are bound directly, without adapters or defaults, so changing a routine's
// parameters changes what the host has to pass. The quoted name is separate from the C++ one and
// has to be kept in step by hand.
Entries statementEntries() {
    return {
        printout("DRUKUJMZESTAWIENIEZAMOWIEN", DRUKUJMZESTAWIENIEZAMOWIEN, "Statement of orders"),
        printout("DRUKUJMZESTAWIENIEOFERT", DRUKUJMZESTAWIENIEOFERT, "Statement of offers"),
        printout("DRUKUJMZESTAWIENIEPRZESUNIEC", DRUKUJMZESTAWIENIEPRZESUNIEC,
                 "Statement of transfers between warehouses"),
        printout("DRUKUJMZESTAWIENIEPARAGONOW", DRUKUJMZESTAWIENIEPARAGONOW, "Statement of receipts"),
        printout("DRUKUJMZESTAWIENIEZAPLAT", DRUKUJMZESTAWIENIEZAPLAT, "Statement of payments for documents"),
        printout("DRUKUJMZESTAWIENIEPRODUKCJI", DRUKUJMZESTAWIENIEPRODUKCJI, "Statement of production documents"),
        printout("DRUKUJMZESTAWIENIEKOREKT", DRUKUJMZESTAWIENIEKOREKT, "Statement of correcting documents"),
        printout("DRUKUJMZESTAWIENIEDOKUMENTOW", DRUKUJMZESTAWIENIEDOKUMENTOW, "Statement of warehouse documents"),
        printout("DRUKUJMZESTAWIENIEFAKTUR", DRUKUJMZESTAWIENIEFAKTUR, "Statement of invoices"),
    };
}

}  // namespace selvane::exports
