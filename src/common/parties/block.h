#pragma once

#include "layout/canvas.h"

// What the callers of all party blocks have in common. A block shows no message and does not check the room left on
// the page; data that cannot be found read as empty, and the selected work area stays selected.
namespace selvane {

/// Where a party block goes.
struct BlockPlace {
    double x = 0;
    double y = 0;  ///< Of the block's top.
    double width = 0;
    double lineHeight = 50;  ///< Also the font height.
};

/// Whether a block passes its title and captions through `TXTTRANSLATE`. Values never are.
enum class Captions { Translated, AsGiven };

/// The title that leaves a framed block without its frame. An empty title gives a plain box, and any other stands in
/// the frame's top edge.
inline constexpr const char* noFrame = "br";

}  // namespace selvane
