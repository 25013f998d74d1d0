/*
 * Builds the guards that put the host's areas, locks, translation and settings back when they go
 * out of scope. Each takes down the present state or opens something in its constructor and hands
 * the way back to a Finally, whose destructor runs it. Guards therefore undo in reverse order of
 * declaration, and the order of members and base classes decides what is closed first.
 */
#include "platform/guards.h"

namespace selvane {
namespace {

// With no area selected there is no record to note, so only the selection is restored. Otherwise
// the inner guard selects the area even when goTo throws.
std::function<void()> returnToSelectedRecord(Host& host) {
    const Area area(host, host.areas.SELECT());
    if (area.number() == 0) return [area] { area.select(); };
    return [area, position = area.position()] {
        const Finally select([&] { area.select(); });
        area.goTo(position);
    };
}

/// The area that has just been opened, which is closed again if even that cannot be found out.
AreaNumber openedArea(Host& host, void (Tables::*close)()) {
    // Armed before SELECT, so a throw there still closes what was opened; dismissed once the
    // number is known and the caller's guard can take over.
    Finally undo([&] { (host.tables.*close)(); });
    const AreaNumber area = host.areas.SELECT();
    undo.dismiss();
    return area;
}

AreaNumber runQuery(Host& host, Name table, const std::vector<Condition>& conditions) {
    return host.tables.XQL(table, conditions) ? openedArea(host, &Tables::XQLCLOSE) : 0;
}

AreaNumber openTable(Host& host, Name table, int order) {
    host.tables.OTWORZZBIOR(table, order);
    return openedArea(host, &Tables::ZAMKNIJZBIOR);
}

std::function<void()> beginTranslation(Host& host) {
    host.translator.TXTBEGIN();
    return [&host] { host.translator.TXTEND(); };
}

// The owner's object is fetched now, so the old value returns to that same object even if the
// owner variable is set to another one meanwhile.
std::function<void()> returnToPresentValue(Host& host, Name name, Name owner) {
    const Value old = host.get(name, owner);
    if (owner.empty()) return [&host, name, old] { host.variables.set(name, old); };
    return [settings = host.variables.get(owner).object(), name, old] { settings->assign(name, old); };
}

}  // namespace

Finally::~Finally() noexcept(false) {
    if (!cleanUp_) return;
    // Compared with the count at construction: a guard made while one exception unwinds sees 1 >
    // 1, which is false, so its own failure still gets out.
    const bool unwinding = std::uncaught_exceptions() > exceptionsBefore_;
    try {
        cleanUp_();
    } catch (...) {
        if (!unwinding) throw;
    }
}

RecordGuard::RecordGuard(const Area& area) : Finally([area, position = area.position()] { area.goTo(position); }) {}

SelectionGuard::SelectionGuard(Host& host) : Finally([area = Area(host, host.areas.SELECT())] { area.select(); }) {}

AreaGuard::AreaGuard(Host& host) : Finally(returnToSelectedRecord(host)) {}

// The base runs the query before close_ exists. A query that could not run leaves area 0, and then
// XQLCLOSE is not called.
Query::Query(Host& host, Name table, const std::vector<Condition>& conditions)
    : Area(host, runQuery(host, table, conditions)), close_([this, &host] {
          if (ran()) host.tables.XQLCLOSE();
      }) {}

OpenTable::OpenTable(Host& host, Name table, int order) : OpenTable(host, openTable(host, table, order)) {}

OpenTable::OpenTable(Host& host, AreaNumber opened)
    : Area(host, opened), close_([this, &host] {
          // Declared before select(), so it runs after it, and also when it throws: the table is
          // selected first, then closed.
          const Finally close([&] { host.tables.ZAMKNIJZBIOR(); });
          select();
      }) {}

// Area 0 is never locked, and a lock that was refused is not released.
RecordLock::RecordLock(const Area& area)
    : area_(area), locked_(area.number() != 0 && area.host().tables.RECLOCK(area.number())), unlock_([this] {
          if (locked_) area_.host().tables.RECUNLOCK(area_.number());
      }) {}

ScopedDictionary::ScopedDictionary(Host& host, const Text& dictionary)
    : Finally([&host, before = host.translator.TXTDOCUMENT(dictionary)] { host.translator.TXTDOCUMENT(before); }) {}

// end_ comes first and so goes last: the former dictionary is back before TXTEND.
Translation::Translation(Host& host) : end_(beginTranslation(host)), dictionary_(host, "Faktura") {}

ScopedSetting::ScopedSetting(Host& host, Name name, Name owner) : Finally(returnToPresentValue(host, name, owner)) {}

}  // namespace selvane
