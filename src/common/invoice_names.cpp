/*
 * Builds the names of an invoice from its key and its record in `OBROTYD`. `lookUp` supplies the
 * number, the receipt flag and the gross amount, and `STWORZNAZWEFAKTURYMAIL` joins them into the
 * readable name. The print job's name is that name cleaned, and the attachment's is the job's name
 * without contractor and dots, so a change to the readable name reaches all three.
 */
#include "common/invoice_names.h"

#include "common/document_names.h"
#include "common/file_names.h"
#include "platform/guards.h"

namespace selvane {
namespace {

struct NamedDocument {
    Text number;
    bool receipt = false;
    std::optional<double> gross;  ///< Unknown when the documents cannot be read.
};

NamedDocument lookUp(Host& host, const DocumentKey& key) {
    FunkcjeMagazynu& documents = host.FUNKCJEMAGAZYNU;
    const Query document(host, table::OBROTYD, byKey(key));
    // Without a query there is no record to read, so the number is made from the key alone and
    // `gross` stays unset, which later leaves the amount out of the name.
    if (!document.ran()) return {.number = documents.PelenNumer(key).trimmed()};
    const Text number = document[FAKTURA].blank() ? documents.NumerDokumentu() : documents.NumerFaktury();
    return {.number = number.trimmed(), .receipt = document[LPARA], .gross = document[WARTOSC_F]};
}

Text period(const DocumentKey& key) {
    return STRTRIM(key.year) + (key.month == 0 ? Text() : "-" + STRZERO(key.month, 2));
}

/// The code of an ordinary sale goes without saying.
Text codeAndCorrection(const Text& symbol) {
    const bool correction = symbol.startsWith("K");
    const Text code = symbol.mid(correction ? 1 : 0).trimmed();
    const bool ordinary = code == "WZ" || code == "WZ+" || code == "FA";
    // "KFZ" gives "FZ (korekta) ", "KWZ" only "(korekta) ", and "WZ" nothing.
    return (ordinary ? Text() : code + " ") + (correction ? "(korekta) " : "");
}

Text withoutQuotes(const Text& text) {
    return text.replaced("\"", "").replaced("'", "").trimmed();
}

}  // namespace

Text STWORZNAZWEFAKTURYMAIL(Host& host, const DocumentKey& key, const InvoiceNameParts& parts) {
    const NamedDocument document = lookUp(host, key);
    Text name = (document.receipt ? "Paragon" : DRUKMFAKTURANAZWAFAKTURY(host)) + " ";
    if (parts.yearAndMonth) name += period(key) + " ";
    name += codeAndCorrection(key.symbol) + document.number + " ";
    if (!parts.contractor.blank()) name += "- " + withoutQuotes(parts.contractor) + " ";
    // The decimal comma also matters to `STWORZNAZWEFAKTURYPLIK`, which deletes dots: 1230.00
    // would otherwise end as 123000.
    if (parts.grossAmount && document.gross) name += host.ZLOTY(*document.gross).replaced(".", ",");
    return name.trimmed();
}

Text STWORZNAZWEDRUKUFAKTURY(Host& host, const DocumentKey& key, const Text& contractor) {
    const InvoiceNameParts parts{.contractor = contractor,
                                 .yearAndMonth = host[saved(DoNazwyPDFDodajRokMiesiac)],
                                 .grossAmount = host[saved(DoNazwyPDFDodajKwoteBrutto)]};
    // Cleaning comes last, over the joined text, because the number brings slashes of its own:
    // "7/03/2024" becomes "7-03-2024".
    return USUNDZIWNEZNAKI(STWORZNAZWEFAKTURYMAIL(host, key, parts));
}

Text STWORZNAZWEFAKTURYPLIK(Host& host, const DocumentKey& key) {
    return STWORZNAZWEDRUKUFAKTURY(host, key, "").replaced(".", "");
}

Text STWORZNUMERFAKTURYMAIL(Host& host, const DocumentKey& key) {
    return lookUp(host, key).number;
}

}  // namespace selvane
