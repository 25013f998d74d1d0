#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/output/deflate_worker.h"
#include "host/output/pdf_content.h"
#include "host/output/pdf_images.h"
#include "platform/runtime.h"

namespace selvane::standin {

/// Makes a PDF piece by piece: a sheet's images, content and page when the next sheet is added or the document is
/// finished, and the fonts' subsets, the page tree and the table of objects at the end. From the second sheet on,
/// where the machine has more than one processor, each sheet's content is deflated on a thread of its own while the
/// next sheet is drawn. The pieces, one after another, are the file, and the same job makes the same bytes: nothing
/// in it depends on chance, nor on the threads, nor on the time but through the date it is given.
class PdfWriter {
public:
    /// `created` is a date as `pdfDate` writes it, or empty for none.
    PdfWriter(Fonts& fonts, const Text& title, std::string created = {});
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    /// What may be written so far: up to the sheet before this one.
    [[nodiscard]] std::string add(const Sheet& sheet);
    /// Hands the rest of the file to `write` in pieces, so that the table of a long document is never held whole.
    void finish(const pdf::Objects::Write& write);

private:
    /// A page whose numbers are taken and whose objects wait to be written.
    struct Page {
        std::vector<std::shared_ptr<const Bitmap>> images;  ///< Those shown for the first time.
        std::string operators;
        std::string deflated;
        bool deflating = false;  ///< On the worker.
        int parent = 0;
        int contents = 0;
        int number = 0;
        std::string dictionary;
    };

    /// A group of pages below the page tree's root.
    struct Group {
        int number = 0;
        std::vector<int> pages;
    };

    static constexpr std::size_t pagesAtTheTop = 256;
    static constexpr std::size_t pagesInAGroup = 256;

    Page pageOf(const Sheet& sheet);
    void numberImages(const Sheet& sheet, Page& page);
    std::string dictionaryOf(const Page& page, Size size) const;
    void writeWaitingPage();
    void writePage(Page& page);
    void deflate(Page& page);
    void addToTree(int page, int parent);
    int parentOfNext();
    void writeGroup();
    void appendReferences(const std::vector<int>& objects);
    void writeEnd(const pdf::Objects::Write& write);
    void writePageTree();
    int writeInfo();
    std::string takePiece();

    Text title_;
    std::string created_;
    pdf::Objects objects_;
    pdf::FontSet fonts_;
    pdf::ImageSet images_;
    pdf::SheetContent content_;
    std::size_t added_ = 0;
    std::vector<int> top_;    ///< What the root of the page tree lists: the first pages, then the groups.
    Group group_;             ///< The pages written of the last group, until it is full.
    int nextGroup_ = 0;       ///< The group of the pages added last, which may not be written yet.
    std::vector<int> shown_;  ///< The image objects of the sheet being added.
    std::string piece_;
    std::optional<Page> waiting_;
    /// Started at the second sheet; it goes before the page that it may be deflating.
    std::unique_ptr<pdf::DeflateWorker> worker_;
    bool alone_ = false;  ///< No thread to be had, or one processor: each sheet is deflated in turn.
};

/// The clock's present moment as a PDF writes a date: "D:20260331120000". The clock's time is local, and so is this.
std::string pdfDate(Clock& clock);

}  // namespace selvane::standin
