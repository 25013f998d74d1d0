#pragma once

#include "platform/text.h"

// In stored names, captions and templates "#" stands for a line break.
namespace selvane {

/// Every "#" becomes CR LF.
inline Text PODZIELHASHEMNALINIE(const Text& text) {
    return text.replaced("#", "\r\n");
}

/// Every "#" becomes a blank, and the whole is trimmed.
inline Text onOneLine(const Text& text) {
    return text.replaced("#", " ").trimmed();
}

}  // namespace selvane
