/*
 * Turns the sales record on which the selected area stands into the values that the header and the
 * body print. `Document::current` fills a `Document` from the record first, then lets a correction
 * overwrite the tax date, and last reads the form of payment. `bodyValues` and `linesOf` work from
 * that finished `Document`, but still ask the host about the current document, so the area must
 * stay selected between the calls. The sale date, the VAT marks and the basis of exemption come
 * ready to print, while the lines are handed on as a function that queries them when called.
 */
#include "invoice/composer/document.h"

#include <algorithm>

#include "common/annotations.h"
#include "common/document_query.h"
#include "invoice/placeholders.h"
#include "platform/guards.h"

namespace selvane::composer {
namespace {

// An empty date takes the host's own way of printing one, so `monthAndYear` is given real dates
// only.
Text monthOrEmptyDate(Host& host, Date date) {
    return date.empty() ? host.DTOCDRUK(date) : monthAndYear(host, date);
}

// The setting comes first, then the kind. For the four symbols the lines decide as well, and
// because the symbol is tested before `sellsOnlyServices`, no other document has its lines
// examined here.
bool isDatedByMonth(const Record& record, const DocumentKind& kind) {
    if (!record.host()[DrukarkaDataFA]) return false;
    const std::vector<Text> mayBeServices{"WZ", "WZ+", "KWZ", "FP"};
    return kind.standalone ||
           (std::ranges::count(mayBeServices, record[SYMBOL].trimmed()) > 0 && sellsOnlyServices(record));
}

// The month is that of DATA_DOK, even where the day printed otherwise would be `saleDay`.
Text saleDateOf(const Record& record, const DocumentKind& kind) {
    if (isDatedByMonth(record, kind)) return monthOrEmptyDate(record.host(), record[DATA_DOK]);
    return record.host().DTOCDRUK(kind.farmer ? record[DATA_DOK] : saleDay(record));
}

ExchangeRate rateOf(const Record& record, const Text& currency) {
    return {currency.trimmed(), record[KURS], record[TABELA], record[TABELA_D]};
}

// The code is a parameter because it may differ from the record's own: a purchase passes an empty
// one, and a correction passes its own code with the record of the corrected document. The last
// value is the rate for a single unit, so KURS 25 with a `przelicznik` of 100 gives 0.25.
Currency currencyOf(const Record& record, const Text& code) {
    Waluta& currencies = record.host().WALUTA;
    return {rateOf(record, code), currencies.obca(code), record[KURS] / currencies.przelicznik(code)};
}

// Needs `currency` and `taxDate` already filled, since it reads the first and replaces the second.
// If the corrected document is not found, the correction's own record stands in as the source and
// the number stays empty.
void readCorrected(Document& correction) {
    Host& host = correction.host();
    const NeededQuery query(host, table::OBROTYD, byKey(correction.record.correctedKey()));
    const Record source = query.found() ? Record(query) : correction.record;
    const bool byMonth = correction.kind.standalone && host[DrukarkaDataFA];
    correction.corrected = {
        .number = query.found() ? host.FUNKCJEMAGAZYNU.NumerFaktury().trimmed() : Text(),
        .date = host.DTOCDRUK(source[DATA_FAKT]),
        .saleDate = byMonth ? monthOrEmptyDate(host, saleDay(source)) : host.DTOCDRUK(saleDay(source)),
        .currency = currencyOf(source, correction.currency.code()),
    };
    // `soldByVatPayer`, the rates and the document's name all follow this date. Without the
    // corrected document it becomes the correction's DATA_FAKT, not the DATA_DOK that `current`
    // had put there.
    correction.taxDate = source[query.found() ? DATA_DOK : DATA_FAKT];
}

// The form is looked up by its trimmed name. The due date needs both the general setting and a
// form that does not suppress it through N_D_TERMIN.
void readPaymentForm(Document& document) {
    Host& host = document.host();
    const NeededQuery form(host, table::FZAPLATY, {NAZWA.is(document.record[ZAPLATA].trimmed())});
    document.showsAccount = form[F_D_KONTO];
    document.showsDueDate = host[DrukujDateZaplatyNaFakturze] && !form[N_D_TERMIN];
}

/// The VAT layout takes a seller who paid VAT both when the goods were sold and when the document was issued.
Taxation taxationOf(const Document& document) {
    Host& host = document.host();
    const Record& record = document.record;
    const bool internal = document.kind.internal;
    // The seller's status is asked for two dates, `taxDate` and DATA_DOK. They can differ only on
    // a correction, where rated lines need just the first, while the VAT layout needs both. An
    // internal invoice has both whatever the status.
    return {
        .ratedLines = internal || document.soldByVatPayer(),
        .vatLayout = internal || (document.soldByVatPayer() && host.oFirma.CzyWVAT(record[DATA_DOK])),
        .side = pricesOf(record[CENA_BRT]),
        .rates = {.date = document.taxDate, .transactionType = record[TYP_FAKT], .country = host.KONTRAHENT.kraj()},
        .abroad = !host.FUNKCJEKSIEGOWE.krajOpodatkowaniaPozaPolska().blank(),
        .reverseCharge = host.FUNKCJEMAGAZYNU.odwrotneObciazenie(),
    };
}

Notes storedNotes(const Document& document) {
    Host& host = document.host();
    const Text stored = host.FUNKCJEMAGAZYNU.OPIS(table::OBROTYD).trimmed();
    return host.application.DekodujNotatki(stored, document.kind.correction ? 2 : 1);
}

Notes withPlaceholdersFilled(Host& host, const Notes& notes) {
    const auto replacer = host.core.newReplacer();
    FAKTURAUZUPELNIJZMIENNE(host, *replacer);
    return {replacer->ZmienTekst(notes.first), replacer->ZmienTekst(notes.second)};
}

/// A promotion fund is withheld only where the notes tell the buyer about it.
Payment paymentOf(const Document& document, const Notes& notes) {
    Host& host = document.host();
    const Record& record = document.record;
    const Text fund = "%funduszPromocji%";
    const bool withholds = notes.first.contains(fund) || notes.second.contains(fund);
    // `current` leaves the currency code of such a purchase empty, so the foreign currency is read
    // from the record here and travels separately as `purchaseRate`.
    const bool convertedPurchase = document.kind.fromPurchase && !record[WALUTA].blank();
    return {
        .paid = record[WARTOSC_Z],
        .withheld = withholds ? host.FUNKCJEMAGAZYNU.funduszPromocji() : 0,
        .account = document.account,
        .showsAccount = document.showsAccount,
        .vatAccount = bankAccount(host, record[VOK_KONTO].trimmed()),
        .purchaseRate = convertedPurchase ? std::optional(rateOf(record, record[WALUTA])) : std::nullopt,
    };
}

// The setting is offered only when the seller is not a VAT payer on DATA_DOK; a payer whose record
// names no basis gets an empty text.
Text exemptionBasisOf(const Record& record) {
    Host& host = record.host();
    return NVL(record[PODZWO_F], host.oFirma.CzyWVAT(record[DATA_DOK]) ? Text() : host[PodstawaZwolnieniaZVAT])
        .trimmed();
}

Text vatMarksOf(const Record& record) {
    Host& host = record.host();
    // This setting drops all the marks, not just those from `gtu()`.
    if (host[NDGTU]) return {};
    std::vector<Text> marks = host.FUNKCJEMAGAZYNU.gtu();
    const Date lastDayOfSplitPaymentMark(2021, 6, 30);
    // The last day itself still counts; a document with DATA_FAKT one day later gets no MPP.
    if (record[DATA_FAKT] <= lastDayOfSplitPaymentMark && host.FUNKCJEMAGAZYNU.mechanizmPodzielonejPlatnosci()) {
        marks.emplace_back("MPP");
    }
    if (host.KONTRAHENT.powiazany()) marks.emplace_back("TP");
    if (!record[PARAGON].blank()) marks.emplace_back("FA");
    return AJOIN(marks, ", ");
}

}  // namespace

Document Document::current(Host& host) {
    const Record record = Area::selected(host);
    const DocumentKind kind = kindOf(record);
    Document document{
        .record = record,
        .kind = kind,
        .selfBilled = host.FUNKCJEMAGAZYNU.samofakturowanie(),
        .taxDate = record[DATA_DOK],
        .saleDate = saleDateOf(record, kind),
        // An internal invoice to a foreign one is itself in złoty.
        .currency = currencyOf(record, kind.fromPurchase ? Text() : record[WALUTA]),
        .account = bankAccount(host, record[KONTO].trimmed()),
    };
    // Must follow the initialisation above, whose currency code it uses, and must come before
    // anyone asks `soldByVatPayer`, which depends on the tax date it sets.
    if (kind.correction) readCorrected(document);
    readPaymentForm(document);
    return document;
}

BodyValues bodyValues(const Document& document, const InvoiceComposition& composition) {
    Host& host = document.host();
    const Record& record = document.record;
    // Kept with the placeholders unfilled, because `paymentOf` looks for the fund's placeholder in
    // them. Passing it the filled notes would lose the amount withheld.
    const Notes notes = storedNotes(document);
    const Signatories signatories{composition.recipientPerson, composition.issuingPerson};
    return {
        .kind = document.kind,
        .taxation = taxationOf(document),
        .discountColumns = host.FUNKCJEMAGAZYNU.drukujInformacjeORabacie(record.key()),
        .transaction = document.transaction(),
        .currency = document.currency,
        .correctedCurrency = document.corrected.currency,
        .payment = paymentOf(document, notes),
        .notAnInvoice = document.kind.proForma && document.soldByVatPayer(),
        .exemptionBasis = exemptionBasisOf(record),
        .notes = withPlaceholdersFilled(host, notes),
        .correctionReason = host.FUNKCJEMAGAZYNU.POWOD_K(),
        .footer = host.core.wczytaj(host[KatalogDanych] + "StopkaFaktury.txt").trimmed(),
        .farmerStatement = composition.farmerStatement && document.kind.farmer,
        .vatMarks = vatMarksOf(record),
        .signatories = host[WystawiajFakturyBezPodpisu] ? std::nullopt : std::optional(signatories),
    };
}

LineSource linesOf(const Document& document, const Taxation& taxation) {
    Host& host = document.host();
    const DocumentKey key = document.record.key();
    // The function copies the key and refers to the host, so it may outlive `document` but not the
    // host.
    return {
        .forEach =
            [&host, key](const auto& visit) {
                // Each call queries anew, so the lines can be visited more than once. The result
                // tells a query that did not run from a document without lines.
                const NeededQuery lines(host, table::OBROTYT, byKey(key));
                for (const Record& line : lines.fromHere()) visit(line);
                return lines.ran();
            },
        .changedOnly = document.kind.correction &&
                       !DRUKUJWSZYSTKIEPOZYCJEDOKUMENTUMAGAZYNOWEGO(host, key, {.compareRates = taxation.vatLayout}),
    };
}

}  // namespace selvane::composer
