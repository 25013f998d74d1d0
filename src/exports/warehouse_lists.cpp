/*
 * Registers the warehouse lists under the names by which the host calls them, each with a short
 * description. The printing functions are handed over as they are, with no adapter and no
 * defaults, so a change to the parameters of one of them changes what the host has to pass.
 */
#include "exports/families.h"
#include "warehouse/lists/lists.h"

namespace selvane::exports {

Entries warehouseListEntries() {
    return {
        printout("DRUKUJMARKUSZ", DRUKUJMARKUSZ, "Stocktaking sheet"),
        printout("DRUKUJMARKUSZDLACELOWVAT", DRUKUJMARKUSZDLACELOWVAT, "Stocktaking sheet for VAT purposes"),
        printout("DRUKUJMREMANENT", DRUKUJMREMANENT, "Stocktaking sheet with counted quantities"),
        printout("DRUKUJMSTANY", DRUKUJMSTANY, "Stock states"),
        printout("DRUKUJMTOWARY", DRUKUJMTOWARY, "Goods list"),
        printout("DRUKUJMOBROTTOWAREM", DRUKUJMOBROTTOWAREM, "Turnover of one goods item"),
        printout("DRUKUJMCENNIK", DRUKUJMCENNIK, "Price list of a contractor"),
        printout("DRUKUJMNORMEPRODUKCJI", DRUKUJMNORMEPRODUKCJI, "Production norm"),
        printout("DRUKUJMMAGAZYNY", DRUKUJMMAGAZYNY, "List of warehouses"),
        printout("DRUKUJMPRZEDSTAWICIELE", DRUKUJMPRZEDSTAWICIELE, "List of sales representatives"),
    };
}

}  // namespace selvane::exports
