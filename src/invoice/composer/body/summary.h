#pragma once

#include "invoice/composer/body/style.h"
#include "invoice/composer/body/totals.h"

// The sections under the items. Each refers to the `Summary` that it was made from.
namespace selvane::composer {

struct Summary {
    Host& host;
    const BodyValues& values;
    const Totals& totals;
    Style style;
};

/// The VAT table, or the totals of a document that has none.
Section sums(const Summary& summary);

/// That a pro forma is no invoice, or why the sale is exempt.
Section legalNotice(const Summary& summary);
Section notes(const Summary& summary);
Section exchangeRateNote(const Summary& summary);
Section correctionReason(const Summary& summary);
/// Under one of a correction's tables.
Section correctionNote(const Summary& summary, LineVersion version);

Section amountDue(const Summary& summary);

/// The footer is printed by one of these two, as the user has chosen.
Section footerInFlow(const Summary& summary);
Section footerAtBottom(const Summary& summary);
Section farmerStatement(const Summary& summary);
Section vatMarks(const Summary& summary);
Section signatures(const Summary& summary);
Section qrCode(const Summary& summary, const Text& payload);
Section bottomLogo(const Summary& summary);

}  // namespace selvane::composer
