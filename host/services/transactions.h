#pragma once

#include <vector>

#include "platform/text.h"

namespace selvane::standin::business {

/// The values of `TYP_FAKT`.
namespace transaction {
inline constexpr int domestic = 0;
inline constexpr int reverseCharge = 2;
inline constexpr int servicesAbroad = 5;
inline constexpr int goodsAbroad = 6;
inline constexpr int distanceSale = 7;
inline constexpr int distanceSaleOfImports = 8;
inline constexpr int servicesInUnion = 10;
}  // namespace transaction

inline bool isTaxedAbroad(int type) {
    return type == transaction::servicesAbroad || type == transaction::goodsAbroad ||
           type == transaction::servicesInUnion;
}

inline bool isDistanceSale(int type) {
    return type == transaction::distanceSale || type == transaction::distanceSaleOfImports;
}

/// Register 1 is that of sales; in every other one a type is named from the buyer's side.
Text transactionName(int type, int vatRegister);
Text vatRegisterName(const std::vector<int>& vatRegisters);

}  // namespace selvane::standin::business
