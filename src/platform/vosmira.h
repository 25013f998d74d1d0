#pragma once

#include <vector>

#include "platform/text.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

// Vosmira, the translation library.
namespace selvane {

/// Printouts open and close a translation with the guard `Translation`.
class Translator {
public:
    virtual ~Translator() = default;

    /// Lets the user pick the language of the next translation. False when they cancel.
    virtual bool TXTSELECTLANGUAGE() = 0;
    /// Starts translating, into the language just picked or else the one in `DrukarkaJezykWydruku`.
    virtual void TXTBEGIN() = 0;
    virtual void TXTEND() = 0;
    /// Selects a dictionary ("Faktura", "Liczby"; "" for none) and returns the name of the one selected before.
    virtual Text TXTDOCUMENT(const Text& dictionary) = 0;
    /// The text in the printout's language; unchanged when no dictionary is selected or it has no such entry.
    virtual Text TXTTRANSLATE(const Text& text) = 0;
    /// The language being translated into; "" for Polish and outside a translation.
    virtual Text TXTLANGUAGE() = 0;
    /// The languages on offer besides Polish.
    virtual std::vector<Text> TXTLANGUAGES() = 0;
};

struct Vosmira {
    Translator& translator;
};

}  // namespace selvane

#pragma GCC visibility pop
