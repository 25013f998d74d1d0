#pragma once

#include "layout/page.h"

namespace selvane {

/// Places where a maker's mark could go: after a page or a signature, and where an unsigned invoice would be signed.
/// They print nothing.
inline void PODPISZDRUKMAGAZYNU(const Canvas& /*canvas*/, double /*y*/) {}
inline void PODPISZDRUKMAGAZYNUF(const Canvas& /*canvas*/, double /*y*/) {}

/// Calls the hook just below y, as printouts do when they have finished a page.
void signOff(Page& page);
/// Ends a page that another follows with a loose rule, 15 below y, and the hook.
void ruleOff(Page& page, double toX);

/// A line to sign on, 50 above y, with a name over it and a caption under it. The place is 1025 wide.
void printSignatureLine(const Canvas& canvas, Point lowerLeft, const Text& name, const Text& caption);

/// The closing block of a list: `cDrukarkaPodpis` over "(sporządził)".
struct SignatureBlock {
    double limit = 250;  ///< At this y or lower the block goes on a page of its own.
    double drop = 250;   ///< From y down to the caption's lower edge.
    Draw extraPageHead;
};

void printSignatureBlock(Page& page, const SignatureBlock& block);

}  // namespace selvane
