#pragma once

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

// Positions are in units of the print field unless said otherwise. x grows to the right and y upwards from the
// field's lower-left corner, so a page is filled by lowering y. Fractions and negative values occur.
namespace selvane {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;
    friend bool operator==(Size, Size) = default;
};

/// Where a line of text goes: the lower-left corner of its box, the box's width (0: unlimited) and the font height.
struct TextBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

enum class Align {
    Left = 0,
    Right = 1,
    Centre = 2,
    Prose = 3,    ///< Free text: left-aligned, and in a table the column that wraps.
    Address = 4,  ///< As Prose, and "#" starts a new line.
};

enum class Orientation { Portrait = 1, Landscape = 2 };

/// What one sheet shows of a wide page.
enum class SheetPart { Left = 1, Right = 2, Whole = 9 };

constexpr bool showsLeft(SheetPart part) {
    return part != SheetPart::Right;
}
constexpr bool showsRight(SheetPart part) {
    return part != SheetPart::Left;
}

}  // namespace selvane

#pragma GCC visibility pop
