/*
 * Prints the invoices of a list window as a table with net, VAT and gross sums. An empty list is
 * printed only if the user agrees. The columns depend on the data and the company: order numbers,
 * VAT and currency can each be omitted, while cells() returns a value for every column regardless.
 */
#include <array>

#include "statements/statements.h"
#include "statements/table_statement.h"

namespace selvane {
namespace {

using namespace statements;

std::vector<Criterion> criteria(Host& host, const ListWindow& window) {
    const auto comparison = [&](const Input& value) {
        const Text amount = host.ZLOTY(value.number());  // before its sign: a wrong value is the error named
        // The sign comes from a window field of its own, not from criterion 6, and stands before
        // the amount with one space between them.
        return window["znak"].text() + " " + amount;
    };
    return Criteria(host, window)
        .text(1, "Symbol dokumentu")
        .text(2, "Numer faktury zawiera")
        .text(3, "Kontrahent")
        .printDate(4, "Data faktury od")
        .printDate(5, "Data faktury do")
        .formatted(6, "Wartość faktury", comparison)
        .formatted(7, "Typ", &Input::text)
        .text(8, "Przedstawiciel handlowy")
        .text(9, "Opis")
        .text(10, "Zrealizowane")
        .text(11, "Waluta")
        .text(12, "Forma płatności")
        .formatted(13, "Typ dokumentu", salesOrPurchases)
        .lines();
}

bool anyOrderNumber(const Area& invoices) {
    // Looks for one invoice with an order number; if all are blank, columns() omits the column.
    return invoices.anyInFileOrder([](const Record& invoice) { return !invoice[NR_ZAM_K].blank(); });
}

std::vector<TableColumn> columns(const Area& invoices, const Currencies& currencies) {
    // A company without VAT gets a single amount column, titled "Wartość" instead of "Wartość
    // brutto", as net and VAT are omitted.
    const bool withVat = invoices.host().oFirma.CzyWVAT();
    return {
        {.title = "L.p.", .width = 100, .align = rowNumberAlign(invoices.host())},
        {.title = "Przed. hand.", .width = 100, .align = Align::Centre},
        {.title = "Typ", .width = 100, .align = Align::Centre},
        {.title = "Faktura", .width = 300},
        {.title = "Data faktury", .width = 200, .align = Align::Centre},
        {.title = "NIP", .width = 200},
        {.title = "Kontrahent", .width = 500},
        {.title = "Numer zamówienia kontrahenta", .width = 300, .omitted = !anyOrderNumber(invoices)},
        {.title = "Wartość netto", .width = 200, .summed = true, .omitted = !withVat, .align = Align::Right},
        {.title = "Wartość VAT", .width = 200, .summed = true, .omitted = !withVat, .align = Align::Right},
        {.title = withVat ? "Wartość brutto" : "Wartość", .width = 200, .summed = true, .align = Align::Right},
        {.title = "Waluta", .width = 100, .omitted = !currencies.several(), .align = Align::Centre},
        {.title = "Termin zapłaty", .width = 200, .align = Align::Centre},
        {.title = "Dokument zaksięgowany", .width = 200, .align = Align::Centre},
    };
}

// Without VAT the net value equals the gross, so amounts() arrives at a VAT of 0; otherwise it is
// worked out from the invoice's key and CENA_BRT.
double netValue(Host& host, const Record& invoice) {
    if (!host.oFirma.CzyWVAT()) return invoice[WARTOSC_F];
    return host.FUNKCJEMAGAZYNU.wartoscDokumentuNetto(invoice.key(), invoice[CENA_BRT]);
}

/// The net value, the VAT and the gross value. A counting pass leaves them empty: the table prints an amount on one
/// line, so they cannot lengthen the row, and the net value is asked for only by a pass that draws.
std::array<TableCell, 3> amounts(const Record& invoice, const Currencies& currencies, bool counting) {
    if (counting) return {};
    Host& host = invoice.host();
    const double net = netValue(host, invoice);
    const double gross = invoice[WARTOSC_F];
    const auto [summedNet, summedGross] = currencies.toSum(invoice, {net, gross});
    // VAT is not read but taken as gross minus net, both for the cell and for the sum: 123 and 100
    // give 23. A change to the net value therefore changes the VAT as well.
    return {{{host.ZLOTY(net), summedNet},
             {host.ZLOTY(gross - net), summedGross - summedNet},
             {host.ZLOTY(gross), summedGross}}};
}

std::vector<TableCell> cells(const Record& invoice, int number, const Currencies& currencies, bool counting) {
    Host& host = invoice.host();
    auto [net, vat, gross] = amounts(invoice, currencies, counting);
    // Fourteen cells in the order of the fourteen columns. A new column needs its cell at the same
    // place, even if it can be omitted.
    return {STRTRIM(number),
            invoice[PRZED_HAND].trimmed(),
            invoice[SYMBOL].trimmed(),
            invoice[FAKTURA].trimmed(),
            host.DTOCDRUK(invoice[DATA_FAKT]),
            host.KONTRAHENT.nip(invoice[NAZWA_SKR]),
            contractorName(invoice),
            invoice[NR_ZAM_K].trimmed(),
            std::move(net),
            std::move(vat),
            std::move(gross),
            currencyName(invoice),
            host.DTOCDRUK(invoice[TERMIN]),
            postingState(invoice)};
}

}  // namespace

void DRUKUJMZESTAWIENIEFAKTUR(Host& host, const ListWindow& window) {
    const ListedArea invoices(window.area(host));
    const Text question = "Zestawienie nie zawiera żadnych pozycji. Czy jesteś pewien że chcesz je wydrukować?";
    // The question is put only for an empty area, because && skips it when there are records. A
    // yes goes on to print a table without rows.
    if (!invoices.hasRecords() && !host.messages.PYTANIE(question)) return;
    printStatement(invoices, {"Zestawienie faktur", criteria(host, window), columns, cells});
}

}  // namespace selvane
