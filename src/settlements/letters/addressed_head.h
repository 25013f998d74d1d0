#pragma once

#include "layout/page.h"

namespace selvane::settlements {

struct HeadHeights {
    double title = 60;
    double name = 55;
    double address = 50;
};

/// The head of the letters that go on the company's page header: a bold title over the contractor's name and address.
void printAddressedHead(Page& page, const Text& title, const Text& shortName, HeadHeights heights = {});

}  // namespace selvane::settlements
