#pragma once

#include "layout/list_window.h"

// The warehouse reports of values, over the area that the report's window has prepared.
namespace selvane {

/// The sales with their cost, profit, markup and margin, in unit or in total values.
void DRUKUJMRAPORTS(Host& host, const ListWindow& window);
/// The goods of the current warehouse by the age of their purchases, with what of them sells slowly.
void DRUKUJMRAPORTTT(Host& host, const ListWindow& window);
/// The purchased goods lines.
void DRUKUJMRAPORTZ(Host& host, const ListWindow& window);

}  // namespace selvane
