#pragma once

#include "layout/grid.h"

namespace selvane::fixedassets {

/// The column that describes an asset: its name over lettered lines, each wrapped. It decides the height of a row.
struct DescriptionColumn {
    double from = 0;
    double to = 0;
    /// The caption explains the letters in two columns: where the second starts, and how wide each is.
    double secondKeyX = 0;
    double keyWidth = 0;

    Column column() const { return {.from = from, .to = to}; }
    /// Equally high on both sheets of a split page.
    Cell cell(const Canvas& canvas, const Record& asset) const;
    /// Its two grey boxes in the band of captions. It leaves y alone.
    void printCaption(const Page& page) const;
};

}  // namespace selvane::fixedassets
