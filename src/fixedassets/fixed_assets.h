#pragma once

#include "layout/list_window.h"
#include "layout/page.h"

// The forms, statements and registers of fixed assets.
namespace selvane {

/// The list of asset documents, and the head of its pages.
void DRUKUJDOKUMENTYST(Host& host, const ListWindow& window);
void DRUKUJDOKUMENTYSTNAGLOWEK(Page& page, const std::vector<Text>& criteria);

}  // namespace selvane
