/*
 * Prints the documents of a list window as a table with row numbers and with net and gross sums.
 * The entry point stops at once when the area has no records; otherwise it hands the criteria,
 * columns and cells to printStatement, the last two as functions. Currencies decides both whether
 * the currency column appears and what an amount adds to the sums.
 */
#include "statements/statements.h"
#include "statements/table_statement.h"

namespace selvane {
namespace {

using namespace statements;

// Any choice other than 1 or 2 falls to the third name, so a further choice would need a case of
// its own here.
Text postingChoice(int choice) {
    if (choice == 1) return "Niezaksięgowane";
    return choice == 2 ? "Zaksięgowane" : "Nie podlegające księgowaniu";
}

std::vector<Criterion> criteria(Host& host, const ListWindow& window) {
    return Criteria(host, window)
        .text(1, "Symbol dokumentu")
        .text(2, "Kontrahent")
        .choice(3, postingChoice)
        .oneOf(4, {"Niezafakturowane", "Zafakturowane", "Nie podlegające fakturowaniu"})
        .printDate(5, "Data dokumentu od")
        .printDate(6, "Data dokumentu do")
        .printDate(7, "Data faktury od")
        .printDate(8, "Data faktury do")
        .oneOf(9, {"Bez wystawionego paragonu", "Z wystawionym paragonem", "Nie podlegające paragonowi"})
        .text(10, "Przedstawiciel handlowy")
        .text(11, "Uwagi")
        .text(12, "Waluta")
        .formatted(13, "Typ dokumentu", salesOrPurchases)
        .lines();
}

std::vector<TableColumn> columns(const Area& documents, const Currencies& currencies) {
    // The thirteen columns match the thirteen cells by position. The currency column may be
    // omitted, yet cells() still returns its value, so the positions after it hold.
    return {
        {.title = "L.p.", .width = 100, .align = rowNumberAlign(documents.host())},
        {.title = "Numer dokumentu", .width = 300},
        {.title = "Data dokumentu", .width = 200, .align = Align::Centre},
        {.title = "NIP", .width = 200},
        {.title = "Kontrahent", .width = 500},
        {.title = "Przed. hand.", .width = 100, .align = Align::Centre},
        {.title = "Typ", .width = 100, .align = Align::Centre},
        {.title = "Numer faktury/paragonu", .width = 300},
        {.title = "Data faktury", .width = 200, .align = Align::Centre},
        {.title = "Wartość netto", .width = 200, .summed = true, .align = Align::Right},
        {.title = "Wartość brutto", .width = 200, .summed = true, .align = Align::Right},
        {.title = "Waluta", .width = 100, .omitted = !currencies.several(), .align = Align::Centre},
        {.title = "Dokument zaksięgowany", .width = 200, .align = Align::Centre},
    };
}

Text salesProof(const Record& document) {
    // The invoice takes precedence: a document with both flags set reads "Faktura", and one with
    // neither stays empty.
    if (document[LFAKT]) return "Faktura";
    return document[LPARA] ? "Paragon" : "";
}

/// The net and the gross value. A counting pass leaves them empty: the table prints an amount on one line, so they
/// cannot lengthen the row.
std::array<TableCell, 2> amounts(const Record& document, const Currencies& currencies, bool counting) {
    if (counting) return {};
    Host& host = document.host();
    const double net = document[WARTOSC_D];
    const double gross = document[WARTOSC_F];
    // Text and sum are kept apart: the cell shows the amount as the document holds it, while the
    // column's sum takes the rounded result of toSum.
    const auto [summedNet, summedGross] = currencies.toSum(document, {net, gross});
    return {{{host.ZLOTY(net), ZAOKRAGLIJ(summedNet)}, {host.ZLOTY(gross), ZAOKRAGLIJ(summedGross)}}};
}

std::vector<TableCell> cells(const Record& document, int number, const Currencies& currencies, bool counting) {
    Host& host = document.host();
    // The binding holds an array of its own, so net and gross can be moved into the result below.
    auto [net, gross] = amounts(document, currencies, counting);
    return {STRTRIM(number),
            host.FUNKCJEMAGAZYNU.NumerDokumentu(),
            host.DTOCDRUK(document[DATA_DOK]),
            host.KONTRAHENT.nip(document[NAZWA_SKR]),
            contractorName(document),
            document[PRZED_HAND].trimmed(),
            salesProof(document),
            host.FUNKCJEMAGAZYNU.NumerFaktury().trimmed(),
            host.DTOCDRUK(document[DATA_FAKT]),
            std::move(net),
            std::move(gross),
            currencyName(document),
            postingState(document)};
}

}  // namespace

void DRUKUJMZESTAWIENIEDOKUMENTOW(Host& host, const ListWindow& window) {
    const ListedArea documents(window.area(host));
    // Leaves before the criteria are read, so an empty list produces no output and no question.
    if (!documents.hasRecords()) return;
    printStatement(documents, {"Zestawienie dokumentów", criteria(host, window), columns, cells});
}

}  // namespace selvane
