#pragma once

#include "invoice/composer/body/item_table.h"
#include "invoice/composer/body/style.h"
#include "invoice/composer/body/trace.h"
#include "layout/ruled_list.h"

namespace selvane::composer {

/// One list of items over as many pages as it needs: caption, table head, rows with their descriptions, and sums.
class ItemRows {
public:
    ItemRows(Host& host, const BodyValues& values, const ItemList& list, const Style& style, PageTrace trace);
    ItemRows(const ItemRows&) = delete;
    ItemRows& operator=(const ItemRows&) = delete;

    /// A section. Once it is done, further calls print nothing.
    Progress print(Page& page);

private:
    bool canStart(const Page& page) const;
    void printTop(Page& page);
    void printCaption(Page& page) const;
    Row rowOf(const Item& item, int number) const;
    Section description(const Text& text) const;
    void printFoot(Page& page, const ListState& state) const;
    void printPageSum(Page& page, const ColumnAmounts& sums) const;
    void printTotalQuantity(Page& page, double quantity) const;
    void printSumLabel(Page& page, double rightEdge, const Text& label) const;
    void printSum(const Page& page, ColumnPlace column, const Text& sum) const;

    const BodyValues& values_;
    const ItemList& list_;
    Style style_;
    PageTrace trace_;
    ItemTable table_;
    Text rateLine_;
    RuledList rows_;
    int pagesBegun_ = 0;
    bool finished_ = false;
};

}  // namespace selvane::composer
