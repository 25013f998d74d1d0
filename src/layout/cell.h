#pragma once

#include "layout/page.h"

namespace selvane {

/// What a row shows in one column of a `Grid`. An empty text draws nothing.
struct Cell {
    Cell() = default;
    Cell(Text shown, double summed = 0) : text(std::move(shown)), amount(summed) {}
    Cell(const char* shown) : text(shown) {}

    Text text;
    /// What the row adds to the column's sum, whatever the text says.
    double amount = 0;
    std::optional<Align> align;  ///< Overrides the column's.
    /// Takes the text's place for a cell of several parts. It gets the box of the cell's first line.
    std::function<void(const Canvas&, TextBox)> draw;
    double height = 0;  ///< What `draw` needs.
};

Cell drawnCell(double height, std::function<void(const Canvas&, TextBox)> draw);

/// `ZLOTY` of an amount that also goes into the column's sum.
Cell money(Host& host, double amount);
/// The same, left empty for 0 when the user wants zeros hidden.
Cell moneyOrBlank(Host& host, double amount);
Text amountOrBlank(Host& host, double amount);

/// A row's number, centred or right-aligned as the user has chosen.
Cell rowNumber(Host& host, int number);
Align rowNumberAlign(Host& host);

}  // namespace selvane
