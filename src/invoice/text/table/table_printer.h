#pragma once

#include "invoice/text/table/ruling.h"
#include "invoice/text/table/sums_block.h"

namespace selvane::textmode {

/// Lays a finished table content out on text pages, once. Each call places what fits on the last page, and returns
/// false to ask for a new page and another call. Once done, it places nothing and returns true.
class IglowaTabelaDruk {
public:
    /// Shares the printer's line out among the columns, so `content` holds all its rows by now. Only its page sums
    /// are changed, and it must outlive this object.
    IglowaTabelaDruk(Host& host, IglowaTabelaTresc& content);

    /// The items: header, rows, descriptions, sums row and remarks, for each table that has rows and for the first.
    /// The header opens every page on which a table goes on.
    bool DrukujTabele(TextPages& pages);
    /// The sums by VAT rate.
    bool DrukujSumy(TextPages& pages, const SumsStyle& style = {});

private:
    struct Position {
        int table = 1;
        bool begun = false;  ///< The table's caption and header are out.
        int rowsPlaced = 0;
        Lines description;  ///< Of the last row placed.
        std::size_t descriptionLinesPlaced = 0;
    };

    bool placeTable(TextPages& pages);
    void beginTable(TextPages& pages);
    bool placeNextRow(TextPages& pages);
    bool placeDescription(TextPages& pages);
    bool placeEnd(TextPages& pages);
    void goToNextTable();
    bool showsTwoTables() const;

    Host& host_;
    IglowaTabelaTresc& content_;
    Ruling ruling_;
    Position at_;
    std::size_t sumsBlocksPlaced_ = 0;
};

}  // namespace selvane::textmode
