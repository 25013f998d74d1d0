/*
 * Lists a buyer's open receivables with the total left to pay, and prints the list on graphic or
 * text pages. The constructor has buduj make the whole text once; printing only moves state and
 * list_ forward, so an unfinished list goes on at the next call. PrzygotujDoDruku starts the same
 * text again without another lookup.
 */
#include "invoice/attachments/unpaid_invoices.h"

#include <algorithm>
#include <set>

#include "common/document_query.h"
#include "invoice/text/table/remarks.h"

namespace selvane {
namespace {

Text buyerOf(Host& host, const DocumentKey& invoice) {
    const NeededQuery document(host, table::OBROTYD, byKey(invoice));
    return document[NAZWA_SKR];
}

Text lineOf(Host& host, const Receivable& open) {
    const auto labelled = [&](const Text& label, const Text& value) { return host.TXTTRANSLATE(label) + " " + value; };
    Text line = open.number.trimmed() + " " + labelled("z dnia", DTOC(open.date)) + " " +
                labelled("w wysokości", host.ZLOTYCENA(open.amount));
    // The remainder is named only after a part payment: 100 with 40 paid adds a remainder of 60,
    // while a wholly unpaid 100 stands alone.
    if (!isZero(open.paid)) line += ", " + labelled("pozostało", host.ZLOTYCENA(open.amount - open.paid));
    line += ", " + labelled("termin płatności", DTOC(open.due));
    // On the due date itself the invoice is not yet overdue.
    if (host.DATE() > open.due) line += " " + host.TXTTRANSLATE("(przeterminowana)");
    return line;
}

/// Of several receivables with one number only the earliest counts.
Text listOf(Host& host, std::vector<Receivable> receivables) {
    // The sort must come before the loop, which keeps the first of each number. Being stable, it
    // leaves receivables of one date in the order given.
    std::ranges::stable_sort(receivables, {}, &Receivable::date);
    Text list = host.TXTTRANSLATE("Niezapłacone faktury") + ":";
    double total = 0;
    std::set<Text> listed;
    for (const Receivable& open : receivables) {
        // A skipped duplicate stays out of the total too.
        if (!listed.insert(open.number.trimmed()).second) continue;
        list += "#   " + lineOf(host, open);
        total += open.amount - open.paid;
    }
    return list + "#" + host.TXTTRANSLATE("Łącznie pozostało do zapłaty") + ": " + host.ZLOTYCENA(total);
}

}  // namespace

Text DrukFakturaZap::buduj(Host& host, const DocumentKey& invoice) {
    const Text buyer = buyerOf(host, invoice);
    // The empty text makes Drukuj finish at once without drawing.
    if (host.KONTRAHENT.czyIncydentalny(buyer)) return {};

    std::vector<Receivable> receivables = host.FUNKCJEROZLICZENIA.przygotujTerminarzNaleznosciWPamieci(buyer);
    if (receivables.empty()) return host.TXTTRANSLATE("Wszystkie poprzednie faktury zapłacone");
    return listOf(host, std::move(receivables));
}

void DrukFakturaZap::PrzygotujDoDruku() {
    state = {};
    list_ = AttachedList(bold);
}

Progress DrukFakturaZap::Drukuj(Page& page, const AttachmentMetrics& metrics) {
    if (state.lNiezaplaconeFakturyWydrukowane || cNiezaplaconeFaktury.blank()) return Progress::Done;

    const Progress progress = list_.print(page, cNiezaplaconeFaktury, metrics);
    state = {.lPierwszaProbaDruku = false, .lNiezaplaconeFakturyWydrukowane = progress == Progress::Done};
    return progress;
}

bool DrukFakturaZap::DrukujIglowa(textmode::TextPages& pages) {
    if (!state.lNiezaplaconeFakturyWydrukowane) {
        // The added "#" closes the last line. A false result leaves the flag down, so the next
        // call tries again.
        state.lNiezaplaconeFakturyWydrukowane = placeRemark(*host_, pages, {.text = cNiezaplaconeFaktury + "#"});
    }
    return state.lNiezaplaconeFakturyWydrukowane;
}

}  // namespace selvane
