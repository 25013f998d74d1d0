#pragma once

#include "layout/grid.h"
#include "layout/page_head.h"
#include "layout/ruled_list.h"

// What the two mileage records have in common.
namespace selvane::trips {

/// The caption band over the trips.
inline const CaptionBand mileageCaptions{.height = 60, .textHeight = 31, .depths = {{46}, {31, 59}}};

/// The month's name, untrimmed, and the book year, or the year alone for a month of 0 or less.
Text monthAndYear(Host& host, int month);

/// The date, the company's header and the title. Lowers y.
void printMileageHead(Page& page, const Text& title, TitleStyle style);
/// The grey captions 40 under y and the top of the table 15 under them. Lowers y.
void printTableHead(Page& page, const Grid& grid);
/// A page that another follows ends in a rule 1900 wide, whatever the table's width, 15 under the table. y stays
/// under the table: the rule may stand in the margin, and keeps no row from the page.
void endMileagePage(Page& page);

}  // namespace selvane::trips
