#pragma once

#include "layout/page.h"

namespace selvane::registers {

/// The print date and the company's header, in which the owner of the rented property may take the company's place.
/// A named owner leaves the header 100 high, and none 200. Lowers y.
void printRentalHeader(Page& page);

}  // namespace selvane::registers
