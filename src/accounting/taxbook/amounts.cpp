/*
 * Collects the amounts that the host's current entry books, and adds them up over the earlier
 * months of a year for the sums carried forward.
 */
#include "accounting/taxbook/amounts.h"

#include "platform/guards.h"

namespace selvane::taxbook {

ColumnAmounts entryAmounts(Host& host, BookKind kind) {
    const auto booked = [&](int column) { return host.FUNKCJEKSIEGOWE.WartoscKsiegowa(column); };
    const double sales = booked(7);
    const double otherRevenue = booked(8);
    const double advertising = kind == BookKind::WithAdvertising ? booked(12) : 0;
    const double wages = booked(13);
    const double otherExpenses = booked(14);
    const double research = kind == BookKind::WithResearch ? booked(17) : 0;

    const double revenue = sales + otherRevenue;
    const double expenses = advertising + wages + otherExpenses;
    // The order must be that of Position, by which the amounts are looked up later. Research costs
    // have a place of their own and are not part of the total expenses.
    return {sales, otherRevenue,  revenue,  booked(10), booked(11), advertising,
            wages, otherExpenses, expenses, booked(16), research};
}

ColumnAmounts sumsBefore(Host& host, Month month, int bookRegister, BookKind kind) {
    const int year = host[RokKsiegowy];
    // For March the range runs from 1 January to the last day of February.
    const OpenTable entries(host, host.application.otworz(PIERWSZYDZIENMIESIACA(year, 1),
                                                          OSTATNIDZIENMIESIACA(year, month.number - 1), bookRegister));
    ColumnAmounts sums;
    for (; !entries.atEnd(); entries.skip()) sums += entryAmounts(host, kind);
    return sums;
}

}  // namespace selvane::taxbook
