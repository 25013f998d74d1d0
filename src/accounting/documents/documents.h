#pragma once

#include "layout/list_window.h"

// Accounting documents as they are entered and posted, the internal proof and the correction note.
namespace selvane::documents {

/// One accounting document as the user has it in the entry window: its fields, its net and VAT lines by rate and
/// its tax-book columns. Nothing is read from the tables but whether the contractor exists.
void DRUKUJDOKUMENTWEWNETRZNY(Host& host, const Input& fields, const Input& vatLines, const Input& bookColumns);

/// The documents of the window's area, one row each, with the gross, net and VAT amounts summed on every page.
/// Without a title it is the list of documents entered and not yet posted; the criteria are lines of text.
void DRUKUJDOKUMENTY(Host& host, const ListWindow& window, const std::optional<Text>& title,
                     const std::vector<Text>& criteria);
/// The journal of posted documents, under the window's criteria.
void DRUKUJDZIENNIK(Host& host, const ListWindow& window);

/// Gross, net and VAT, in that order.
using SummaryAmounts = std::array<double, 3>;

struct PostedSummary {
    SummaryAmounts revenue;
    SummaryAmounts costs;
    SummaryAmounts offBalance;
    SummaryAmounts income;
};

/// The summary of the posted documents, on one page, as the host has worked it out.
void DRUKUJDZIENNIKZESTAWIENIE(Host& host, const ListWindow& window, const PostedSummary& summary);

/// The internal proof of an expense in the host's entry window.
void DRUKUJDOWODWEWNETRZNY(Host& host, const Input& window);

/// The correction note on which the window's area stands, in two copies.
void DRUKUJNOTEKORYGUJACA(Host& host, const ListWindow& window);

}  // namespace selvane::documents
