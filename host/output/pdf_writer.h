#pragma once

#include <string>
#include <vector>

#include "host/output/pdf_content.h"
#include "host/output/pdf_images.h"

namespace selvane::standin {

/// Makes a PDF piece by piece: a sheet's images, content and page when it is added, and the fonts' subsets, the
/// page tree and the table of objects at the end. The pieces, one after another, are the file, and the same job
/// makes the same bytes: nothing in it depends on the time or on chance.
class PdfWriter {
public:
    PdfWriter(Fonts& fonts, const Text& title);
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    [[nodiscard]] std::string add(const Sheet& sheet);
    [[nodiscard]] std::string finish();

private:
    void writePage(const Sheet& sheet, int contents);
    void writeEnd();
    std::string takePiece();

    Text title_;
    pdf::Objects objects_;
    pdf::FontSet fonts_;
    pdf::ImageSet images_;
    pdf::SheetContent content_;
    std::vector<int> pages_;  ///< A number for each page: the page tree lists them at the end.
    std::vector<int> shown_;  ///< The image objects of the sheet being added.
    std::string piece_;
};

}  // namespace selvane::standin
