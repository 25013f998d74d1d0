#pragma once

#include <array>

#include "common/parties/seller.h"
#include "invoice/text/table/content.h"

namespace selvane::textmode {

struct PaymentTerms {
    bool taxedAbroad = false;  ///< The net total is shown, as a total and not as due.
    Text currency;
    double rate = 1;  ///< As quoted.
    double paid = 0;  ///< In the document's currency.
    bool splitPayment = false;
    BankAccount account;
    BankAccount vatAccount;
};

/// The amount due, the same in words, and two more lines: paid and remaining, or the accounts of a split payment.
/// A line that does not apply is "". The content's sums must have been worked out.
std::array<Text, 4> StworzUwagiNaPodstawieSum(Host& host, const IglowaTabelaTresc& content, const PaymentTerms& terms);

}  // namespace selvane::textmode
