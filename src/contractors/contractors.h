#pragma once

#include "layout/list_window.h"

// Lists, cards and envelopes of contractors.
namespace selvane {

/// The marked contractors, whose marks are then cleared, or all of them when none is marked.
void DRUKUJKLIENTOW(Host& host, const ListWindow& window);
/// All that is known of the window's current contractor.
void DRUKUJKONTRAHENTA(Host& host, const ListWindow& window);

/// Envelopes for the contractors that the list would print.
void DRUKUJKOPERTY(Host& host, const ListWindow& window);
/// An envelope for each marked sales document.
void DRUKUJKOPERTYWIELE(Host& host, const ListWindow& window);
/// The post office's form for letters to the marked contractors. It clears the marks.
void DRUKUJZESTAWIENIEPOCZTOWE(Host& host, const ListWindow& window);

}  // namespace selvane
