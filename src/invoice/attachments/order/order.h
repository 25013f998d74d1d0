#pragma once

#include <optional>
#include <vector>

#include "common/pricing.h"
#include "platform/host.h"

// The customer's order against which an advance was paid.
namespace selvane::advance {

/// One line of the order. For a seller without VAT the net and gross sides are the same.
struct DrukFakturaZamPoz {
    Text cMagazyn;
    Text cIndeks;
    Text cNazwa;  ///< With the line's description.
    Text cJM;
    Text cSWW;
    double nIlosc = 0;
    double nCenaPR = 0;  ///< As stored: before the discount, on the side that the order was entered in.
    double nRabat = 0;
    int nStawkaVAT = 0;
    Amounts listPrice;
    Amounts price;  ///< After the discount.
    Amounts value;
};

struct RateSum {
    int code = 0;
    Amounts amounts;
};

struct Order {
    Text cNumerZamowienia;
    Text cDataZamowienia;
    Date dDataZamowienia;  ///< The seller's VAT status and the rates are those of this day.
    Text cTerminZamowienia;
    bool lCenyBrutto = false;
    int nTypFakt = 0;
    Text cWaluta;
    bool vatPayer = false;
    std::vector<DrukFakturaZamPoz> aDane;
    std::vector<RateSum> byRate;  ///< Highest code first; none for a seller without VAT.
    Amounts total;

    RateContext rates() const { return {.date = dDataZamowienia, .transactionType = nTypFakt}; }
};

/// Nothing when the invoice documents no advance payment, or that payment's order is gone.
std::optional<Order> orderOf(Host& host, const DocumentKey& advanceInvoice);

/// The text that lists the order's other advance invoices, later ones too, its lines separated by "#".
/// "" when the company has switched it off, and when the invoice documents no advance payment.
Text otherAdvances(Host& host, const DocumentKey& advanceInvoice);

}  // namespace selvane::advance
