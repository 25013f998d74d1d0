#pragma once

#include <string_view>

#include "platform/text.h"

namespace selvane::standin {

/// What goes into a file or a header: the text with a blank for each control character but those that are `kept`.
Text withoutControls(const Text& text, std::string_view kept = {});

/// Trimmed, and unable to end a line or to start another.
inline Text oneLine(const Text& text) {
    return withoutControls(text).trimmed();
}

/// Any text made into a file name without its extension: short, visible, never empty, and naming no folder.
Text fileStem(const Text& name);

}  // namespace selvane::standin
