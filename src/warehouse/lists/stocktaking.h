#pragma once

#include "warehouse/lists/listing.h"

// What the stocktaking sheets and the stock states have in common: a list that ends only with its signature.
namespace selvane::stock {

/// Pages of rows under a head, each closed by its sum row; then the signature. When that has no room under the
/// rows it takes a page of its own, which repeats the head and the sum row.
struct Stocktaking {
    Blocks head;  ///< Under the company's header, on every page.
    RowMaker row;
    /// Its foot is the sum row. The table's captions belong to its ruling, so that a page without rows has none.
    ListLayout layout;
    double signatureLimit = 450;  ///< At this y or lower the signature goes on, unless the page has no rows.
    double signatureDrop = 350;
    /// Followed by the number of the last row, 100 under the rows and above the signature.
    std::optional<Text> closing;
};

/// One pass over the area, which is left selected and on its record.
void printStocktaking(Page& page, const Area& area, const Stocktaking& sheet);

/// A sum row of the values: "Do przeniesienia" while rows follow, and "Razem" under the last.
struct ValueSums {
    const Grid& grid;
    SumRow layout;
    /// What "Do przeniesienia" carries: this page's values, or all so far.
    bool carriesPageOnly = true;

    void operator()(Page& page, const ListState& list) const;
};

/// The captions, then the column rules' start and a thick rule; rules under the rows if `ruledRows`; a thick rule and
/// the column rules at the foot. It refers to the grid.
Ruling captionedRuling(const Grid& grid, bool ruledRows);

/// What the window of a stocktaking names: the warehouse (none for all of them) and the basis of the prices.
Text stocktakingWarehouse(Host& host, const ListWindow& window);
Text stocktakingPrices(const ListWindow& window);

/// Whether a record of a stocktaking is printed: not when its price is 0, unless the user wants all of them.
bool isCounted(Host& host, const Record& record);

}  // namespace selvane::stock
