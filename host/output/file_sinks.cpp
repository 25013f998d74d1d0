/*
 * Writes PDF, PNG, dump and text files that take their final names only on publishing. Output
 * first goes to pending files, begun at the first write or sheet; finish then claims a name,
 * publishes and adds the paths to the receipts. The sinks borrow fonts, names, clock and receipts
 * from the FileSinks that made them, so it must outlive them.
 */
#include "host/output/file_sinks.h"

#include <optional>

#include "host/delivery/pending_file.h"
#include "host/output/dump.h"
#include "host/output/pdf_writer.h"
#include "host/output/raster_module.h"

namespace selvane::standin {

/// A file that comes into being at its first write.
class FileSinks::SingleFile {
public:
    SingleFile(FileSinks& owner, Text name, Text extension)
        : owner_(owner), name_(std::move(name)), extension_(std::move(extension)) {}

    bool started() const { return file_.has_value(); }

    void write(std::string_view bytes) {
        if (!file_) file_.emplace(owner_.pendingFolder());
        file_->write(bytes);
    }

    void publish() {
        // The name is claimed at publishing, not at opening, so a document given up halfway uses
        // up none. Without a write this does nothing.
        if (file_) owner_.receipts_.written.push_back(file_->publish(owner_.names_.claim(name_, extension_)));
    }

private:
    FileSinks& owner_;
    Text name_;
    Text extension_;
    std::optional<PendingFile> file_;
};

class FileSinks::PdfSink : public DocumentSink {
public:
    PdfSink(FileSinks& owner, const Text& name)
        : file_(owner, name, ".pdf"), pdf_(owner.fonts_, name, owner.clock_ ? pdfDate(*owner.clock_) : "") {}

    void add(const Sheet& sheet) override { file_.write(pdf_.add(sheet)); }

    void finish() override {
        // The check must come before pdf_.finish, whose closing pieces go through file_.write and
        // would bring a file into being for a document without sheets.
        if (!file_.started()) return;
        pdf_.finish([this](std::string_view piece) { file_.write(piece); });
        file_.publish();
    }

private:
    SingleFile file_;
    PdfWriter pdf_;
};

class FileSinks::DumpSink : public DocumentSink {
public:
    DumpSink(FileSinks& owner, const Text& name) : file_(owner, name, ".dump") {}

    // Counting up before the dump numbers the sheets from 1.
    void add(const Sheet& sheet) override { file_.write(dumpSheet(sheet, ++sheets_)); }
    // No check is needed here, as publish passes over a file that was not started.
    void finish() override { file_.publish(); }

private:
    SingleFile file_;
    int sheets_ = 0;
};

class FileSinks::PngSink : public DocumentSink {
public:
    PngSink(FileSinks& owner, Text name)
        : owner_(owner),
          name_(std::move(name)),
          painter_(newPainter([&fonts = owner.fonts_](Face face) -> const FontFace& { return fonts.face(face); })) {}

    void add(const Sheet& sheet) override {
        // One PendingPages holds the pages of the whole document until finish.
        if (!pages_) pages_.emplace(owner_.pendingFolder());
        pages_->add(raster().pngOf(sheet, *painter_));
    }

    void finish() override {
        if (!pages_) return;
        // The stem is claimed once for the document, so its pages share it.
        for (auto& page : pages_->publish(owner_.names_.claimStem(name_, ".png"), ".png")) {
            owner_.receipts_.written.push_back(std::move(page));
        }
    }

private:
    FileSinks& owner_;
    Text name_;
    OwnedPainter painter_;
    std::optional<PendingPages> pages_;
};

/// The first file of the run clears away those that earlier runs, killed, could not remove.
const std::filesystem::path& FileSinks::pendingFolder() {
    // This runs for each new pending file, and swept_ carries the note that the sweep is done.
    sweepOnce(swept_, folder_);
    return folder_;
}

std::unique_ptr<DocumentSink> FileSinks::pdf(const Text& name) {
    return std::make_unique<PdfSink>(*this, name);
}

std::unique_ptr<DocumentSink> FileSinks::png(const Text& name) {
    return std::make_unique<PngSink>(*this, name);
}

std::unique_ptr<DocumentSink> FileSinks::dump(const Text& name) {
    return std::make_unique<DumpSink>(*this, name);
}

void FileSinks::text(const Text& name, std::string_view utf8) {
    SingleFile file(*this, name, ".txt");
    // Writing starts the file even when `utf8` is empty, so a file appears here in any case,
    // unlike with the sinks.
    file.write(utf8);
    file.publish();
}

}  // namespace selvane::standin
