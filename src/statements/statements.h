#pragma once

#include "layout/list_window.h"

// The statements of the documents that a window of the host lists.
namespace selvane {

void DRUKUJMZESTAWIENIEZAMOWIEN(Host& host, const ListWindow& window);

}  // namespace selvane
