#include "host/output/pdf_writer.h"

#include <system_error>

#include "host/delivery/safe_text.h"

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

void appendMediaBox(std::string& out, Size size) {
    out += " /MediaBox [0 0 ";
    pdf::appendNumber(out, size.width * pointsPerPaperUnit, 3);
    out += ' ';
    pdf::appendNumber(out, size.height * pointsPerPaperUnit, 3);
    out += "] ";
}

void appendTitle(std::string& out, const Text& title) {
    out += " /Title ";
    pdf::appendTextString(out, unicodeOf(title));
}

}  // namespace

PdfWriter::PdfWriter(Fonts& fonts, const Text& title, std::string created)
    : title_(oneLine(title)), created_(std::move(created)), fonts_(fonts), content_(fonts_) {
    // The second line's bytes above 127 tell programs that move files that this one is binary.
    piece_ = "%PDF-1.7\n%\xC2\xB5\xC3\xB3\n";
}

std::string PdfWriter::add(const Sheet& sheet) {
    images_.forgetUnused();
    Page page = pageOf(sheet);
    writeWaitingPage();
    waiting_ = std::move(page);
    if (worker_) {
        worker_->start(waiting_->operators, waiting_->deflated);
        waiting_->deflating = true;
    }
    return takePiece();
}

/// The sheet drawn, and the numbers of its objects taken.
PdfWriter::Page PdfWriter::pageOf(const Sheet& sheet) {
    Page page;
    numberImages(sheet, page);
    content_.draw(sheet, shown_, objects_);
    page.parent = parentOfNext();
    page.contents = objects_.reserve();
    page.number = objects_.reserve();
    page.dictionary = dictionaryOf(page, sheet.size);
    page.operators = content_.operators();
    return page;
}

/// The object of each image of the sheet, or 0 for one that shows nothing; those shown for the first time are the
/// page's to write.
void PdfWriter::numberImages(const Sheet& sheet, Page& page) {
    shown_.clear();
    for (const ImageItem& image : sheet.images) {
        shown_.push_back(showsSomething(image) ? images_.numberOf(image.bitmap, objects_, page.images) : 0);
    }
}

std::string PdfWriter::dictionaryOf(const Page& page, Size size) const {
    std::string dictionary = "<< /Type /Page /Parent ";
    pdf::appendInteger(dictionary, page.parent);
    dictionary += " 0 R";
    appendMediaBox(dictionary, size);
    content_.appendResources(dictionary);
    dictionary += " /Contents ";
    pdf::appendInteger(dictionary, page.contents);
    return dictionary + " 0 R >>";
}

/// The page added before is written once the next one comes, while the worker deflates the next; the worker is
/// started then, as a document of one page has no use for it.
void PdfWriter::writeWaitingPage() {
    if (!waiting_) return;
    writePage(*waiting_);
    waiting_.reset();
    if (worker_ || alone_) return;
    try {
        if (pdf::DeflateWorker::processors() > 1)
            worker_ = std::make_unique<pdf::DeflateWorker>(pdf::Deflater::contentLevel);
    } catch (const std::system_error&) {
    }
    alone_ = !worker_;
}

/// The page's objects as the sheet was added: its new images, its content and the page itself.
void PdfWriter::writePage(Page& page) {
    deflate(page);
    for (const auto& image : page.images) images_.write(image, piece_, objects_);
    objects_.deflatedStream(piece_, page.contents, page.deflated);
    objects_.begin(piece_, page.number);
    piece_ += page.dictionary;
    objects_.end(piece_);
    addToTree(page.number, page.parent);
}

void PdfWriter::deflate(Page& page) {
    if (page.deflating) {
        worker_->wait();
        page.deflating = false;
    } else {
        objects_.deflater().deflate(page.operators, page.deflated);
    }
}

void PdfWriter::addToTree(int page, int parent) {
    if (parent == pdf::Objects::pageTree) {
        top_.push_back(page);
        return;
    }
    group_.number = parent;
    group_.pages.push_back(page);
    if (group_.pages.size() == pagesInAGroup) writeGroup();
}

/// The first pages are the tree's own; those after them come in groups, each of which is written when it is full,
/// so that a long document keeps the numbers of a few pages only, and its short pages' tree stays as it was.
int PdfWriter::parentOfNext() {
    const std::size_t page = added_++;
    if (page < pagesAtTheTop) return pdf::Objects::pageTree;
    if ((page - pagesAtTheTop) % pagesInAGroup == 0) nextGroup_ = objects_.reserve();
    return nextGroup_;
}

void PdfWriter::writeGroup() {
    objects_.begin(piece_, group_.number);
    piece_ += "<< /Type /Pages /Parent 1 0 R /Kids [";
    appendReferences(group_.pages);
    piece_ += "] /Count ";
    pdf::appendInteger(piece_, std::ssize(group_.pages));
    piece_ += " >>";
    objects_.end(piece_);
    top_.push_back(group_.number);
    group_.pages.clear();
}

void PdfWriter::appendReferences(const std::vector<int>& objects) {
    for (const int object : objects) {
        pdf::appendInteger(piece_, object);
        piece_ += " 0 R ";
    }
}

void PdfWriter::finish(const pdf::Objects::Write& write) {
    if (waiting_) writePage(*waiting_);
    waiting_.reset();
    worker_.reset();
    if (!group_.pages.empty()) writeGroup();
    fonts_.write(piece_, objects_);
    writeEnd(write);
}

void PdfWriter::writeEnd(const pdf::Objects::Write& write) {
    writePageTree();
    const int catalog = objects_.reserve();
    objects_.begin(piece_, catalog);
    piece_ += "<< /Type /Catalog /Pages 1 0 R >>";
    objects_.end(piece_);
    const int info = writeInfo();
    objects_.writeTable(piece_, catalog, info, write);
}

void PdfWriter::writePageTree() {
    objects_.begin(piece_, pdf::Objects::pageTree);
    piece_ += "<< /Type /Pages /Kids [";
    appendReferences(top_);
    piece_ += "] /Count ";
    pdf::appendInteger(piece_, static_cast<std::int64_t>(added_));
    piece_ += " >>";
    objects_.end(piece_);
}

int PdfWriter::writeInfo() {
    const int info = objects_.reserve();
    objects_.begin(piece_, info);
    piece_ += "<< /Creator (Selvane) /Producer (Selvane)";
    if (!title_.empty()) appendTitle(piece_, title_);
    if (!created_.empty()) piece_ += " /CreationDate (" + created_ + ')';
    piece_ += " >>";
    objects_.end(piece_);
    return info;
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
    objects_.handOut(piece_.size());
    std::string piece = piece_;
    piece_.clear();
    return piece;
}

}  // namespace selvane::standin
