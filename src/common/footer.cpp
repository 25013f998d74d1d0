/*
 * Cuts a free text at its control characters and places the pieces one below another, adding up
 * their heights. Printing and measuring share one walk and differ only in the `Canvas` method
 * handed to it, so both break the text at the same places.
 */
#include "common/footer.h"

namespace selvane {
namespace {

/// Prints or measures one piece of the text, and gives its height.
using PlacePiece = double (Canvas::*)(TextBox, const Text&, Wrapping) const;

double walk(const Canvas& canvas, TextBox box, const Text& text, Wrapping wrapping, PlacePiece place) {
    if (!canvas.host()[DrukarkaPisz]) return wrapping.step == 0 ? box.height : wrapping.step;

    double height = 0;
    const auto placeNext = [&](const Text& piece) {
        height += (canvas.*place)({box.x, box.y - height, box.width, box.height}, piece, wrapping);
    };
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto code = static_cast<unsigned char>(text.bytes()[at]);
        if (code >= ' ') continue;
        placeNext(text.mid(start, at - start));
        // With a height of 40, "A\r\nB" adds 40 for A, loses it at CR and regains it for the empty
        // piece before LF, so B stands 40 below A.
        if (code == '\r') height -= box.height;
        start = at + 1;
    }
    placeNext(text.mid(start));
    return height;
}

}  // namespace

double DRUKUJSTOPKA(const Canvas& canvas, TextBox box, const Text& text, Wrapping wrapping) {
    return walk(canvas, box, text, wrapping, &Canvas::wrapped);
}

double DRUKUJSTOPKAW(const Canvas& canvas, TextBox box, const Text& text, Wrapping wrapping) {
    return walk(canvas, box, text, wrapping, &Canvas::wrappedHeight);
}

}  // namespace selvane
