/*
 * Turns the XML of a receipt into the headings and rows to be printed. readReceipt looks up the
 * Potwierdzenie element in the parsed document, but takes the schema version and the signing time
 * from the raw text by searching for markers. If the element is there, receiptEntries builds a
 * fixed sequence of entries, in which a missing child leaves its value empty; if not,
 * failureEntries shows the text itself. Version and time have to be stored first, because
 * receiptEntries reads both from the Receipt.
 */
#include "accounting/notes/receipt.h"

namespace selvane::notes {
namespace {

/// The text of a child element; "" when there is none.
Text UPOPOLEXML(XmlNode& node, const char* name) {
    const auto child = node.getChild(name);
    return child ? child->inner() : Text();
}

/// The character after `wersjaSchemy=` and its quote, preferably the receipt element's own; "6" without one.
Text schemaVersion(const Text& xml) {
    // The longer marker goes first, as the shorter one would also match the attribute on an
    // element that stands earlier in the text.
    for (const Text marker : {"Potwierdzenie wersjaSchemy=", "wersjaSchemy="}) {
        const std::size_t at = xml.find(marker);
        if (at == Text::npos) continue;
        // The 1 skips the quote. In wersjaSchemy="7" found at 0, the marker is 13 long, the quote
        // is at 13 and the 7 at 14.
        const std::size_t value = at + marker.size() + 1;
        return value < xml.size() ? xml.mid(value, 1) : Text("6");
    }
    return "6";
}

/// Empty unless the signature has both tags, in their order.
Text signingTime(const Text& xml) {
    const Text opening = "<xades:SigningTime>";
    const std::size_t opened = xml.find(opening);
    const std::size_t closed = xml.find("</xades:SigningTime>");
    if (opened == Text::npos || closed == Text::npos) return {};
    const std::size_t from = opened + opening.size();
    // Tags in the wrong order would make the unsigned difference wrap round to a huge length, so
    // they are caught before the cut.
    return closed > from ? xml.mid(from, closed - from) : Text();
}

// Any other code is printed as received, so a new value is still visible on the receipt.
Text purposeOf(const Text& purpose) {
    if (purpose == "1") return "złożenie po raz pierwszy deklaracji za dany okres";
    if (purpose == "2") return "korekta deklaracji za dany okres";
    return purpose;
}

/// "Marzec 2026", "2 kwartał 2026", "2026", or "-" without a year.
Text periodOf(Host& host, const Text& year, const Text& month, const Text& quarter) {
    // The month takes precedence; the quarter counts only when the month is blank. With both blank
    // the trimming below leaves the year alone.
    Text period = month;
    if (period.blank()) {
        period = quarter;
        if (!period.blank()) period += " kwartał";
    } else if (const double number = VAL(period); number >= 1 && number <= 12) {
        // The list is addressed from 1, so month "3" takes entry 3. A number outside 1 to 12 stays
        // as it was written: "13" with the year 2026 gives "13 2026".
        period = host[Miesiace][static_cast<int>(number)].text();
    }
    return year.blank() ? Text("-") : (period + " " + year).trimmed();
}

Text taxNumbers(XmlNode& receipt, const char* nip, const char* pesel) {
    // Trimming removes the joining blank when one of the numbers is missing; with both missing the
    // box stays empty.
    return (UPOPOLEXML(receipt, nip) + " " + UPOPOLEXML(receipt, pesel)).trimmed();
}

std::vector<ReceiptEntry> periodEntries(Host& host, XmlNode& receipt) {
    const auto field = [&](const char* name) { return UPOPOLEXML(receipt, name); };
    return {
        ReceiptRow{{{"Cel złożenia", purposeOf(field("CelZlozenia"))}}},
        ReceiptRow{{{"Część deklaracyjna", periodOf(host, field("RokCD"), field("MiesiacCD"), field("KwartalCD"))},
                    {"Część ewidencyjna", periodOf(host, field("RokCE"), field("MiesiacCE"), field("KwartalCE"))}}}};
}

std::vector<ReceiptEntry> receiptEntries(Host& host, XmlNode& receipt, const Receipt& read) {
    const auto field = [&](const char* name) { return UPOPOLEXML(receipt, name); };
    std::vector<ReceiptEntry> entries{
        ReceiptHeading{{"A. NAZWA PEŁNA PODMIOTU, KTÓREMU DORĘCZONO DOKUMENT ELEKTRONICZNY"}},
        ReceiptRow{{{"", field("NazwaPodmiotuPrzyjmujacego")}}},
        ReceiptHeading{{"B. INFORMACJA O DOKUMENCIE",
                        "Dokument został zarejestrowany w systemie teleinformatycznym Ministerstwa Finansów"}},
        ReceiptRow{
            {{"Identyfikator dokumentu", field("NumerReferencyjny")}, {"Dnia (data, czas)", field("DataWplyniecia")}}},
        ReceiptRow{{{"Skrót złożonego dokumentu - identyczny z wartością użytą do podpisu dokumentu",
                     field("SkrotDokumentu")}}},
        ReceiptRow{{{"Skrót dokumentu w postaci otrzymanej przez system (łącznie z podpisem elektronicznym)",
                     field("SkrotZlozonejStruktury")}}},
        ReceiptRow{{{"Dokument zweryfikowano pod względem zgodności ze strukturą logiczną",
                     field("NazwaStrukturyLogicznej")}}},
        ReceiptRow{{{"Identyfikator podatkowy podmiotu występującego jako pierwszy na dokumencie",
                     taxNumbers(receipt, "NIP1", "PESEL1")},
                    {"Identyfikator podatkowy podmiotu występującego jako drugi na dokumencie",
                     taxNumbers(receipt, "NIP2", "PESEL2")}}},
        ReceiptRow{{{"Urząd skarbowy, do którego został złożony dokument",
                     host.application.ZdekodujKodUrzedu(field("KodUrzedu"))}}},
    };
    // Only the seventh version of the schema has the purpose and the periods.
    if (read.schemaVersion == "7") {
        // The rows come between the tax office and the time stamp, so they are added before the
        // closing entries. Moving them is fine, as the list they come from is a temporary.
        for (ReceiptEntry& entry : periodEntries(host, receipt)) entries.push_back(std::move(entry));
    }
    entries.push_back(ReceiptRow{{{"Stempel czasu", field("StempelCzasu")}}});
    // The left box has a label and no value: the statement itself is the content.
    entries.push_back(
        ReceiptRow{{{"Dokument wystawiony automatycznie przez system teleinformatyczny Ministerstwa Finansów", ""},
                    {"Data i czas wystawienia dokumentu", read.signingTime}}});
    return entries;
}

/// The XML is shown as it came, unconverted.
std::vector<ReceiptEntry> failureEntries(const Text& xml) {
    return {ReceiptHeading{{"Nieprawidłowa struktura UPO"}}, ReceiptRow{{{"XML", xml.trimmed()}}}};
}

}  // namespace

Receipt readReceipt(Host& host, const Text& xml) {
    Receipt receipt;
    // Empty input never reaches the parser. The receipt then keeps its defaults, version "6" and a
    // signing time of blanks.
    if (xml.empty()) {
        receipt.entries = failureEntries(xml);
        return receipt;
    }
    const std::shared_ptr<XmlNode> document = host.core.loadXml(xml.bytes());
    const std::shared_ptr<XmlNode> node = document->findSingleNode("Potwierdzenie");
    // Both are cut from the text as it came, not from what the parser made of it.
    receipt.schemaVersion = schemaVersion(xml);
    receipt.signingTime = signingTime(xml);
    // The element's absence alone decides for the failure entries; a receipt that lacks single
    // fields is still printed as a receipt.
    receipt.entries = node ? receiptEntries(host, *node, receipt) : failureEntries(xml);
    return receipt;
}

}  // namespace selvane::notes
