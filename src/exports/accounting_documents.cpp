/*
 * Gives the entry points for printing accounting documents, their list, their journal and its
 * summary. Functions with suitable parameters are bound directly; two go through adapters that
 * turn loosely typed input into the list or the structs that the printing function takes.
 */
#include "accounting/documents/documents.h"
#include "exports/families.h"

namespace selvane::exports {
namespace {

using namespace documents;

void documentList(Host& host, const ListWindow& window, const std::optional<Text>& title, const Input& criteria) {
    // Criteria that were left out become an empty list.
    DRUKUJDOKUMENTY(host, window, title, criteria.orElse(std::vector<Text>()));
}

SummaryAmounts summaryAmounts(const Input& amounts) {
    // Elements count from 1, and their order is that of the struct's fields: 123, 100 and 23 give
    // gross 123, net 100 and VAT 23.
    return {amounts[1].number(), amounts[2].number(), amounts[3].number()};
}

/// The amounts of each row come as an array of gross, net and VAT.
void postedSummary(Host& host, const ListWindow& window, const Input& revenue, const Input& costs,
                   const Input& offBalance, const Input& income) {
    DRUKUJDZIENNIKZESTAWIENIE(
        host, window,
        {summaryAmounts(revenue), summaryAmounts(costs), summaryAmounts(offBalance), summaryAmounts(income)});
}

}  // namespace

Entries accountingDocumentEntries() {
    return {
        printout("DRUKUJDOKUMENTWEWNETRZNY", DRUKUJDOKUMENTWEWNETRZNY, "Accounting document as entered"),
        printout("DRUKUJDOKUMENTY", documentList, "List of accounting documents"),
        printout("DRUKUJDZIENNIK", DRUKUJDZIENNIK, "Journal of posted documents"),
        printout("DRUKUJDZIENNIKZESTAWIENIE", postedSummary, "Summary of posted documents"),
        printout("DRUKUJDOWODWEWNETRZNY", DRUKUJDOWODWEWNETRZNY, "Internal proof"),
        printout("DRUKUJNOTEKORYGUJACA", DRUKUJNOTEKORYGUJACA, "Correction note"),
    };
}

}  // namespace selvane::exports
