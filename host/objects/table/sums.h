#pragma once

#include <map>
#include <set>

#include "host/objects/table/row.h"

namespace selvane::standin {

/// The sums of a table: this page's, and what was carried from the pages before.
class TableSums {
public:
    explicit TableSums(const TableColumns& columns) : columns_(columns) {}

    /// A table without a column marked `summed` sums those that are given values.
    void noteValue(ColumnId id) { givenValues_.insert(id.number); }

    void clear();
    void add(const TableRow& row);
    void carry();

    /// One row on a first page; three, together 2.4 texts high, on the others. 0 when nothing is summed.
    double height(double textHeight) const;
    void draw(Host& host, Span span, double top, double textHeight) const;

private:
    using Amounts = std::map<int, double>;  // by column number

    struct Line {
        Text label;
        Amounts amounts;
        double scale = 1;
        bool isTotal = false;
    };

    bool isSummed(ColumnId id) const;
    bool isSummed(const Column& column) const { return isSummed(column.upper) || isSummed(column.lower); }
    Amounts total() const;
    std::vector<Line> lines() const;
    int textLines() const;
    Lines amountTexts(Host& host, const Column& column, const Amounts& amounts) const;
    void drawLine(Host& host, const Line& line, Rect box, double textHeight) const;

    const TableColumns& columns_;
    std::set<int> givenValues_;
    Amounts page_;
    std::optional<Amounts> carried_;
};

}  // namespace selvane::standin
