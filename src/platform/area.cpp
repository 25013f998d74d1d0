/*
 * Reads document keys from the current record and walks work areas. A walk moves the host's own
 * cursor, so the two questions hold a guard to put the record back, while `fromTop` and `fromHere`
 * leave it moved.
 */
#include "platform/area.h"

#include "platform/guards.h"

namespace selvane {

DocumentKey Record::key() const {
    const Record& row = *this;
    return {row[ROK], row[SYMBOL], row[MIESIAC], row[NUMER]};
}

DocumentKey Record::correctedKey() const {
    const Record& row = *this;
    return {row[KROK], row[KSYMBOL], row[KMIESIAC], row[KNUMER]};
}

Area Area::selected(Host& host) {
    const AreaNumber area = host.areas.SELECT();
    if (area == 0) throw Error("no work area is selected");
    return {host, area};
}

bool Area::hasRecords() const {
    if (number() == 0) return false;
    const RecordGuard record(*this);
    goTop();
    return !atEnd();
}

bool Area::anyInFileOrder(const std::function<bool(const Record&)>& test) const {
    if (number() == 0) return false;
    const RecordGuard record(*this);
    areas().walkInFileOrder(number(), true);
    // Declared after the record guard and so undone before it: the area has its own order again
    // when the record is restored, also when `test` throws.
    const Finally ownOrder([this] { areas().walkInFileOrder(number(), false); });
    for (const Record& row : fromTop()) {
        if (test(row)) return true;
    }
    return false;
}

Area::Walk Area::fromTop() const {
    if (number() != 0) goTop();
    return fromHere();
}

Area::Walk Area::fromHere() const {
    return {*this};
}

std::vector<Condition> byKey(const DocumentKey& key) {
    return {ROK.is(key.year), SYMBOL.is(key.symbol), MIESIAC.is(key.month), NUMER.is(key.number)};
}

}  // namespace selvane
