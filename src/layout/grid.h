#pragma once

#include "layout/cell.h"
#include "layout/row.h"

namespace selvane {

/// How a cell deals with a text that is too long for it.
enum class Fit {
    Condensed,  ///< One line, whole: `DRUKUJTEKST`.
    OneLine,    ///< One line of prose: `DRUKUJTEKSTA`.
    TwoLines,   ///< At most two lines, within the row's height: `DRUKUJTEKSTADWIE`.
    Wrapped,    ///< As many lines as it needs, and the row grows: `DRUKUJTEKSTACALE`.
};

/// How far a text's box stays from the edges of its column.
struct Inset {
    double left = 0;
    double right = 0;
};

struct Column {
    double from = 0;
    double to = 0;
    std::vector<Text> caption;  ///< Its lines.
    /// The lower edge of each caption line below the top of the band; by default the grid's.
    std::vector<double> captionDepths;
    std::optional<double> captionHeight;
    Align align = Align::Left;
    Fit fit = Fit::Condensed;
    std::optional<Inset> inset;
    std::optional<double> textHeight;
    bool summed = false;
    Text (Formats::*sumFormat)(double) = &Formats::ZLOTY;
};

struct CaptionBand {
    double height = 0;
    double textHeight = 0;
    /// The depths of a caption of one line, of two lines, and so on. Without them the lines are centred in the band.
    std::vector<std::vector<double>> depths;
};

/// A row of grey boxes: a label, and a sum under each summed column.
struct SumRow {
    double labelFrom = 0;
    double labelTo = 0;
    Inset labelInset{10, 10};
    Align labelAlign = Align::Left;
    std::optional<double> height;      ///< By default the grid's text height.
    std::optional<double> textHeight;  ///< By default the row's height.
    std::optional<Inset> amountInset;  ///< By default the column's.
    bool hideZeros = false;            ///< If the user wants zeros hidden.
};

/// The columns of a hand-ruled table, as data. Everything is drawn from the page's y, and of a split page only the
/// columns that the present sheet shows.
struct Grid {
    CaptionBand captions;
    double textHeight = 45;
    double lineStep = 0;   ///< Of cells with several lines; by default the text's height.
    double rowHeight = 0;  ///< The least; by default the text's height.
    Inset inset;
    /// Where a wide page is split: the columns from here on belong to the right sheet.
    std::optional<double> splitX;
    std::vector<Column> columns;

    /// The grey band of captions. Lowers y.
    void printCaptions(Page& page) const;
    /// A row with a cell for each column, as tall as its tallest cell. It refers to the grid, which must outlive it.
    Row row(const Canvas& canvas, std::vector<Cell> cells) const;
    /// Lowers y.
    void printSumRow(Page& page, const SumRow& layout, const Text& label, const ColumnAmounts& sums) const;

    /// A rule across the table, and the column rules from their mark, at y.
    void rule(const Page& page, Stroke stroke = Stroke::Thin) const;
    void endColumnRules(const Page& page) const;
    /// Thick rules above and below, a thin one under every row, and the column rules. It refers to the grid.
    Ruling ruling() const;

    bool shows(const Page& page, const Column& column) const;
    /// The box of a cell's first line, in a row whose top is `top`.
    TextBox cellBox(const Column& column, double top) const;
};

}  // namespace selvane
