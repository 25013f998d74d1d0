#pragma once

#include "vat/register/entry_rows.h"
#include "vat/register/header.h"
#include "vat/vat.h"

namespace selvane::vat {

/// What a register needs for its pages, and how it comes by its sums.
struct RegisterContent {
    RegisterHeader header;
    std::function<EntryDetails(const Record& entry)> details;
    /// Makes the section of the sums once the last row has been placed.
    std::function<Section()> sums;
    /// What the rows add up outside the list as they are placed (`EntryDetails::placed`), for the rewind of a split
    /// page; it is taken as each split page begins. Empty for a register whose rows add up nothing.
    Bookmark tally;
};

struct RegisterKind {
    const char* jobName;  ///< For a request without a title.
    const char* emptyQuestion;
    double ruleShift = 0;  ///< See `ColumnRules::shift`.
    /// Runs in every pass before its first page, with the entries' area selected. The sums are made here, or added up
    /// from the rows as they are placed, and never while drawing, so they cannot depend on pages or sheets.
    std::function<RegisterContent(const Area& entries, const VatRegisterRequest& request)> survey;
};

void printRegister(Host& host, const VatRegisterRequest& request, const RegisterKind& kind);

}  // namespace selvane::vat
