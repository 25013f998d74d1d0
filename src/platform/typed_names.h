#pragma once

#include "platform/input.h"
#include "platform/tasvel.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

namespace selvane {

/// The name of a field together with the type that it is read as.
template <class T>
struct Field {
    Name name;

    /// For the few fields whose kind differs from table to table: `MIESIAC.as<bool>()`.
    template <class Other>
    constexpr Field<Other> as() const {
        return {name};
    }
    /// A condition of a query.
    Condition is(const T& wanted) const { return {name, toValue(wanted)}; }
};

/// The name of a global variable or, with an `owner`, of a member of the object in that variable.
/// A `bool` one is on only when it holds exactly true.
template <class T>
struct Variable {
    Name name;
    Name owner;
};

/// A switch of any kind, which is on when it is not empty.
struct NonEmpty {
    bool on = false;

    static NonEmpty read(const Input& input) { return {!input.isEmpty()}; }
    operator bool() const { return on; }
};

}  // namespace selvane

#pragma GCC visibility pop
