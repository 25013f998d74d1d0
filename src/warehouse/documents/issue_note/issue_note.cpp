/*
 * Collects all that an issue note prints into one IssueNote, so that drawing can work from a
 * finished value. IssueNote::read first takes what stands in the document itself and then fills in
 * the rest in steps that build on each other: VAT date, VAT status, price side, lines, sums. Both
 * kinds of sums go through priceOf, which reads the fields set by the earlier steps.
 */
#include "warehouse/documents/issue_note/issue_note.h"

#include "common/document_query.h"
#include "warehouse/documents/shared/vat_table.h"

namespace selvane::warehouse_documents {
namespace {

// Without an account number the result is empty and the bank table is not queried.
BankAccount accountOf(const Record& document) {
    const Text number = document[KONTO].trimmed();
    if (number.empty()) return {};
    const NeededQuery account(document.host(), table::KONTAB, {KONTO.is(number)});
    return {number, account[BANK].trimmed(), account[SWIFT].trimmed()};
}

/// Of the current document.
Sale saleOf(const Record& document) {
    // The number comes from the host and the other two fields from the record, so both must mean
    // the same document when this is called.
    return {document.host().FUNKCJEMAGAZYNU.NumerFaktury().trimmed(), document[LPARA], document[DATA_FAKT]};
}

Date deliveryOf(const Record& document) {
    // A document without a delivery date counts as delivered on its own date.
    return document[DATA_DOST].empty() ? document[DATA_DOK] : document[DATA_DOST];
}

/// When the corrected document is not found, the correction's own dates stand in for it.
void readCorrected(IssueNote& note) {
    const Record& own = note.document;
    const NeededQuery corrected(note.host(), table::OBROTYD, byKey(own.correctedKey()));
    const bool found = corrected.found();
    note.vatDate = found ? corrected[DATA_DOK] : own[DATA_FAKT];
    note.correctedSale = found ? saleOf(corrected) : Sale{.date = own[DATA_FAKT]};
    note.correctedDelivery = found ? deliveryOf(corrected) : deliveryOf(own);
}

void readItems(IssueNote& note) {
    const DocumentKey key = note.document.key();
    // Rates are compared only for a company that pays VAT, so vatPayer must be set before the
    // lines are read.
    const LineChanges changes{.compareRates = note.vatPayer};
    const bool all = DRUKUJWSZYSTKIEPOZYCJEDOKUMENTUMAGAZYNOWEGO(note.host(), key, changes);
    note.listings = readListings(note.host(), key, note.form, {all, changes});
}

// Each listing counts with its sign, which turns the two tables of a correction into a difference:
// 100 with sign -1 and 80 with sign 1 leave -20 for that rate.
RateSums sumByRate(const IssueNote& note) {
    RateSums sums;
    for (const Listing& listing : note.listings) {
        for (const Line& line : listing.lines) {
            const Amounts value = note.priceOf(line).extended;
            sums.add(line.rateCode, {.net = listing.sign() * value.net, .gross = listing.sign() * value.gross});
        }
    }
    if (note.vatPayer) settle(sums, note.host(), note.side, note.vatDate);
    return sums;
}

TableSums sumTable(const IssueNote& note, const Listing& listing) {
    TableSums sums;
    for (const Line& line : listing.lines) {
        sums.value += note.priceOf(line).extended.on(note.side);
        sums.quantity += line.quantity;
        // Adds weights that weightOf has already rounded, so the sum agrees with the weights of
        // the single lines.
        sums.weight += note.weightOf(line);
    }
    return sums;
}

}  // namespace

IssueNote IssueNote::read(const Record& document, DocumentForm form) {
    Host& host = document.host();
    IssueNote note{.document = document,
                   .form = form,
                   .account = accountOf(document),
                   .sale = saleOf(document),
                   .vatDate = document[DATA_DOK],
                   .remarks = Remarks::read(document, form),
                   .footer = host.core.wczytaj(host[KatalogDanych] + "StopkaWZ.txt").trimmed()};
    // Must come before the next step, as it replaces the VAT date, and that date decides whether
    // the company counts as a VAT payer.
    if (note.isCorrection()) readCorrected(note);
    note.vatPayer = host.oFirma.CzyWVAT(note.vatDate);
    // Gross only if the company pays VAT and the document states gross prices; otherwise net.
    note.side = pricesOf(note.vatPayer && document[CENA_BRT]);
    readItems(note);
    note.sumsByRate = sumByRate(note);
    // The last listing is the only one of a plain note and the corrected state of a correction.
    // There must be at least one.
    note.lastTable = sumTable(note, note.listings.back());
    return note;
}

// Depends on vatPayer, vatDate and side, so it gives right amounts only once read has set them.
// Without VAT the rate is 0.
PricedLine IssueNote::priceOf(const Line& line) const {
    return priceLine({.price = line.price,
                      .quantity = line.quantity,
                      .discountPercent = line.discountPercent,
                      .ratePercent = vatPayer ? host().FUNKCJEMAGAZYNU.stawkaVATwartosc(line.rateCode, {vatDate}) : 0,
                      .side = side,
                      .priceDecimals = host()[MagazynIMPP]});
}

double IssueNote::weightOf(const Line& line) const {
    // Each weighing opens a query on the goods, which is spared when neither weight setting is on.
    if (!host()[lDrukujLacznaWageNaWZ] && !host()[WZWAGA]) return 0;
    const NeededQuery goods(host(), table::TOWAR, {MAGAZYN.is(line.warehouse), INDEX.is(line.index)});
    // Rounded to three decimals: 7 pieces of 0.1234 weigh 0.8638, which becomes 0.864.
    return ZAOKRAGLIJ(line.quantity * goods[WAGA], 3);
}

}  // namespace selvane::warehouse_documents
