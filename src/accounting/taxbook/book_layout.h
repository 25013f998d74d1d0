#pragma once

#include "accounting/taxbook/amounts.h"
#include "accounting/taxbook/column_head.h"

namespace selvane::taxbook {

inline constexpr double amountColumnWidth = 150;

struct AmountColumn {
    double x = 0;
    Position position = Sales;
};

/// Where a text of an entry's row starts, and how wide its box is.
struct TextSlot {
    double x = 0;
    double width = 0;
};

enum class EventDate { DayOfMonth, Whole };

struct RowLayout {
    double textHeight = 0;
    double lineStep = 0;
    /// Added to the measured height of the name, the remarks and the document's number, but not of the other texts.
    double padding = 0;
    EventDate eventDateForm = EventDate::DayOfMonth;
    /// Descriptions and remarks are never cut, even when the contractor is.
    bool wholeDescriptions = false;

    TextSlot number;
    TextSlot eventDate;
    TextSlot documentDate;
    TextSlot documentNumber;
    TextSlot name;
    TextSlot address;
    TextSlot nameAndAddress;  ///< In place of the two above, when the address has no column of its own.
    TextSlot description;
    std::optional<TextSlot> researchDescription;
    TextSlot remarks;
    double amountWidth = 0;
};

/// All that differs between the pages of the three kinds of book.
struct BookLayout {
    BookKind kind = BookKind::Plain;
    ColumnHead head;
    std::vector<AmountColumn> amounts;  ///< From left to right.
    RowLayout row;
    double inventoryValueX = 0;
    double sumsTextHeight = 0;
    /// Of the running total, when the period is not a month.
    const char* periodTotalLabel = "";
    const char* fullHeaderQuestion = "";
};

inline constexpr const char* yearTotalLabel = "Razem od początku roku";

/// Layout 1 or 2, whose texts have fixed heights. Any kind but the one with advertising gets the plain layout.
BookLayout fixedLayout(Host& host, BookKind kind);
/// Layout 3, which grows with the font that the user has chosen.
BookLayout researchLayout(Host& host);

}  // namespace selvane::taxbook
