#pragma once

#include <optional>

#include "platform/area.h"

// What a payment of a sales document needs.
namespace selvane {

/// What is still to be paid. An amount that cannot be read counts as 0.
double WARTOSCPRZELEWU(const Record& document);

/// The VAT in the document's value; 0 when it cannot be worked out.
double WARTOSCPRZELEWUVAT(const Record& document);

/// The text of the bank-transfer QR code of the current document; "" when the payee has no account.
/// The payee is the own company, unless a contractor is named (the farmer of a farmer purchase invoice).
Text STWORZKODQRPRZELEWU(Host& host, const std::optional<Text>& paidContractor = {});

}  // namespace selvane
