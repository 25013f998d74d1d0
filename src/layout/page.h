#pragma once

#include <functional>

#include "layout/canvas.h"

namespace selvane {

class Page;

/// Something drawn at the page's y, which it lowers by what it takes.
using Draw = std::function<void(Page&)>;

/// The page being filled: a canvas, the cursor on it, and the way to the next page.
class Page : public Canvas {
public:
    /// The first page of a pass: number `DrukarkaPoczatkowa`, y at the top of the field.
    explicit Page(Host& host);
    /// A page of the host's own run, for the blocks that it calls with a surface and a y.
    Page(const Canvas& canvas, double top, int pageNumber = 1, SheetPart sheetPart = SheetPart::Whole);

    /// The top of what is printed next.
    double y = 0;
    int number = 1;
    /// What the sheet now being drawn shows of the page.
    SheetPart part = SheetPart::Whole;
    /// The room kept free at the foot of this page; every room test adds it.
    double reserve = 0;
    /// The pass only counts the pages: a list places its rows, with all that decides where a page ends, but does not
    /// draw them, since a counting pass shows nothing.
    bool counting = false;

    /// The box of a line that hangs from y.
    TextBox lineBox(double x, double width, double height) const { return {x, y - height, width, height}; }
    /// Prints a line that hangs from y, and lowers y by its height.
    void printLine(double x, double width, double height, const Text& line, TextStyle style = {});

    /// A page is fresh until something is placed under its head. Both room tests pass on a fresh page,
    /// so whatever is too tall for any page is still printed.
    bool fresh() const { return fresh_; }
    void markUsed() { fresh_ = false; }
    void markFresh() { fresh_ = true; }
    bool isAbove(double threshold) const { return fresh_ || y > threshold + reserve; }
    bool hasRoomFor(double height) const { return fresh_ || y >= height + reserve; }

    /// How far `draw` would lower y. It runs with `DrukarkaPisz` off, so it must do nothing but draw.
    double heightOf(const Draw& draw) const;

    /// Breaks the page. The new one is fresh, without a reserve, and has the next number or the one given.
    void next() { startPage(number + 1); }
    void startPage(int pageNumber);

    /// For a run that the printer library drives: what takes the place of the two calls of a page break.
    void breakPagesWith(std::function<void()> pageBreak) { pageBreak_ = std::move(pageBreak); }

    /// Makes every page take two sheets, the right one at the given `DrukarkaX`.
    void splitAt(double rightSheetOffset) { rightSheetOffset_ = rightSheetOffset; }
    bool isSplit() const { return rightSheetOffset_.has_value(); }
    /// Runs `drawSheet` from the top of the page: once, or for the right sheet and then for the left one.
    void forEachSheet(const Draw& drawSheet);

private:
    bool fresh_ = true;
    std::optional<double> rightSheetOffset_;
    std::function<void()> pageBreak_;
};

}  // namespace selvane
