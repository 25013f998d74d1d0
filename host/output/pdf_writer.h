#pragma once

#include <string>
#include <vector>

#include "host/output/pdf_content.h"
#include "host/output/pdf_images.h"
#include "platform/runtime.h"

namespace selvane::standin {

/// Makes a PDF piece by piece: a sheet's images, content and page when it is added, and the fonts' subsets, the
/// page tree and the table of objects at the end. The pieces, one after another, are the file, and the same job
/// makes the same bytes: nothing in it depends on chance, nor on the time but through the date it is given.
class PdfWriter {
public:
    /// `created` is a date as `pdfDate` writes it, or empty for none.
    PdfWriter(Fonts& fonts, const Text& title, std::string created = {});
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    [[nodiscard]] std::string add(const Sheet& sheet);
    [[nodiscard]] std::string finish();

private:
    void writePage(const Sheet& sheet, int contents);
    void writeEnd();
    std::string takePiece();

    Text title_;
    std::string created_;
    pdf::Objects objects_;
    pdf::FontSet fonts_;
    pdf::ImageSet images_;
    pdf::SheetContent content_;
    std::vector<int> pages_;  ///< A number for each page: the page tree lists them at the end.
    std::vector<int> shown_;  ///< The image objects of the sheet being added.
    std::string piece_;
};

/// The clock's present moment as a PDF writes a date: "D:20260331120000". The clock's time is local, and so is this.
std::string pdfDate(Clock& clock);

}  // namespace selvane::standin
