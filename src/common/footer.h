#pragma once

#include "layout/canvas.h"

namespace selvane {

/// Prints a free text as a block and returns its height. `box` is that of the first line, {x, y - height, width,
/// height}; a step of 0 is the box's height.
///
/// Every control character ends a line and CR also takes one back, so CR LF is a single break. A break at the end adds
/// a line, an empty text takes one, and "#" is an ordinary character. While `DrukarkaPisz` is off nothing is printed
/// and the height is one step.
double DRUKUJSTOPKA(const Canvas& canvas, TextBox box, const Text& text, Wrapping wrapping = {});

/// The same height, without printing.
double DRUKUJSTOPKAW(const Canvas& canvas, TextBox box, const Text& text, Wrapping wrapping = {});

}  // namespace selvane
