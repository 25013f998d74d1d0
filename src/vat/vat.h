#pragma once

#include "layout/list_window.h"

namespace selvane {

/// What the host asks a standard or an IOSS register for.
struct VatRegisterRequest {
    ListWindow window;
    Text title;
    /// Month and quarter only name the print job; 0 for none.
    int month = 0;
    int quarter = 0;
};

void DRUKUJEWIDENCJEVAT(Host& host, const VatRegisterRequest& request);
void DRUKUJEWIDENCJEVATIOSS(Host& host, const VatRegisterRequest& request);
void DRUKUJEWIDENCJEUPROSZCZONA(Host& host, const ListWindow& window);

}  // namespace selvane
