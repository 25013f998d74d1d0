#pragma once

#include "layout/list_window.h"
#include "layout/page.h"
#include "layout/sums.h"

// The side registers of a company: rentals, sales revenue and the costs of its vehicles.
namespace selvane::registers {

/// The rental register of the window's month, with its revenue and its costs.
void DRUKUJEWIDENCJENAJMU(Host& host, const ListWindow& window);

/// The register of documented and undocumented sales revenue. A window without rows prints nothing.
void DRUKUJEWIDENCJESPRZEDAZY(Host& host, const ListWindow& window);
/// One row of its sums: undocumented, documented and both, hanging from y, which it leaves alone.
void DRUKUJEWIDENCJESPRZEDAZYSUMY(Page& page, const ColumnAmounts& sums, const Text& label);

/// The costs of the window's vehicle in its booking month, and their total.
void DRUKUJKOSZTYPOJAZDOW(Host& host, const ListWindow& window);
/// The top of each of its pages, down to the table. Lowers y.
void DRUKUJKOSZTYPOJAZDOWNAGLOWEK(Page& page, const Text& firstCriterion, const Text& secondCriterion);

}  // namespace selvane::registers
