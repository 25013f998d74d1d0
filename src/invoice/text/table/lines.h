#pragma once

#include <vector>

#include "platform/host.h"

// Blocks of fixed-width text, and the few ways in which they are put together.
namespace selvane::textmode {

using Lines = std::vector<Text>;

inline int heightOf(const Lines& lines) {
    return static_cast<int>(lines.size());
}
inline int widthOf(const Text& text) {
    return static_cast<int>(text.size());
}

/// A negative count gives nothing.
Text blanks(int count);
Text repeated(const Text& character, int count);

void append(Lines& lines, const Lines& more);

/// `IGLOWATEKST`: at least one line, each exactly `width` long.
Lines wrapped(Host& host, const Text& text, int width, Align align = Align::Left);

/// Puts blank lines on top, so that the block ends on line `height`.
Lines lowered(Lines lines, int height, int width);

/// Blocks of even width next to each other, starting on the same line, with `separator` before, between and after.
Lines sideBySide(const std::vector<Lines>& blocks, const Text& separator = {});

/// "+---+-----+"
Text rule(const std::vector<int>& widths);

}  // namespace selvane::textmode
