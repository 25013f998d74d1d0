#pragma once

#include "layout/page.h"

// The head of a table in the manner of the tax book: a band of captions, some of them under a common one, then the
// units, then the numbers of the columns.
namespace selvane::taxbook {

/// Where a page of the book is divided between two sheets.
inline constexpr double splitX = 1450;

/// Whether the present sheet shows the column that starts at x.
inline bool showsColumn(const Page& page, double x) {
    return x < splitX ? showsLeft(page.part) : showsRight(page.part);
}

/// The text height that the user has chosen for the book.
double scaledTextHeight(Host& host);

/// Depths are counted in `unit`s from the top of the head down to a lower edge.
struct HeadBands {
    double textHeight = 0;
    double unit = 1;
    double lineStep = 0;
    double groups = 0;
    double captions = 0;
    double units = 0;
    double numbers = 0;
    double textOverhang = 0;  ///< Of the units and the numbers, below their cells.
    double gapAfter = 0;

    /// The bands that grow with the text.
    static HeadBands scaled(double textHeight);

    /// `top` is that of the whole head.
    void printUnitsCell(const Canvas& canvas, double x, double width, double top, const Text& text = "zł,gr") const;
    void printNumberCell(const Canvas& canvas, double x, double width, double top, const Text& number) const;
};

struct Caption {
    double depth = 0;  ///< Of the first line.
    std::vector<Text> lines;
    std::optional<double> lineStep;  ///< By default that of the bands.
};

/// What a column has in the band of units.
enum class Units {
    None,  ///< The caption's cell reaches down to the numbers.
    Blank,
    Money,
    MoneyWithinCaption,
};

struct HeadColumn {
    int number = 0;  ///< Neighbours with the same number share one cell for it; 0 leaves the cell empty.
    double from = 0;
    double to = 0;
    Caption caption;
    Units units = Units::None;
};

/// A caption over several columns. One that crosses the split is repeated on both sheets.
struct HeadGroup {
    double from = 0;
    double to = 0;
    Caption caption;
};

struct ColumnHead {
    HeadBands bands;
    std::vector<HeadGroup> groups;
    std::vector<HeadColumn> columns;

    /// What the present sheet shows of the head. Lowers y.
    void print(Page& page) const;
    /// The edges of the columns that the present sheet shows.
    std::vector<double> edges(const Page& page) const;

    /// For scaled bands: the revenue, purchase and expense columns 7 to 15 from x on, all equally wide.
    void addAmountColumns(double x, double width, const Caption& wages);
};

}  // namespace selvane::taxbook
