#pragma once

#include <optional>

#include "host/objects/pen.h"
#include "host/objects/table/columns.h"

namespace selvane::standin {

struct TableCell {
    Text text;
    std::optional<double> value;
    bool spanning = false;
};

/// The cells of one item, by the column that takes them.
class TableRow {
public:
    /// With room for a cell in each of so many columns.
    explicit TableRow(std::size_t columns) { cells_.reserve(columns); }

    const TableCell& operator[](ColumnId id) const;
    void set(ColumnId id, TableCell cell);

private:
    std::vector<TableCell> cells_;
};

/// One item, broken into lines for one width and text height. It keeps neither the pen that measured it nor the
/// row, and so may be drawn later by the pen of the moment.
class RowLayout {
public:
    RowLayout(const Pen& pen, const TableColumns& columns, const TableRow& row, Span span, double textHeight);

    double height() const { return linesHigh(bandLines_ > 0 ? linesWithBand() : linesOf(0, boxes_.size())); }
    void draw(const Pen& pen, double top) const;

private:
    struct Content {
        Lines lines;
        Align align = Align::Left;
    };

    /// The room of one column, or of several that a sentence runs over.
    struct Box {
        const Column* column = nullptr;
        Span span;
        Content upper;
        std::optional<Content> lower;
    };

    /// What the lines are made of.
    struct Source {
        const Pen& pen;
        const TableRow& row;
    };

    void makeBoxes(const Source& source, Span span);
    Content content(const Source& source, ColumnId id, Span span) const;
    void runNameAsBand(const Source& source);
    std::size_t endOfBand(std::size_t name) const;

    bool underBand(std::size_t box) const { return bandLines_ > 0 && box > name_ && box < bandEnd_; }
    std::size_t upperLines() const;
    std::size_t linesOf(std::size_t firstBox, std::size_t endBox) const;
    std::size_t linesWithBand() const;
    double linesHigh(std::size_t lines) const { return textHeight_ * static_cast<double>(lines); }
    void drawLines(const Pen& pen, const Rect& room, const Content& content) const;
    void drawBox(const Pen& pen, const Box& box, const Rect& room) const;

    const TableColumns& columns_;
    Span span_;
    double textHeight_;
    std::vector<Box> boxes_;
    std::size_t name_ = 0;       // the box whose text runs as a band,
    std::size_t bandEnd_ = 0;    // the first box past the band,
    std::size_t bandLines_ = 0;  // and its lines; 0 without a band
};

}  // namespace selvane::standin
