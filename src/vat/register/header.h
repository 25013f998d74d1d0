#pragma once

#include "layout/grid.h"
#include "layout/header_choice.h"
#include "vat/amounts.h"
#include "vat/criteria.h"

namespace selvane::vat {

inline constexpr HeaderChoice headerChoice{
    .simplified = DrukarkaUproszczonyNaglowekVAT,
    .fullOnFirstPage = DrukarkaDokladnyNaglowekNaKazdejStronieVAT,
    .fullOnFirstPageQuestion = "Czy drukować pełen nagłówek na każdej pierwszej stronie wydruku ewidencji VAT?",
};

/// The head of every sheet of a register.
struct RegisterHeader {
    Text title;
    Text registerLine;       ///< May be empty.
    CriteriaBlock criteria;  ///< Only the full form shows them.
    /// The caption of the second date column.
    std::vector<Text> dateCaption;
    /// The plain columns right of the contractor's.
    std::vector<Column> amountColumns;
    double firstRateX = 0;
    std::array<Text, rateCount> rateCaptions;

    /// Draws from the top of the field, and leaves y where the rows start. `ordinal` is the page's place in the
    /// printout, from 1.
    void print(Page& page, int ordinal) const;
};

/// The host's title, or the common one, with the book year.
Text titleWithYear(Host& host, const Text& title);

}  // namespace selvane::vat
