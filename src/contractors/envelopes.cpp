/*
 * Prints envelopes from two lists: for the chosen contractors, or for marked documents of the
 * kinds that go by post. printEnvelope is given no record, so each loop calls it while the wanted
 * contractor is the current one.
 */
#include "common/document_query.h"
#include "common/envelope.h"
#include "contractors/choice.h"
#include "contractors/contractors.h"

namespace selvane {
namespace {

const Text printName = "Koperty";

bool goesByPost(const Record& document) {
    // Padding to three characters makes "FA" match as "FA ", while a bare "K" would be found
    // inside "KWZ".
    const Text kinds = "WZ |KWZ|WZ+|FA |KFA|FW |KFW|RR |KRR|FP |FZ |KFZ";
    return kinds.contains(document[SYMBOL].paddedRight(3));
}

}  // namespace

void DRUKUJKOPERTY(Host& host, const ListWindow& window) {
    // Declared outside the callback because the marks are cleared after the run.
    contractors::Choice choice;
    const RunResult result = printEnvelopes(host, printName, [&](const auto& printEnvelope) {
        const ListedArea contractors(window.area(host));
        choice = contractors::Choice(contractors);
        for (const Record& contractor : contractors.fromTop()) {
            if (choice.includes(contractor)) printEnvelope();
        }
    });
    choice.clearMarks(host, result);
}

void DRUKUJKOPERTYWIELE(Host& host, const ListWindow& window) {
    printEnvelopes(host, printName, [&](const auto& printEnvelope) {
        const ListedArea documents(window.area(host));
        for (const Record& document : documents.fromTop()) {
            if (!window["Zaznaczony"].isTrue() || !goesByPost(document)) continue;
            // Lives for one turn, so the selection made below ends before the loop moves to the
            // next document.
            const SelectionGuard selection(host);
            const Query contractor(host, table::KLIENT, {NAZWA_SKR.is(document[NAZWA_SKR])});
            if (!ranForBatch(contractor, table::KLIENT, document.key())) continue;
            contractor.select();
            printEnvelope();
        }
    });
}

}  // namespace selvane
