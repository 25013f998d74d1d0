#pragma once

#include "invoice/text/table/lines.h"

namespace selvane::textmode {

/// The character printer's page within its margins, in characters and lines.
struct TextPaper {
    int width = 80;
    int height = 60;          ///< A negative height is endless.
    bool continuous = false;  ///< Rows, sums and remarks never wait for a new page.

    static TextPaper of(const Host& host);

    /// A till roll, on which nothing stands side by side.
    bool narrow() const { return width <= 42; }
    /// The whole part of a percentage of the width.
    int share(int percent) const { return width * percent / 100; }
};

/// The pages of a text printout. Everything goes onto the last one. A page is fresh until some content is placed
/// on it, and takes any block while it is, so that no block waits for ever.
class TextPages {
public:
    explicit TextPages(TextPaper paper) : paper_(paper) {}
    /// Goes on with pages that somebody else has begun.
    TextPages(TextPaper paper, std::vector<Lines> pages, bool fresh)
        : paper_(paper), pages_(std::move(pages)), fresh_(fresh) {}

    const TextPaper& paper() const { return paper_; }
    const std::vector<Lines>& pages() const { return pages_; }
    bool fresh() const { return fresh_; }
    /// The lines on the last page.
    int used() const { return pages_.empty() ? 0 : heightOf(pages_.back()); }

    void beginPage();
    /// Heads and captions, which leave the page fresh.
    void addHeading(const Lines& lines);
    /// Content, whether it fits or not.
    void place(const Lines& lines);

    /// The test of table rows, which may fill the page.
    bool takesRow(int height) const;
    /// The test of a table's end and of an order's title, which leave a line free. It goes by the page height alone,
    /// on continuous paper too.
    bool takesBlock(int height) const;
    bool full() const { return paper_.height >= 0 && used() >= paper_.height; }

    enum class Gap { None, BlankLine };
    /// Places sums, a remark or signatures at the right margin, whole or not at all. They leave a line free, and the
    /// gap is counted even when there is none.
    bool placeAtRight(const Lines& block, Gap gap);

private:
    TextPaper paper_;
    std::vector<Lines> pages_;
    bool fresh_ = false;
};

}  // namespace selvane::textmode
