#pragma once

#include "platform/host.h"

namespace selvane::settlements {

/// The own company at the top of a reminder.
struct Sender {
    Text placeAndDate;
    Text lines;    ///< Name, address, numbers and bank, with CR LF between them.
    Text account;  ///< Trimmed; may be empty.
};

/// Where the sender's "Konto" line takes its number from: the two differ for an account that `KONTAB` lacks.
enum class AccountLine { FromCompany, FromBankAccounts };

Sender readSender(Host& host, AccountLine accountLine);

}  // namespace selvane::settlements
