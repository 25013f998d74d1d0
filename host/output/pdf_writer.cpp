#include "host/output/pdf_writer.h"

#include "host/output/safe_text.h"

namespace selvane::standin {
namespace {

constexpr double pointsPerPaperUnit = 72.0 / 254;

bool showsSomething(const ImageItem& image) {
    return image.bitmap && !image.bitmap->empty() && image.paper.width() > 0 && image.paper.height() > 0;
}

std::u32string unicodeOf(const Text& text) {
    std::u32string characters;
    for (const char byte : text.bytes()) characters += codePoint(byte);
    return characters;
}

}  // namespace

PdfWriter::PdfWriter(Fonts& fonts, const Text& title, std::string created)
    : title_(oneLine(title)), created_(std::move(created)), fonts_(fonts), content_(fonts_) {
    // The second line's bytes above 127 tell programs that move files that this one is binary.
    piece_ = "%PDF-1.7\n%\xC2\xB5\xC3\xB3\n";
}

std::string PdfWriter::add(const Sheet& sheet) {
    images_.forgetUnused();
    shown_.clear();
    for (const ImageItem& image : sheet.images) {
        shown_.push_back(showsSomething(image) ? images_.objectOf(image.bitmap, piece_, objects_) : 0);
    }
    content_.draw(sheet, shown_, objects_);
    const int contents = objects_.reserve();
    objects_.stream(piece_, contents, content_.operators());
    writePage(sheet, contents);
    return takePiece();
}

void PdfWriter::writePage(const Sheet& sheet, int contents) {
    const int page = objects_.reserve();
    objects_.begin(piece_, page);
    piece_ += "<< /Type /Page /Parent 1 0 R /MediaBox [0 0 ";
    pdf::appendNumber(piece_, sheet.size.width * pointsPerPaperUnit, 3);
    piece_ += ' ';
    pdf::appendNumber(piece_, sheet.size.height * pointsPerPaperUnit, 3);
    piece_ += "] ";
    content_.appendResources(piece_);
    piece_ += " /Contents ";
    pdf::appendInteger(piece_, contents);
    piece_ += " 0 R >>";
    objects_.end(piece_);
    pages_.push_back(page);
}

std::string PdfWriter::finish() {
    fonts_.write(piece_, objects_);
    writeEnd();
    return takePiece();
}

void PdfWriter::writeEnd() {
    objects_.begin(piece_, pdf::Objects::pageTree);
    piece_ += "<< /Type /Pages /Kids [";
    for (const int page : pages_) {
        pdf::appendInteger(piece_, page);
        piece_ += " 0 R ";
    }
    piece_ += "] /Count ";
    pdf::appendInteger(piece_, std::ssize(pages_));
    piece_ += " >>";
    objects_.end(piece_);

    const int catalog = objects_.reserve();
    objects_.begin(piece_, catalog);
    piece_ += "<< /Type /Catalog /Pages 1 0 R >>";
    objects_.end(piece_);

    const int info = objects_.reserve();
    objects_.begin(piece_, info);
    piece_ += "<< /Creator (Selvane) /Producer (Selvane)";
    if (!title_.empty()) {
        piece_ += " /Title ";
        pdf::appendTextString(piece_, unicodeOf(title_));
    }
    if (!created_.empty()) piece_ += " /CreationDate (" + created_ + ')';
    piece_ += " >>";
    objects_.end(piece_);
    objects_.appendTable(piece_, catalog, info);
}

std::string pdfDate(Clock& clock) {
    const Date today = clock.DATE();
    std::string date = "D:" + std::to_string(today.year() * 10'000 + today.month() * 100 + today.day());
    const Text time = clock.TIME();
    for (const char digit : time.bytes()) {
        if (digit != ':') date += digit;
    }
    return date;
}

/// The buffer keeps its room for the next sheet.
std::string PdfWriter::takePiece() {
    objects_.handOut(piece_);
    std::string piece = piece_;
    piece_.clear();
    return piece;
}

}  // namespace selvane::standin
