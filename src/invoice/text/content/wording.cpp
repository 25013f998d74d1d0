/*
 * Chooses the Polish wording of a text invoice by the kind of document and translates it.
 * identifyingLines puts together the title, the dates and the references, and the other public
 * functions supply the terms of payment, the captions of the copies and the signatures. Labels
 * stay in Polish until withTranslatedLabels handles them all at the end, so the helpers that add
 * lines translate none themselves. The soldWithVat() test decides whether the document is called
 * an invoice outright or takes the name that applied on its date.
 */
#include "invoice/text/content/wording.h"

#include "common/annotations.h"
#include "common/document_names.h"

namespace selvane::textmode {
namespace {

/// "faktury" or "rachunku".
Text ofTheInvoice(const SalesDocument& document) {
    return DRUKMFAKTURANAZWAFAKTURY(document.host(), GrammaticalCase::Genitive, document.record[DATA_DOK]).lower();
}

Text nameEnding(const SalesDocument& document) {
    // Supplies the ending of adjectives, which must agree with the name in gender: "wewnętrzn"
    // becomes "wewnętrzna" beside "Faktura".
    return DRUKMFAKTURANAZWAFAKTURYLITERKAOSTATNIA(document.host(), document.record[DATA_DOK]);
}

/// What follows the document's name in its title, with the blank before it.
Text kindWord(const SalesDocument& document) {
    // The first match wins and only one word is added, so a farmer's document that is also
    // internal is marked " RR".
    if (document.kind.farmer) return " RR";
    if (document.kind.internal) return " wewnętrzn" + nameEnding(document);
    if (document.kind.proForma) return " proforma";
    return document.kind.advance ? " zaliczkowa" : "";
}

Text title(const SalesDocument& document) {
    Host& host = document.host();
    const DocumentKind& kind = document.kind;
    const auto ifCorrection = [&](const Text& word) { return kind.correction ? word : Text(); };
    // Stands before the other cases, so a receipt that is a correction is still called "Paragon".
    if (kind.receipt) return "Paragon";

    // The user's own name for internal documents replaces the standard name together with its kind
    // word. The ending of "korygując" is taken from that name.
    if (const Text name = host[FakturaWewnetrznaNazwa].trimmed(); kind.internal && !name.empty()) {
        return name + ifCorrection(" korygując" + DRUKMLITERKAOSTATNIAODNAZWY(name));
    }
    if (document.soldWithVat()) {
        // For example, a farmer's correction becomes "Faktura VAT Korygująca RR", and the
        // correction of an advance invoice "Faktura Korygująca zaliczkowa".
        return Text(kind.farmer ? "Faktura VAT" : "Faktura") + ifCorrection(" Korygująca") + kindWord(document);
    }
    return DRUKMFAKTURANAZWAFAKTURY(host, GrammaticalCase::Nominative, document.record[DATA_DOK]) +
           ifCorrection(" korygując" + nameEnding(document)) + kindWord(document);
}

Text saleDateLabel(const SalesDocument& document) {
    if (document.kind.farmer || document.kind.fromPurchase) return "Data nabycia";
    if (document.kind.advance) return "Data otrzymania zaliczki";
    return document.host()[DrukujDataSprzedazy] ? "Data sprzedaży" : "Data zakończenia dostawy / wykonania usługi";
}

bool showsSaleDate(const SalesDocument& document) {
    // Compares the texts as printed, not the dates. Nothing is lost when they agree, because
    // addCorrected prints the same text under the same label.
    if (document.kind.correction && document.corrected.saleDate == document.saleDate) return false;
    // The label would speak of an advance received, so a zero amount gets no date.
    if (document.kind.advance && isZero(document.record[WARTOSC_Z])) return false;
    return !document.kind.proForma;
}

void addTitle(InformationLines& lines, const SalesDocument& document) {
    Host& host = document.host();
    const DocumentKind& kind = document.kind;
    if (kind.receipt) lines.push_back({Text(kind.fromPurchase ? "Nabycie" : "Sprzedaż") + " detaliczna"});
    lines.push_back({title(document) + " nr", host.FUNKCJEMAGAZYNU.NumerFaktury().trimmed()});
    // An annotation has a label but no value, so the head prints it without a colon.
    for (const Text& annotation : USTALDODATKOWYOPISNAFAKTURE(host)) lines.push_back({annotation});
    lines.push_back({kind.receipt ? "Data paragonu" : "Data faktury", host.DTOCDRUK(document.record[DATA_FAKT])});
}

void addSale(InformationLines& lines, const SalesDocument& document) {
    Host& host = document.host();
    const DocumentKind& kind = document.kind;
    if (showsSaleDate(document)) lines.push_back({saleDateLabel(document), document.saleDate});
    // This number comes from NumerDokumentu, not from NumerFaktury, which supplies the one in the
    // title.
    if (host[WydrukInfoWZ] && !kind.standalone && !kind.farmer && !kind.advance) {
        lines.push_back({"Na podstawie", host.FUNKCJEMAGAZYNU.NumerDokumentu().trimmed()});
    }
}

void addPurchase(InformationLines& lines, const SalesDocument& document) {
    lines.push_back({"Na podstawie faktury", document.record[FAKTURA_D].trimmed()});
    // Does not ask showsSaleDate, so the date of purchase is printed for corrections too.
    lines.push_back({saleDateLabel(document), document.saleDate});
}

void addCorrected(InformationLines& lines, const SalesDocument& document) {
    const CorrectedInvoice& corrected = document.corrected;
    // Without VAT the name is inflected to follow "Do", as in "Do rachunku nr".
    const Text label = document.soldWithVat() ? "Do faktury nr" : "Do " + ofTheInvoice(document) + " nr";
    lines.push_back({label, corrected.number});
    lines.push_back({"z dnia", corrected.date});
    if (!document.kind.fromPurchase) lines.push_back({saleDateLabel(document), corrected.saleDate});
}

// Takes a copy of the lines and changes only the labels; a value that needs translating must be
// translated when it is added.
InformationLines withTranslatedLabels(const Host& host, InformationLines lines) {
    for (InformationLine& line : lines) line.label = host.TXTTRANSLATE(line.label);
    return lines;
}

Text signatureCaption(const Host& host, const Text& purpose) {
    const Text person = host[lFakturaDrukujOsobaZamiastPodpisOsoby] ? "osoba upoważniona" : "podpis osoby upoważnionej";
    // The sentence is translated whole, for example "podpis osoby upoważnionej do wystawienia
    // faktury", so the purpose must arrive in Polish with its leading space.
    return host.TXTTRANSLATE(person + purpose);
}

Signature issuerSignature(const SalesDocument& document, const Text& name) {
    const Text purpose =
        document.kind.receipt ? " do wystawienia paragonu" : " do wystawienia " + ofTheInvoice(document);
    return {name, signatureCaption(document.host(), purpose)};
}

Signature receiverSignature(const SalesDocument& document, const Text& name) {
    Host& host = document.host();
    const bool receipt = document.kind.receipt;
    // An empty signature is returned, not left out, so signatures() still gives two entries in
    // their places.
    if (!host[receipt ? DrukarkaDrukujPodpisOdbiorcyNaParagonie : DrukarkaDrukujPodpisOdbiorcyNaFakturze]) return {};

    const Text ownCaption = host[cFakturaDrukujPodpisOdbiorcy];
    // The caption is translated with its "#" signs still in it, and they become spaces afterwards.
    // It replaces the standard wording whole, for receipts as well as invoices.
    if (!ownCaption.blank()) return {name, host.TXTTRANSLATE(ownCaption).replaced("#", " ")};
    return {name, signatureCaption(host, receipt ? " do odbioru paragonu" : " do odbioru " + ofTheInvoice(document))};
}

}  // namespace

InformationLines identifyingLines(const SalesDocument& document) {
    InformationLines lines;
    addTitle(lines, document);
    if (document.kind.fromPurchase) {
        addPurchase(lines, document);
    } else {
        addSale(lines, document);
    }
    if (document.kind.correction) addCorrected(lines, document);
    // Printed last, for sales, purchases and corrections alike, when the customer's order number
    // is filled.
    if (const Text order = document.record[NR_ZAM_K]; !order.blank()) {
        lines.push_back({"Nr zamówienia kontrahenta", order.trimmed()});
    }
    return withTranslatedLabels(document.host(), lines);
}

InformationLines deliveryAndPaymentLines(const SalesDocument& document) {
    if (document.kind.receipt) return {};
    Host& host = document.host();
    const Record& record = document.record;

    InformationLines lines;
    if (!record[TRANSPORT].blank())
        lines.push_back({"Forma transportu", host.TXTTRANSLATE(record[TRANSPORT].trimmed())});
    // Added even when the form of payment is blank, unlike the transport; the label then stands
    // alone.
    lines.push_back({"Forma płatności", host.TXTTRANSLATE(record[ZAPLATA].trimmed())});
    if (host[DrukujDateZaplatyNaFakturze]) lines.push_back({"Termin płatności", host.DTOCDRUK(record[TERMIN])});
    return withTranslatedLabels(host, lines);
}

CopyCaptions copyCaptions(const SalesDocument& document) {
    Host& host = document.host();
    const CopyMarking marking = copyMarking(host);
    // Blank captions also tell the head to reserve no line for them.
    if (document.kind.receipt || marking == CopyMarking::None) return {};
    // Copy gives "Kopia" for both captions and Original gives "Oryginał" for both; any other
    // marking that gets here gives "Oryginał" first and "Kopia" for the further ones.
    return {.first = host.TXTTRANSLATE(marking == CopyMarking::Copy ? "Kopia" : "Oryginał"),
            .further = host.TXTTRANSLATE(marking == CopyMarking::Original ? "Oryginał" : "Kopia")};
}

std::array<Signature, 2> signatures(const SalesDocument& document, const InvoiceChoices& choices) {
    const Signature issuer = issuerSignature(document, choices.issuer);
    const Signature receiver = receiverSignature(document, choices.receiver);
    // A farmer's invoice has the issuer first. Other documents, a farmer's receipt included, have
    // the receiver first.
    if (document.kind.farmer && !document.kind.receipt) return {issuer, receiver};
    return {receiver, issuer};
}

}  // namespace selvane::textmode
