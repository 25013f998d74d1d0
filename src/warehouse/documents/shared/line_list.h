#pragma once

#include "layout/grid.h"
#include "layout/ruled_list.h"

// What all the item tables have in common, and the rules of those that are drawn by hand.
namespace selvane::warehouse_documents {

/// A list as a section that begins on this page only at y 300 or above. It refers to the list.
Section itemSection(RuledList& list);

/// The caption of a correction's table, if it has one. Lowers y.
void printTableCaption(Page& page, const Text& caption);

/// A line's note, in a band that leaves out only the number column: the tail of a hand-ruled row.
Section noteBand(const Text& note, double width);
/// Ends the band's rules at y, and rules the row off.
void closeNoteBand(Page& page);

}  // namespace selvane::warehouse_documents
