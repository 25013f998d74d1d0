#include "host/output/pdf_writer.h"

#include <cairo-pdf.h>

#include <utility>

#include "host/output/safe_text.h"

namespace selvane::standin {
namespace {

constexpr double pointsPerInch = 72;

double points(double paperUnits) {
    return paperUnits * pointsPerInch / paperUnitsPerInch;
}

}  // namespace

PdfWriter::PdfWriter(Fonts& fonts, const Text& title)
    : painter_(fonts), surface_(cairo_pdf_surface_create_for_stream(appendToString, &piece_, 1, 1)) {
    cairo_pdf_surface_set_metadata(surface_.get(), CAIRO_PDF_METADATA_TITLE, oneLine(title).utf8().c_str());
    cairo_pdf_surface_set_metadata(surface_.get(), CAIRO_PDF_METADATA_CREATOR, "Selvane");
}

std::string PdfWriter::add(const Sheet& sheet) {
    cairo_pdf_surface_set_size(surface_.get(), points(sheet.size.width), points(sheet.size.height));
    painter_.paint(sheet, surface_.get(), pointsPerInch);
    cairo_surface_show_page(surface_.get());
    return takePiece();
}

std::string PdfWriter::finish() {
    cairo_surface_finish(surface_.get());
    return takePiece();
}

std::string PdfWriter::takePiece() {
    checkCairo(cairo_surface_status(surface_.get()), "make the PDF");
    return std::exchange(piece_, {});
}

}  // namespace selvane::standin
