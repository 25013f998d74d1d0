#pragma once

#include <span>

#include "platform/runtime.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

// Tasvel, the general functions library. Its pure functions are ours: see "numbers.h", "text.h" and "date.h".
namespace selvane {

/// One equality test of a query. Texts compare without their trailing blanks.
struct Condition {
    Name field;
    Value value;
};

/// Printouts reach these calls through the guards `Query`, `OpenTable` and `RecordLock`.
class Tables {
public:
    virtual ~Tables() = default;

    /// Opens and selects an area of its own over the records that pass all conditions, standing on the first of them
    /// or, without a match, at its end. Queries nest and move no other area. False, with nothing opened or
    /// selected, only when the query cannot be run.
    virtual bool XQL(Name table, std::span<const Condition> conditions) = 0;
    /// Selects the latest query's area and goes to its next match; the first call stays on the first.
    /// False, at the end of the area, when there is none.
    virtual bool XQLNEXT() = 0;
    /// Ends the latest query and selects the area that was selected before it.
    virtual void XQLCLOSE() = 0;

    /// Opens a table in a new area, selected and on its first record. `order` counts indexes from 1; a table
    /// without that index, and order 0, give the physical order.
    virtual void OTWORZZBIOR(Name table, int order) = 0;
    /// Closes the selected area, and selects the one that was selected when it was opened.
    virtual void ZAMKNIJZBIOR() = 0;

    /// Locks the current record. False when somebody else holds it, or at the end of the area.
    virtual bool RECLOCK(AreaNumber area) = 0;
    virtual void RECUNLOCK(AreaNumber area) = 0;
};

/// Message boxes. Their texts break lines with CR LF, and leave a blank line with CR CR.
class Messages {
public:
    virtual ~Messages() = default;

    /// A refusal or a failure.
    virtual void NIEPOWODZENIE(const Text& message) = 0;
    virtual void POWIADOMIENIE(const Text& message) = 0;
    /// True for yes.
    virtual bool PYTANIE(const Text& question) = 0;
};

/// Whole numbers from 1 upwards in words.
class Slownie {
public:
    virtual ~Slownie() = default;

    /// In Polish.
    virtual Text liczba(double number) = 0;
    /// In the language of the printout.
    virtual Text liczbaTlumaczona(double number) = 0;
};

struct Tasvel {
    Tables& tables;
    Messages& messages;
    Slownie& SLOWNIE;
};

}  // namespace selvane

#pragma GCC visibility pop
