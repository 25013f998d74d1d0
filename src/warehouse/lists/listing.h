#pragma once

#include "layout/criteria.h"
#include "layout/grid.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"

// The page frame of the warehouse's lists and reports, and the blocks that their heads are made of.
namespace selvane::stock {

/// Blocks that stand one under another.
using Blocks = std::vector<Draw>;
/// The row of a record, whose area is selected; nothing for a record that is passed over.
using RowMaker = std::function<std::optional<Row>(const Canvas&, const Record&, int number)>;

/// Pages of rows and then a signature. An area without records gives the signature alone.
struct Listing {
    Blocks title;      ///< Under the company's header.
    Blocks tableHead;  ///< Under the title, on pages with rows: the criteria and the captions.
    RowMaker row;
    ListLayout layout;
    double signatureDrop = 250;
    /// For the page that the signature takes when it has no room under the rows.
    std::optional<Blocks> signaturePageTitle;
};

/// One pass, and a whole run. The area is left selected, on its record.
void printListing(Page& page, const Area& area, const Listing& listing);
void printListing(const RunOptions& run, const Area& area, const Listing& listing);

void printBlocks(Page& page, const Blocks& blocks);

Draw titleLine(Text title, TitleStyle style = {.height = 60, .drop = 70});
Draw criteriaBlock(std::vector<Criterion> criteria, CriteriaLayout layout);
Draw gap(double height);
/// It refers to the grid.
Draw captionsOf(const Grid& grid);

/// The band for captions of one or two small lines.
inline const CaptionBand smallCaptions{.height = 70, .textHeight = 35, .depths = {{52}, {35, 70}}};

/// For rows of several tiers, which end their own column rules. It refers to the grid.
Ruling rulingByRow(const Grid& grid);

}  // namespace selvane::stock
