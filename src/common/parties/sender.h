#pragma once

#include "common/parties/block.h"

namespace selvane {

struct SenderBlock {
    bool wrapName = false;  ///< The name breaks at each "#" and at the block's width; otherwise it takes one line.
    bool logo = false;      ///< The company's logo is drawn between x 30 and the block.
};

/// The own company as the sender of an envelope: name and address, without a frame. Returns the y below them.
double DRUKUJFIRMEK(const Canvas& canvas, BlockPlace place, SenderBlock block = {});

}  // namespace selvane
