#pragma once

#include "host/session/script.h"
#include "platform/host.h"

// The pages that the user wants. The choice lives in the host's variables, where the invoice printout reads it too.
// It counts a printout's pages from 1, whatever number the first of them carries.
namespace selvane::standin::lumbrant {

/// Whether an item of a page list ("3", "2-5", "4-", "-2") takes in a page. A malformed item takes in none.
bool itemTakesPage(const Text& item, int page);

/// Throws Error for a malformed page list, or one that selects no page, which would otherwise print nothing without a
/// word.
void storePageSelection(Host& host, const PrinterChoice& choice);

/// Turns `DrukarkaPisz` on or off for the page that carries this number.
void applyPageSelection(Host& host, int pageNumber);

}  // namespace selvane::standin::lumbrant
