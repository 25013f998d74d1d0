/*
 * Reads a receipt into memory and works out its prices, values and sums by VAT rate. The steps of
 * read() depend on each other: the corrected document supplies the VAT date, that date decides
 * whether the company is a VAT payer, and the answer is passed on when the lines are chosen.
 * Amounts are not stored but computed from the lines on request, the value from the discounted
 * price and the sums from the values.
 */
#include "warehouse/documents/receipt/receipt.h"

#include "common/document_query.h"
#include "warehouse/documents/shared/vat_table.h"

namespace selvane::warehouse_documents {
namespace {

void readCorrected(Receipt& receipt) {
    Host& host = receipt.host();
    const NeededQuery corrected(host, table::OBROTYD, byKey(receipt.document.correctedKey()));
    receipt.vatDate = corrected[DATA_DOK];
    // NumerFaktury is given no key, so the call has to stay here, while the query on the corrected
    // document is open.
    receipt.correctedInvoice = host.FUNKCJEMAGAZYNU.NumerFaktury().trimmed();
    receipt.correctedInvoiceDate = host.DTOCDRUK(corrected[DATA_FAKT]);
}

/// The host takes the net amount out of each rate's gross sum, and the VAT is the rest.
void settleGross(RateSums& sums, Host& host, Date date) {
    for (RateSums::Slot& slot : sums) {
        const double gross = ZAOKRAGLIJ(slot.amounts.gross);
        const double net = ZAOKRAGLIJ(host.FUNKCJEMAGAZYNU.konwertujCeneNettoBrutto(gross, slot.lookupCode(), date));
        // VAT is found by subtraction so that net and VAT add up to the gross. For a gross of 123
        // where the host returns a net of 100, the slot becomes 100, 23 and 123.
        slot.amounts = {net, ZAOKRAGLIJ(gross - net), gross};
    }
}

}  // namespace

Receipt Receipt::read(const Record& document, DocumentForm form) {
    Host& host = document.host();
    Receipt receipt{.document = document,
                    .form = form,
                    .vatDate = document[DATA_DOK],
                    .alsoInZloty = host.WALUTA.obca(document[WALUTA]) && host[lPZDrukujWartoscWZlotowkach],
                    .remarks = Remarks::read(document, form)};
    if (receipt.isCorrection()) readCorrected(receipt);
    // Must follow readCorrected, which replaces the VAT date of a correction.
    receipt.vatPayer = host.oFirma.CzyWVAT(receipt.vatDate);

    const bool all = DRUKUJWSZYSTKIEPOZYCJEDOKUMENTUMAGAZYNOWEGO(host, document.key(), {receipt.vatPayer});
    receipt.listings = readListings(host, document.key(), form, {.all = all, .changes = {.compareRates = true}});
    // The corrected table stands under its caption also when it has no rows.
    if (receipt.isCorrection() && receipt.listings.size() == 1) receipt.listings.push_back({LineVersion::After});
    return receipt;
}

double Receipt::priceOf(const Line& line) const {
    return discountedPrice(line.price, line.discountPercent, host()[MagazynIMPP]);
}

double Receipt::valueOf(const Line& line) const {
    return lineValue(priceOf(line), line.quantity);
}

double Receipt::inZloty(double amount) const {
    const double rate = document[KURS];
    // A rate of 0 is passed on as 1, so a document without a rate does not multiply its amounts by
    // zero.
    return host().KURSY.przelicz(amount, rate == 0 ? 1 : rate, document[WALUTA]);
}

RateSums Receipt::sumsByRate() const {
    RateSums sums;
    for (const Listing& listing : listings) {
        for (const Line& line : listing.lines) {
            // The sign lets the two listings of a correction offset each other: 100 before and 80
            // after leave -20. The value is entered as both net and gross, and the settling step
            // below works out the real split from one of them.
            const double value = listing.sign() * valueOf(line);
            sums.add(vatPayer ? line.rateCode : notSubjectCode, {.net = value, .gross = value});
        }
    }
    if (vatPayer && document[CENA_BRT]) {
        settleGross(sums, host(), vatDate);
    } else {
        settle(sums, host(), Prices::Net, vatDate);
    }
    return sums;
}

}  // namespace selvane::warehouse_documents
