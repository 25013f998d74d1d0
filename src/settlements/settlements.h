#pragma once

#include "layout/list_window.h"

// Registers and statements of settlements, and the letters to contractors.
namespace selvane {

/// The payment schedule. `vatRegister` 1 names the transactions as sales, anything else as purchases.
void DRUKUJROZLICZENIETERMINARZ(Host& host, const ListWindow& window, const Text& title, int vatRegister);

}  // namespace selvane
