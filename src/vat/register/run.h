#pragma once

#include "vat/register/entry_rows.h"
#include "vat/register/header.h"
#include "vat/vat.h"

namespace selvane::vat {

/// What a register knows once it has been through all its entries.
struct RegisterContent {
    RegisterHeader header;
    std::function<EntryDetails(const Record& entry)> details;
    Section sums;
};

struct RegisterKind {
    const char* jobName;  ///< For a request without a title.
    const char* emptyQuestion;
    double ruleShift = 0;  ///< See `ColumnRules::shift`.
    /// Runs in every pass before its first page, with the entries' area selected. The sums are made here and never
    /// while drawing, so they cannot depend on pages or sheets.
    RegisterContent (*survey)(const Area& entries, const VatRegisterRequest& request);
};

void printRegister(Host& host, const VatRegisterRequest& request, const RegisterKind& kind);

}  // namespace selvane::vat
