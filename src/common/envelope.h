#pragma once

#include "platform/host.h"

// Envelopes: one to a page, on a landscape field that is scaled onto the envelope chosen in the printer dialog.
namespace selvane {

/// The set-up of one pass of envelopes, in place of the ordinary one: turns the page to landscape, sets the geometry,
/// opens the job, creates `PrzestrzenDruku` and begins the document. Returns the paper, its printable area moved to
/// start at {0, 0}.
Paper DRUKUJKOPERTYPOCZATEK(Host& host);

/// Draws one envelope, to the contractor whose `KLIENT` record is current in the selected area.
void WYDRUKKOPERTY(Host& host);

}  // namespace selvane
