#pragma once

#include <optional>

#include "common/pricing.h"
#include "invoice/document_facts.h"

// What the body of an invoice prints, whatever it was read from. The defaults are those of a plain domestic document
// that says nothing beyond its lines.
namespace selvane::composer {

/// How a document's lines are priced.
struct Taxation {
    bool ratedLines = false;  ///< The lines' VAT rates count.
    bool vatLayout = false;   ///< Net, VAT and gross are shown apart. Never without `ratedLines`.
    Prices side = Prices::Net;
    RateContext rates;
    bool abroad = false;
    bool reverseCharge = false;
};

struct Currency {
    ExchangeRate quoted;  ///< Its currency is trimmed.
    bool foreign = false;
    double unitRate = 1;  ///< The price of one unit.

    const Text& code() const { return quoted.currency; }
};

struct Payment {
    double paid = 0;
    double withheld = 0;  ///< For a promotion fund.
    BankAccount account;
    bool showsAccount = false;
    BankAccount vatAccount;  ///< With a number, net and VAT are paid apart.
    /// Of the foreign invoice to which an internal one was issued.
    std::optional<ExchangeRate> purchaseRate;
};

struct Signatories {
    Text recipient;
    Text issuer;
};

struct BodyValues {
    DocumentKind kind;
    Taxation taxation;
    bool discountColumns = false;
    Text transaction = "Sprzedaż";
    Currency currency;
    Currency correctedCurrency;  ///< As on the invoice that a correction corrects.
    Payment payment;

    bool notAnInvoice = false;  ///< Says so, in the place of the exemption basis.
    Text exemptionBasis;
    Notes notes;  ///< A correction has one for each of its tables.
    Text correctionReason;
    Text footer;
    bool farmerStatement = false;
    Text vatMarks;
    std::optional<Signatories> signatories;

    /// A correction converted otherwise than the corrected invoice names a rate under each of its tables.
    bool rateWasCorrected() const {
        const ExchangeRate& now = currency.quoted;
        const ExchangeRate& before = correctedCurrency.quoted;
        return kind.correction &&
               (now.rate != before.rate || !sameKey(now.table, before.table) || now.tableDate != before.tableDate);
    }
    /// A foreign document's amounts are given in złoty as well.
    bool showsConversion(const Host& host) const { return currency.foreign && !host[WWalucieBezPLN]; }
};

}  // namespace selvane::composer
