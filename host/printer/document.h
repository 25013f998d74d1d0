#pragma once

#include <memory>

#include "host/page/output.h"

namespace selvane::standin::lumbrant {

enum class Delivery { None, Printer, PdfFile, Mail };

/// One open document. It holds the sheet being drawn and nothing else: a finished sheet goes straight to the output.
/// Destroyed before `finish` or `send`, it leaves nothing behind.
class Document {
public:
    Document(Output& output, Text name, Delivery delivery, bool split);

    const Text& name() const { return name_; }
    Delivery delivery() const { return delivery_; }

    /// Hands over the sheet, if anything is drawn on it, and begins the next.
    void turnSheet(int pageNumber, Size size);
    const Sheet& sheet() const { return sheet_; }

    void add(TextItem&& text);
    void add(const LineItem& line);
    void add(const BoxItem& box);
    void add(ImageItem&& image);

    void finish();
    /// A document without sheets is not sent, and fails.
    SENDMAILREZULTATWYSYLKI send(const MailMessage& message, const MessageLabel& label);

    /// The top of the column rules on this sheet.
    std::optional<double> ruleMark;

private:
    bool belongsToOtherSheet(const Rect& paper) const;
    void handOverSheet();

    Output& output_;
    Text name_;
    Delivery delivery_;
    bool split_;
    Sheet sheet_;
    std::unique_ptr<DocumentSink> file_;
    std::unique_ptr<MailSink> mail_;
};

}  // namespace selvane::standin::lumbrant
