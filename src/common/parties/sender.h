#pragma once

#include "common/parties/block.h"
#include "platform/area.h"

namespace selvane {

/// The `FIRMA` record's address on one line: "00-950 Warszawa, Marszałkowska 1/2", or "Wólka 12, 05-123 Pułtusk" when
/// the post office is in another town.
Text senderAddress(const Record& company, const Text& beforePostcode = ", ");

struct SenderBlock {
    bool wrapName = false;  ///< The name breaks at each "#" and at the block's width; otherwise it takes one line.
    bool logo = false;      ///< The company's logo is drawn between x 30 and the block.
};

/// The own company as the sender of an envelope: name and address, without a frame. Returns the y below them.
double DRUKUJFIRMEK(const Canvas& canvas, BlockPlace place, SenderBlock block = {});

}  // namespace selvane
