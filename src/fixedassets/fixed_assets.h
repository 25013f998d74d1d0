#pragma once

#include "layout/list_window.h"
#include "layout/page.h"

// The statements of fixed assets. The forms are in "forms/forms.h", the wide registers in "registers/registers.h".
// A page head starts at the page's y and lowers it to the top of the first row.
namespace selvane {

/// One month's write-offs with their deductible parts, and the head of its pages.
void DRUKUJAM(Host& host, const ListWindow& window);
void DRUKUJAMNAGLOWEK(Page& page, const std::vector<Text>& criteria, int month);

/// The list of asset documents, and the head of its pages.
void DRUKUJDOKUMENTYST(Host& host, const ListWindow& window);
void DRUKUJDOKUMENTYSTNAGLOWEK(Page& page, const std::vector<Text>& criteria);

/// The documents of one asset, under the data that its window shows.
void DRUKUJHISTORIEST(Host& host, const ListWindow& window);

}  // namespace selvane
