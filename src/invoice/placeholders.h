#pragma once

#include "platform/host.h"

namespace selvane {

/// Registers the placeholders of the current sales document ("%numer%", "%nazwaNabywcy%", ...), for its notes and its
/// mail. Those that need further lookups are worked out only when a text holds them, but always for this document.
void FAKTURAUZUPELNIJZMIENNE(Host& host, ZAMIENZMIENNE& replacer);

}  // namespace selvane
