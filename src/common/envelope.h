#pragma once

#include "layout/print_run.h"

// Envelopes: one to a page, on a landscape field that is scaled onto the envelope chosen in the printer dialog.
namespace selvane {

/// Goes through the addressees, once in every pass, and calls `printEnvelope` for each while its `KLIENT` record is
/// current in the selected area. With no area selected the envelope's page stays empty.
using Addressees = std::function<void(const std::function<void()>& printEnvelope)>;

/// A whole run of envelopes under a proposed name. It never counts pages, and restores the orientation after each pass.
RunResult printEnvelopes(Host& host, const Text& name, const Addressees& addressees);

/// The set-up of one pass of envelopes, in place of the ordinary one: turns the page to landscape, sets the geometry,
/// opens the job, creates `PrzestrzenDruku` and begins the document. Returns the paper, its printable area moved to
/// start at {0, 0}.
Paper DRUKUJKOPERTYPOCZATEK(Host& host);

/// Draws one envelope, to the contractor whose `KLIENT` record is current in the selected area.
void WYDRUKKOPERTY(Host& host);

}  // namespace selvane
