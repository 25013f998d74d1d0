#pragma once

#include "platform/host.h"

namespace selvane {

/// A text, with the value that it adds to its column's sum; a number or a date for the table to format; or nothing.
struct TableCell {
    TableCell() = default;
    TableCell(Text text, std::optional<double> summed = {}) : content(std::move(text)), value(summed) {}
    TableCell(const char* text) : content(text) {}
    TableCell(double number) : content(number) {}
    TableCell(Date date) : content(date) {}

    Value content;
    std::optional<double> value;
};

/// A prepared `DRUKARKATABELA` with a head of one row, filled a whole row at a time.
class Table {
public:
    Table(Host& host, const std::vector<TableColumn>& columns);

    /// A cell for each column, the omitted ones too.
    void addRow(const std::vector<TableCell>& cells);
    /// Drops the rows; the columns and the sums stay.
    void clear() { table_->Czysc(); }
    /// By its index from 0.
    ColumnId column(std::size_t index) const { return columns_.at(index); }

    DRUKARKATABELA& operator*() const { return *table_; }
    DRUKARKATABELA* operator->() const { return table_.get(); }

private:
    std::unique_ptr<DRUKARKATABELA> table_;
    std::vector<ColumnId> columns_;
};

}  // namespace selvane
