#pragma once

#include "vat/standard/standard.h"

namespace selvane::vat::standard {

inline constexpr int lastRegister = 13;

/// The lines of the sums as the host numbers them; that of register n is n + 1.
namespace line {
inline constexpr int receiptInvoices = 1;
inline constexpr int total = 15;
inline constexpr int totalOfSelection = -15;
}  // namespace line

struct RegisterSums {
    /// Invoices issued to receipts, of whatever register. The receipts themselves are already in the sums.
    Amounts receiptInvoices;
    /// Register 1 is at index 0.
    std::array<Amounts, lastRegister> registers;
    AdditionalRates additionalRates{};

    /// Of the purchases: every register but the first.
    Amounts total() const;
    /// The line that adds up an entry of the selected area, if any does.
    Amounts* lineOf(const Record& entry);
};

/// Walks the selected area to its end, reading no more of an entry than its register and additional rates.
AdditionalRates additionalRatesIn(const Area& entries);

/// Draws one line from the page's y, and lowers y.
void DRUKUJEWIDENCJEVATSUMY(Page& page, int lineNumber, const Amounts& sums, const AdditionalRates& additionalRates);

/// `selection`: the user has limited the printout to some types of register.
Section sumsSection(Host& host, const RegisterSums& sums, bool selection);

}  // namespace selvane::vat::standard
