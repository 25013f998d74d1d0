#pragma once

#include <string>

#include "host/output/painter.h"

namespace selvane::standin {

/// Makes a PDF piece by piece: a sheet's content when it is added, and the fonts' subsets at the end.
/// The pieces, one after another, are the file.
class PdfWriter {
public:
    PdfWriter(Fonts& fonts, const Text& title);
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    [[nodiscard]] std::string add(const Sheet& sheet);
    [[nodiscard]] std::string finish();

private:
    std::string takePiece();

    Painter painter_;
    std::string piece_;  ///< Declared before the surface, which still writes while it is destroyed.
    CairoSurface surface_;
};

}  // namespace selvane::standin
