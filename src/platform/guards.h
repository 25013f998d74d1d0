#pragma once

#include <exception>
#include <functional>

#include "platform/area.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

// Whatever is opened, selected, locked or switched is held by a guard, so that a cancel or an exception leaves the
// host as it was.
namespace selvane {

/// Runs a clean-up when it goes out of scope. A failure of the clean-up reaches the caller unless another exception
/// is already on its way, so keep guards in plain variables or members, not in containers or smart pointers.
class Finally {
public:
    explicit Finally(std::function<void()> cleanUp) : cleanUp_(std::move(cleanUp)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() noexcept(false);

    void dismiss() { cleanUp_ = nullptr; }

private:
    std::function<void()> cleanUp_;
    int exceptionsBefore_ = std::uncaught_exceptions();
};

/// Puts an area back on its present record.
class RecordGuard : Finally {
public:
    explicit RecordGuard(const Area& area);
};

/// Selects again the area that is selected now, without moving it.
class SelectionGuard : Finally {
public:
    explicit SelectionGuard(Host& host);
};

/// Selects again the area that is selected now, and puts it back on its present record.
class AreaGuard : Finally {
public:
    explicit AreaGuard(Host& host);
};

/// The records of a table that pass some conditions, in an area of their own that is selected while the query lives.
/// Without a match, and when the query cannot be run, it is at its end and every field is empty.
///
///     const Query buyer(host, table::KLIENT, {NAZWA_SKR.is(shortName)});
class Query : public Area {
public:
    Query(Host& host, Name table, const std::vector<Condition>& conditions);

    bool ran() const { return number() != 0; }
    bool found() const { return !atEnd(); }

private:
    Finally close_;
};

/// A table opened by name, selected and on its first record.
class OpenTable : public Area {
public:
    OpenTable(Host& host, Name table, int order = 1);
    /// Takes over an area that one of the host's objects has opened.
    OpenTable(Host& host, AreaNumber opened);

private:
    Finally close_;
};

/// The lock on an area's current record, if it can be had.
class RecordLock {
public:
    explicit RecordLock(const Area& area);

    explicit operator bool() const { return locked_; }

    template <class T>
    void write(const Field<T>& field, const std::type_identity_t<T>& value) const {
        area_.host().areas.FIELDPUT(area_.number(), field.name, toValue(value));
    }

private:
    Area area_;
    bool locked_;
    Finally unlock_;
};

/// Selects a dictionary, and then again the one selected before.
class ScopedDictionary : Finally {
public:
    ScopedDictionary(Host& host, const Text& dictionary);
};

/// A translation with the dictionary of documents.
class Translation {
public:
    explicit Translation(Host& host);

private:
    Finally end_;
    ScopedDictionary dictionary_;
};

/// Puts a variable or setting back to its present value; with a value, sets it meanwhile.
class ScopedSetting : Finally {
public:
    template <class T>
    ScopedSetting(Host& host, const Variable<T>& variable) : ScopedSetting(host, variable.name, variable.owner) {}

    template <class T>
    ScopedSetting(Host& host, const Variable<T>& variable, const std::type_identity_t<T>& value)
        : ScopedSetting(host, variable) {
        host.set(variable, value);
    }

private:
    ScopedSetting(Host& host, Name name, Name owner);
};

}  // namespace selvane

#pragma GCC visibility pop
