#pragma once

#include "layout/list_window.h"

// The lists of the warehouse module.
namespace selvane {

void DRUKUJMMAGAZYNY(Host& host, const ListWindow& window);
/// The sales representatives, each with their remarks.
void DRUKUJMPRZEDSTAWICIELE(Host& host, const ListWindow& window);

}  // namespace selvane
