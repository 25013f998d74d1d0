/*
 * Builds and joins blocks of fixed-width text; the joining relies on all lines of a block being
 * equally wide.
 */
#include "invoice/text/table/lines.h"

#include <algorithm>

namespace selvane::textmode {

Text blanks(int count) {
    return repeated(" ", count);
}

Text repeated(const Text& character, int count) {
    // A negative count is cut to 0 before the cast, which would otherwise make it enormous.
    return character.repeated(static_cast<std::size_t>(std::max(count, 0)));
}

void append(Lines& lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

Lines wrapped(Host& host, const Text& text, int width, Align align) {
    return host.characterPrinter.IGLOWATEKST(text, std::max(width, 1), align);
}

Lines lowered(Lines lines, int height, int width) {
    // A block that is already high enough is returned unchanged.
    lines.insert(lines.begin(), std::max(height - heightOf(lines), 0), blanks(width));
    return lines;
}

Lines sideBySide(const std::vector<Lines>& blocks, const Text& separator) {
    std::size_t height = 0;
    for (const Lines& block : blocks) height = std::max(height, block.size());

    Lines lines(height, separator);
    for (const Lines& block : blocks) {
        // The first line sets the filler's width, so what stands to the right of a shorter block
        // keeps its column; an empty block takes no width.
        const Text filler = blanks(block.empty() ? 0 : widthOf(block.front()));
        for (std::size_t i = 0; i < height; ++i) lines[i] += (i < block.size() ? block[i] : filler) + separator;
    }
    return lines;
}

Text rule(const std::vector<int>& widths) {
    Text line = "+";
    for (const int width : widths) line += repeated("-", width) + "+";
    return line;
}

}  // namespace selvane::textmode
