/*
 * Builds one-text sheets from a few values and sends sheets through an output in the order a sink
 * needs: open, add, finish.
 */
#pragma once

#include <vector>

#include "host/output/file_output.h"

// Hand-made sheets. Their print field is the paper itself.
namespace selvane::test {

// The start is the lower left corner and the baseline: {200, 1000} gives a box from 200 to 1200
// across and 1000 to 1050 upwards.
inline standin::TextItem textAt(Point start, const Text& text, standin::Face face = standin::Face::Regular) {
    const standin::Rect box{start.x, start.y, start.x + 1000, start.y + 50};
    return {.text = text, .field = box, .paper = box, .baseline = start.y, .fontSize = 50, .face = face};
}

inline standin::Sheet sheetSaying(const Text& text, Size size = {2100, 2970}) {
    return {.size = size, .pageNumber = 1, .texts = {textAt({200, 1000}, text)}};
}

inline void print(standin::Output& output, const Text& name, const std::vector<standin::Sheet>& sheets,
                  standin::Destination destination = standin::Destination::Printer) {
    const auto sink = output.open(name, destination);
    for (const auto& sheet : sheets) sink->add(sheet);
    // Needed even for a single sheet: CapturedDocument, for one, hands over nothing before it.
    sink->finish();
}

}  // namespace selvane::test
