#include "host/printer/document.h"

namespace selvane::standin::lumbrant {
namespace {

bool isBlank(const Sheet& sheet) {
    return sheet.texts.empty() && sheet.lines.empty() && sheet.boxes.empty() && sheet.images.empty();
}

/// Keeps the storage for the next sheet.
void wipe(Sheet& sheet) {
    sheet.texts.clear();
    sheet.lines.clear();
    sheet.boxes.clear();
    sheet.images.clear();
}

}  // namespace

Document::Document(Output& output, Text name, Delivery delivery, bool split)
    : output_(output), name_(std::move(name)), delivery_(delivery), split_(split) {}

void Document::turnSheet(int pageNumber, Size size) {
    handOverSheet();
    sheet_.pageNumber = pageNumber;
    sheet_.size = size;
    ruleMark.reset();
}

void Document::add(TextItem&& text) {
    if (!belongsToOtherSheet(text.paper)) sheet_.texts.push_back(std::move(text));
}

void Document::add(const LineItem& line) {
    if (!belongsToOtherSheet(Rect::between(line.paper.from, line.paper.to))) sheet_.lines.push_back(line);
}

void Document::add(const BoxItem& box) {
    if (!belongsToOtherSheet(box.paper)) sheet_.boxes.push_back(box);
}

void Document::add(ImageItem&& image) {
    if (!belongsToOtherSheet(image.paper)) sheet_.images.push_back(std::move(image));
}

void Document::finish() {
    handOverSheet();
    if (file_) file_->finish();
}

SENDMAILREZULTATWYSYLKI Document::send(const MailMessage& message, const MessageLabel& label) {
    handOverSheet();
    // Without sheets too, so that the mail side counts the message that did not go.
    if (!mail_) mail_ = output_.openMail(name_);
    return mail_->send(message, label);
}

// Printouts draw some things on both sheets of a split page, and leave it to the paper's edge to hide one of them.
// Anything else that misses the paper is a fault of the layout, and stays in the sheet for a dump to show.
bool Document::belongsToOtherSheet(const Rect& paper) const {
    return split_ && (paper.right < 0 || paper.left > sheet_.size.width);
}

void Document::handOverSheet() {
    if (isBlank(sheet_)) return;
    if (delivery_ == Delivery::Mail) {
        if (!mail_) mail_ = output_.openMail(name_);
        mail_->add(sheet_);
    } else {
        const Destination destination = delivery_ == Delivery::PdfFile ? Destination::PdfFile : Destination::Printer;
        if (!file_) file_ = output_.open(name_, destination);
        file_->add(sheet_);
    }
    wipe(sheet_);
}

}  // namespace selvane::standin::lumbrant
