#pragma once

#include "layout/grid.h"
#include "warehouse/documents/issue_note/issue_note.h"

namespace selvane::warehouse_documents {

/// The columns of an issue note under the present settings. They refer to the note.
class IssueColumns {
public:
    explicit IssueColumns(const IssueNote& note);
    IssueColumns(const IssueColumns&) = delete;
    IssueColumns& operator=(const IssueColumns&) = delete;

    const Grid& grid() const { return grid_; }
    std::vector<Cell> cells(const Line& line, int number) const;

    /// Where the name ends and the quantity begins.
    double quantityFrom() const { return (note_.vatPayer ? 1600 : 1500) - shift_; }
    double weightFrom() const { return 1900 - shift_; }
    double valueFrom() const { return 1600; }
    double valueTo() const { return note_.showsVat() ? 1800 : 1900; }

private:
    using CellOf = std::function<Cell(const Line&)>;

    /// From the last column's right edge.
    Column& add(double to, const Text& caption, Align align, CellOf cell);
    void addNames();
    void addQuantities();
    void addPrices();
    void addCode();

    const IssueNote& note_;
    Host& host_;
    double shift_;  ///< How far prices and weights push the quantity to the left.
    Grid grid_;
    std::vector<CellOf> cells_;
};

}  // namespace selvane::warehouse_documents
