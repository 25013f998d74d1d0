#pragma once

#include "layout/list_window.h"

// The lists of the warehouse module.
namespace selvane {

/// The goods of the current warehouse, with the criteria of the goods window.
void DRUKUJMTOWARY(Host& host, const ListWindow& window);
/// The documents of one goods item, from the selected area; the goods item is the window's.
void DRUKUJMOBROTTOWAREM(Host& host, const ListWindow& window);
void DRUKUJMMAGAZYNY(Host& host, const ListWindow& window);
/// The sales representatives, each with their remarks.
void DRUKUJMPRZEDSTAWICIELE(Host& host, const ListWindow& window);

}  // namespace selvane
