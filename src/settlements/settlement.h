#pragma once

#include <cmath>

#include "platform/area.h"

// Facts about a record of the host's settlement windows.
namespace selvane::settlements {

inline bool isIncome(const Record& settlement) {
    return settlement[ROZL_TYP] == 1;
}

inline Text kindName(const Record& settlement) {
    return isIncome(settlement) ? "Przychód" : "Koszt";
}

/// A window's filter on the kind, as a criterion shows it.
inline Text kindCriterion(const Input& filter) {
    return filter.number() == 1 ? "przychód" : "koszt";
}

/// Signs aside, so that a correction is judged like the document that it corrects.
inline bool isPaid(const Record& settlement) {
    return !isPositive(std::abs(settlement[BRUTTO]) - std::abs(settlement[WARTOSC_Z]));
}

inline double leftToPay(const Record& settlement) {
    return settlement[BRUTTO] - settlement[WARTOSC_Z];
}

/// Negative once the due date has passed; 0 for what is paid or has no due date.
inline int daysToPay(const Record& settlement) {
    return isPaid(settlement) || settlement[TERMIN_P].empty() ? 0 : settlement[TERMIN_P] - settlement.host().DATE();
}

}  // namespace selvane::settlements
