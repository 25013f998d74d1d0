#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "host/delivery/file_names.h"
#include "host/delivery/pending_file.h"
#include "host/delivery/receipts.h"
#include "host/fonts/fonts.h"
#include "host/page/output.h"

namespace selvane::standin {

/// The documents of one run as files in one folder. A name is claimed only when its document is finished.
class FileSinks {
public:
    FileSinks(std::filesystem::path folder, Fonts& fonts, Receipts& receipts)
        : folder_(std::move(folder)), fonts_(fonts), receipts_(receipts) {}

    /// The PDFs opened from now on carry the clock's date.
    void dateBy(Clock& clock) { clock_ = &clock; }

    /// "NAME.pdf"
    std::unique_ptr<DocumentSink> pdf(const Text& name);
    /// "NAME.png/NAME-001.png", "NAME.png/NAME-002.png", and so on: a folder that replaces the earlier one whole.
    std::unique_ptr<DocumentSink> png(const Text& name);
    /// "NAME.dump"
    std::unique_ptr<DocumentSink> dump(const Text& name);
    /// "NAME.txt"
    void text(const Text& name, std::string_view utf8);

private:
    class SingleFile;
    class PdfSink;
    class PngSink;
    class DumpSink;

    const std::filesystem::path& pendingFolder();

    std::filesystem::path folder_;
    Fonts& fonts_;
    Receipts& receipts_;
    FileNames names_;
    Clock* clock_ = nullptr;
    SweptFolders swept_;
};

}  // namespace selvane::standin
