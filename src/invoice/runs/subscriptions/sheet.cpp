/*
 * Prints a subscription's contractors as a ruled list. Subscription::read first copies what the
 * host's window shows, so that printing no longer depends on the window. The page callback then
 * lets printList draw the head and the rows against one shared grid, and the signature closes the
 * sheet.
 */
#include "invoice/runs/subscriptions/subscriptions.h"
#include "layout/grid.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane {
namespace {

// The columns meet at 200 and 1800 and end at 2100. subscriberRow places its texts by the same
// edges, so both must change together.
const Grid grid{
    .captions = {.height = 80, .textHeight = 40, .depths = {{60}, {40, 80}}},
    .columns =
        {
            {.from = 0, .to = 200, .caption = {"L.p."}},
            {.from = 200, .to = 1800, .caption = {"Kontrahent"}},
            {.from = 1800, .to = 2100, .caption = {"Data ostatniej", "realizacji"}},
        },
};

Input entered(const Input& window, const char* field) {
    return window[field]["pobierzDana"];
}

// Type 1 with 14 days gives "raz na 14 dni", and type 2 with day 10 gives "każdego 10-tego dnia
// miesiąca". An unknown type gives empty text.
Text cycleInWords(const Input& window) {
    switch (entered(window, "oTypCyklicznosci").integer()) {
        case 1: return "raz na " + STRTRIM(entered(window, "oIloscDni").number()) + " dni";
        case 2: return "każdego " + STRTRIM(entered(window, "oKazdegoDnia").number()) + "-tego dnia miesiąca";
        case 3: return "ostatniego dnia miesiąca";
        case 4: return "ostatniego dnia kwartału";
        default: return {};
    }
}

void printLabelled(Page& page, const Text& label, const Text& value) {
    // The label goes into the box of the current line before printLine fills the rest of that
    // line.
    page.text(page.lineBox(0, 500, 60), label);
    page.printLine(500, 1600, 60, value);
}

void printHead(Page& page, const Subscription& subscription) {
    printCompanyHeader(page);
    page.printLine(0, 2100, 60, "Abonament");
    page.printLine(0, 2100, 80, subscription.name);
    printLabelled(page, "Szablon faktury:", subscription.invoiceTemplate);
    printLabelled(page, "Opis:", subscription.description);
    printLabelled(page, "Typ cykliczności:", subscription.cycle);
    page.y -= 30;
    grid.printCaptions(page);
}

/// The address takes the second line, and may run on under the date.
Row subscriberRow(const Subscription::Subscriber& subscriber, int number) {
    // Heights count upwards, so the two lines sit 40 and 80 below the top of the row, which is why
    // the row is 80 high. The address box runs from 200 to 2100, past the date column's edge at
    // 1800. The subscriber is held by reference and must outlive the printing.
    const auto draw = [&subscriber, number](Page& page) {
        Kontrahent& contractors = page.host().KONTRAHENT;
        page.text({0, page.y - 40, 190, 45}, STRTRIM(number), rightAligned);
        page.text({200, page.y - 40, 1600, 45}, contractors.nazwa(subscriber.shortName));
        page.text({200, page.y - 80, 1900, 45}, contractors.adres(subscriber.shortName));
        page.text({1800, page.y - 40, 300, 45}, subscriber.lastRun, centred);
    };
    return {.height = 80, .draw = draw};
}

}  // namespace

Subscription Subscription::read(const Input& window) {
    const Input list = window["Przegladarka"];
    // An empty list gives an empty subscription, which DRUKUJABONAMENTABONAMENT then declines to
    // print.
    if (list["jestPusta"].isTrue() || list["aArray"].size() == 0) return {};
    return {.name = entered(window, "oNazwa").text().trimmed(),
            .invoiceTemplate = entered(window, "oNazwaSzablonu").text().trimmed(),
            .description = entered(window, "oOpis").text().trimmed(),
            .cycle = cycleInWords(window),
            .subscribers = list["aArray"].as<std::vector<Subscriber>>()};
}

void DRUKUJABONAMENTABONAMENT(Host& host, const Subscription& subscription) {
    if (subscription.subscribers.empty()) return;
    const auto row = [&](std::size_t index, int number) {
        return subscriberRow(subscription.subscribers[index], number);
    };
    printRun(host, {.name = "Abonament " + subscription.name}, [&](Page& page) {
        printList(page, {.head = [&](Page& top) { printHead(top, subscription); }},
                  rowsOf(subscription.subscribers.size(), row), {.threshold = 145, .ruling = grid.ruling()});
        // Leaves a gap of 50 between the list and the signature.
        page.y -= 50;
        signOff(page);
    });
}

}  // namespace selvane
