#pragma once

#include "layout/row.h"
#include "vat/register/row_cells.h"

namespace selvane::vat {

/// What a register has to say of one entry; the rest of its row is the same in all.
struct EntryDetails {
    /// Of the second date column, one a line.
    std::vector<Date> dates;
    /// Stands in a band under the document's number.
    std::optional<Text> note;
    /// The note is the entry's transaction type, which every row measures anyway and so asks for once.
    bool typeAsNote = false;
    /// The lines of amounts above a service band.
    int amountLines = 1;
    int leastLines = 1;
    /// See `ColumnRules`.
    bool vatBand = false;
    /// Prints what the sheet shows of the columns right of the contractor's. The entry is still the current one.
    std::function<void(const RowCells&)> printAmounts;
    /// Runs each time the row is placed on a sheet, where a register adds the entry into its sums. A row may be made
    /// more than once, but only a placed one counts.
    std::function<void()> placed;
};

/// The tax point of the current entry, and its sale date where that is another day.
std::vector<Date> taxPointAndSaleDate(Host& host);
Text transactionType(const Record& entry);

/// Makes the rows of one pass. The surface and the user's choices are looked up once, not for every cell.
class EntryRows {
public:
    /// For `ruleShift` see `ColumnRules::shift`.
    EntryRows(Host& host, Text title, double ruleShift);

    /// `entry` is the selected area. The row must be drawn before that moves, and refers to this object.
    Row row(const Record& entry, int number, EntryDetails details) const;
    /// It refers to this object.
    Ruling ruling() const;

private:
    struct Layout;

    Layout measure(const Record& entry, EntryDetails details) const;
    void measureNumber(const Record& entry, Layout& layout) const;
    void measureContractor(Layout& layout) const;
    double wrappedHeight(double x, double width, const Text& text) const;

    void print(const Page& page, const Record& entry, int number, const Layout& layout) const;
    void printDocument(const RowCells& cells, const Record& entry, const Layout& layout) const;
    void printContractor(const RowCells& cells, const Layout& layout) const;
    void printService(const RowCells& cells, const Layout& layout) const;
    void drawColumnRules(const Page& page, const Layout& layout) const;
    void ruleAcross(const Page& page, Stroke stroke) const;

    Host& host_;
    Canvas canvas_;
    Look look_;
    Text title_;
    double ruleShift_;
    bool wrapNumbers_;
    bool shortNames_;
    std::optional<Align> rowNumberAlign_;  ///< Nothing: the column is left empty.
};

}  // namespace selvane::vat
