#pragma once

#include "layout/list_window.h"

// The firm's partners: the list of them, and the yearly sheet of one.
namespace selvane::partners {

/// A line for each partner of the window's area, with the share in the book month.
void DRUKUJWSPOLNIKOW(Host& host, const ListWindow& window);

/// Everything kept about the partner on which the window's area stands, for the book year. `insurance` holds the
/// host's twelve monthly rows of social-insurance and health figures.
void DRUKUJWSPOLNIKA(Host& host, const ListWindow& window, const Input& insurance);

}  // namespace selvane::partners
