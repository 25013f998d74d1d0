#pragma once

#include "layout/ruled_list.h"
#include "warehouse/documents/shared/item_columns.h"

namespace selvane::warehouse_documents {

/// Where a summed column lies, and what the rows printed so far come to in it.
struct ColumnSum {
    double x = 0;
    double width = 0;
    double amount = 0;
};

struct ItemTableLayout {
    double threshold = 250;
    Text caption;
    bool ruleContinuedNotes = true;
    /// Takes the place of the table's own sums under each page's rows. `more` is true when another page follows.
    std::function<void(Page&, const std::vector<ColumnSum>&, bool more)> foot;
};

/// A document's lines in the printer library's table, numbered, each with its note under it.
/// Without lines it is a single rule.
class ItemTable {
public:
    /// The number column comes before `columns`.
    ItemTable(Host& host, std::vector<ItemColumn> columns, const std::vector<Line>& lines, ItemTableLayout layout);
    ItemTable(const ItemTable&) = delete;
    ItemTable& operator=(const ItemTable&) = delete;

    /// It refers to the table.
    Section section();
    /// The table's own sums, as they stand. Lowers y.
    void printSums(Page& page) const;

private:
    struct Item {
        Text note;
        ColumnAmounts amounts;
    };

    void add(const Line& line);
    double leftEdge(std::size_t column) const;
    Row row(std::size_t index, int number) const;
    Section noteUnderRow(const Text& note) const;
    void ruleNote(const Page& page, double top) const;
    void printTop(Page& page) const;
    void printFoot(Page& page, const ListState& list) const;

    Host& host_;
    std::vector<ItemColumn> columns_;
    ItemTableLayout layout_;
    Table table_;
    std::vector<Item> items_;
    RuledList list_;
};

}  // namespace selvane::warehouse_documents
