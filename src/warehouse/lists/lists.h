#pragma once

#include "layout/list_window.h"

// The lists of the warehouse module.
namespace selvane {

/// The sales representatives, each with their remarks.
void DRUKUJMPRZEDSTAWICIELE(Host& host, const ListWindow& window);

}  // namespace selvane
