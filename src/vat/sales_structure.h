#pragma once

#include <variant>

#include "vat/amounts.h"

namespace selvane {

/// One month of the structure, as the host has worked it out.
struct SalesStructure {
    using Figure = std::variant<double, Text>;

    int month = 0;
    /// Purchases (gross, net, VAT), the shares, and supplies (gross, net, VAT); a figure for each rate column.
    std::array<std::vector<Figure>, 7> rows;
    /// Some row has an amount at an additional rate.
    bool additionalRates = false;
    vat::Totals totals;

    static SalesStructure read(const Input& month, const Input& rowsByMonth, const Input& totalsByMonth);
};

void DRUKUJSTRUKTURE(Host& host, const SalesStructure& structure);

}  // namespace selvane
