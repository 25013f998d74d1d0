/*
 * Prints an order, in a language chosen by the user, through the table and closing that it shares
 * with offers. DRUKUJMZAMOWIENIE asks for the language, sums up the advances, then reads the order
 * within the print run and hands its terms to printTerms. The closing differs from an offer's: it
 * adds the total in figures and words, on request the advances and what remains, and a signature
 * at the right.
 */
#include "common/document_query.h"
#include "common/file_names.h"
#include "common/number_texts.h"
#include "layout/print_run.h"
#include "layout/signature.h"
#include "platform/guards.h"
#include "warehouse/documents/orders/terms.h"

namespace selvane {
namespace {

using namespace warehouse_documents;

constexpr TermsKind orders{.headers = table::ZAMOWD,
                           .lines = table::ZAMOWT,
                           .discountColumns = ZamowDrukujRabat,
                           .netAndGross = ZamowDrukujNettoIBrutto,
                           .priceDecimals = MagazynIMPP};

// Goes through the records from the query's current one on, so nothing may move it before the
// loop. An order without advances gives 0.
double advancesPaid(Host& host, const DocumentKey& key) {
    double sum = 0;
    const NeededQuery advances(host, table::ZALICZK, byKey(key));
    for (const Record& advance : advances.fromHere()) sum += advance[ZALICZKA];
    return sum;
}

// Optional rows are listed with a flag instead of being left out. The deadline has no flag, so its
// row is printed even when the date is empty.
std::vector<TermsRow> headerRows(const Record& order, const DocumentKey& key, const Terms& terms) {
    Host& host = order.host();
    const Text contractorsNumber = order[NR_ZAM_K].trimmed();
    const Text transport = order[TRANSPORT].trimmed();
    std::vector<TermsRow> rows{
        {"Nr dokumentu:", host.FUNKCJEMAGAZYNU.PelenNumer(key).trimmed()},
        {"Nr zamówienia kontrahenta:", contractorsNumber, !contractorsNumber.blank()},
        {"Data dokumentu:", host.DTOCDRUK(terms.date).trimmed()},
        {"Termin realizacji:", host.DTOCDRUK(terms.deadline).trimmed()},
        {"Forma płatności:", host.TXTTRANSLATE(terms.paymentForm), !terms.paymentForm.blank()},
        {"Forma transportu:", host.TXTTRANSLATE(transport), !transport.blank()},
        {"Zrealizowane", "", terms.fulfilled},
    };
    // The labels are translated here in one pass, so a new row needs only its Polish label. Values
    // are not touched; those made of words are translated in the list above.
    for (TermsRow& row : rows) row.label = host.TXTTRANSLATE(row.label);
    return rows;
}

TermsHeader headerOf(const Record& order, const DocumentKey& key, const Terms& terms) {
    Host& host = order.host();
    TermsHeader header{
        .letterhead = {.title = host.TXTTRANSLATE("Zamówienie"), .pageLabel = host.TXTTRANSLATE("Strona") + " "},
        .rows = headerRows(order, key, terms),
        .contractorTitle = host.TXTTRANSLATE(key.symbol.contains("ZD") ? "Dostawca" : "Nabywca")};
    // For other symbols the recipient's title stays unset, and the shared header then ends after
    // the contractor.
    if (key.symbol.contains("ZO")) header.recipientTitle = DRUKFAKTURAUSTALNAZWEODBIORCY(host, {.date = terms.date});
    return header;
}

std::vector<Text> totalLines(Host& host, const Terms& terms, double advances) {
    double total = 0;
    // Adds up the gross values already rounded line by line, so the total equals the sum of the
    // rows. Without VAT gross is the same as net.
    for (const Line& line : terms.lines) total += priceOf(host, terms, line).value.gross;

    const auto labelled = [&](const Text& label, const Text& value) { return host.TXTTRANSLATE(label) + ": " + value; };
    // Writes the amount with a decimal comma and the trimmed currency: 1234.5 becomes 1234,50 and
    // the currency after it.
    const auto plain = [&](double amount) {
        return decimalText(amount, 2).replaced(".", ",") + " " + terms.currency.trimmed();
    };
    std::vector<Text> lines{labelled("razem", host.ZLOTY(total)),
                            labelled("słownie", inWords(host, total, {terms.currency}))};
    if (host[DrukujFakturyZaplaconoPozostalo]) {
        lines.push_back(labelled("wpłacono zaliczki", plain(advances)));
        // Turns negative when the advances exceed the total.
        lines.push_back(labelled("pozostało do zapłaty", plain(total - advances)));
    }
    return lines;
}

void printSignature(Page& page) {
    dropToSignature(page);
    page.text({1300, page.y + 50, 800, 50}, page.host()[cDrukarkaPodpis], centred);
    page.text({1300, page.y, 800, 50}, page.host().TXTTRANSLATE("(sporządził)"), centred);
    page.line({1300, page.y + 50}, {2100, page.y + 50});
    signOff(page);
}

TermsClosing closingOf(Host& host, const Terms& terms, double advances) {
    constexpr double gap = 55;
    constexpr double lineHeight = 45;
    // Built before the closing, because their number decides its depth: two lines reach 55 + 2 *
    // 45 = 145 below the note, four reach 235.
    const std::vector<Text> lines = totalLines(host, terms, advances);
    return {.currency = terms.currency,
            .textDepth = gap + lineHeight * static_cast<double>(lines.size()),
            .draw = [lines](Page& page) {
                // The steps down to the last line must add up to textDepth, or the check for space
                // would not match what is drawn. The lines are copied into the closure, which
                // outlives this function.
                page.y -= gap;
                for (const Text& line : lines) page.printLine(0, 2100, lineHeight, line);
                // Space between text and signature, left out of textDepth because no text stands
                // in it.
                page.y -= lineHeight;
                printSignature(page);
            }};
}

}  // namespace

void DRUKUJMZAMOWIENIE(Host& host, const DocumentKey& key) {
    if (!canQueryDocument(host, orders.headers, key)) return;
    // Without a chosen language nothing is printed, and the selection has not been touched yet.
    if (!host.translator.TXTSELECTLANGUAGE()) return;
    const SelectionGuard selection(host);
    // Must exist before the first text is translated and last until the run is over, as header,
    // columns and closing all translate while printing.
    const Translation translation(host);
    const Text number = host.FUNKCJEMAGAZYNU.PelenNumer(key);
    printsUnlessUnqueried(host, number, [&] {
        const double advances = advancesPaid(host, key);
        host.application.kopiuj();
        printRun(host, {.name = "Zamówienie " + USUNDZIWNEZNAKI(number)}, [&](Page& page) {
            const NeededQuery order(host, orders.headers, byKey(key));
            const Terms terms = Terms::read(order, key, orders);
            printTerms(page, terms, headerOf(order, key, terms), closingOf(host, terms, advances));
        });
    });
}

}  // namespace selvane
