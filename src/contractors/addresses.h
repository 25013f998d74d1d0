#pragma once

#include "platform/fields.h"

namespace selvane::contractors {

/// The fields of one of the three addresses that a contractor may have.
struct AddressFields {
    Field<Text> name;
    Field<Text> street;
    Field<Text> postcode;
    Field<Text> town;
};

inline constexpr AddressFields mainAddress{NAZWA_PEL, ADRES, KOD, MIASTO};
inline constexpr AddressFields postalAddress{K_NAZWA, K_ADRES, K_KOD, K_MIASTO};
inline constexpr AddressFields recipientAddress{O_NAZWA, O_ADRES, O_KOD, O_MIASTO};

}  // namespace selvane::contractors
