#pragma once

#include "platform/application.h"
#include "platform/error.h"
#include "platform/gendrith.h"
#include "platform/lumbrant.h"
#include "platform/morvik.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "platform/tasvel.h"
#include "platform/variables.h"
#include "platform/vosmira.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

namespace selvane {

/// Everything that a printout can reach. The library keeps no state of its own, so two hosts never meet.
/// A host implements the interfaces and fills in the references; the library calls them on the host's thread.
struct Host : Runtime, Application, Lumbrant, Morvik, Tasvel, Gendrith, Vosmira {
    /// A variable or setting as it is now: `host[DrukarkaPY]`.
    template <class T>
    T operator[](const Variable<T>& variable) const {
        if constexpr (std::is_same_v<T, bool>) {
            return get(variable.name, variable.owner).isTrue();
        } else {
            return Input::read<T>(get(variable.name, variable.owner), variable.name);
        }
    }

    template <class T>
    void set(const Variable<T>& variable, const std::type_identity_t<T>& value) {
        put(variable.name, variable.owner, toValue(value));
    }

    Value get(Name name, Name owner) const;
    void put(Name name, Name owner, const Value& value);

    // Shorthands for the calls that stand in nearly every printout.
    Text ZLOTY(double amount) const { return formats.ZLOTY(amount); }
    Text ZLOTYCENA(double price) const { return formats.ZLOTYCENA(price); }
    Text ZLOTYILOSC(double quantity) const { return formats.ZLOTYILOSC(quantity); }
    Text DTOCDRUK(Date date) const { return formats.DTOCDRUK(date); }
    Text TXTTRANSLATE(const Text& text) const { return translator.TXTTRANSLATE(text); }
    Date DATE() const { return clock.DATE(); }
};

}  // namespace selvane

#pragma GCC visibility pop
