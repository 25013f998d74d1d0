#pragma once

#include "layout/criteria.h"

// What the user has chosen in the windows of goods and of stock states.
namespace selvane::stock {

/// The first nine criteria, the label of the classification symbol being each window's own.
Criteria goodsCriteria(Host& host, const ListWindow& window, const Text& symbolLabel);

/// "Kryterium:" in a wider box than the other lists have.
inline const CriteriaLayout goodsCriteriaLayout{.caption = "Kryterium:", .captionWidth = 600};

/// The comparison sign that the window holds for a criterion, and a blank.
Text signOf(const ListWindow& window, int sign);

}  // namespace selvane::stock
