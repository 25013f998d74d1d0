#pragma once

#include "platform/host.h"

namespace selvane::standin::lumbrant {

/// The own company as the headers print it. Whatever `FIRMA` leaves blank is an empty text here.
struct CompanyCard {
    Text name;  ///< "#" starts a new line.
    Text street;
    Text town;
    Text taxNumber;  ///< With its label, as is the next.
    Text statisticalNumber;

    /// Leaves the selected area as it is.
    static CompanyCard read(Host& host);

    Text nameOnOneLine() const;
    Text nameAndTaxNumber() const;
    Text address() const;
    Text numbers() const;
};

}  // namespace selvane::standin::lumbrant
