/*
 * Fetches single texts from `TOWAR` and `POJAZD`, each through a query that lives only for the
 * call; `found` is checked before a field is read.
 */
#include "common/lookups.h"

#include "platform/guards.h"

namespace selvane {

Text goodsField(Host& host, const Text& warehouse, const Text& index, const Field<Text>& field) {
    const Query goods(host, table::TOWAR, {MAGAZYN.is(warehouse), INDEX.is(index)});
    return goods.found() ? goods[field] : Text();
}

Text SWWTOWARU(Host& host, const Text& warehouse, const Text& index, const Text& ownCode) {
    // A code on the document line wins, and then no query is made.
    return ownCode.blank() ? goodsField(host, warehouse, index, SWW) : ownCode;
}

Text EANTOWARU(Host& host, const Text& warehouse, const Text& index) {
    return goodsField(host, warehouse, index, EAN13);
}

Text PELNANAZWAPOJAZDU(Host& host, const Text& shortName) {
    const Query vehicle(host, table::POJAZD, {NAZWA_SKR.is(shortName)});
    return vehicle.found() ? vehicle[NAZWA].trimmed() + " " + vehicle[NAZWA_SKR].trimmed() : Text();
}

Text POJEMNOSCPOJAZDU(Host& host, const Text& registrationNumber) {
    // Matched on the registration number, whereas `PELNANAZWAPOJAZDU` matches on the short name;
    // the two keys are not interchangeable.
    const Query vehicle(host, table::POJAZD, {NUMER_REJ.is(registrationNumber)});
    return vehicle.found() ? STRTRIM(vehicle[POJEMNOSC]) + "cm3" : Text();
}

}  // namespace selvane
