/*
 * Prints one envelope for each short name: printEnvelopes runs the job and lends a callback, which
 * is called while that contractor's query is open.
 */
#include "common/document_query.h"
#include "common/envelope.h"
#include "invoice/runs/subscriptions/subscriptions.h"
#include "platform/guards.h"

namespace selvane {

void DRUKUJABONAMENTKOPERTY(Host& host, const std::vector<Text>& contractors) {
    if (contractors.empty()) {
        return host.messages.NIEPOWODZENIE(
            "Zaznacz przynajmniej jednego kontrahenta, aby móc wykonać wydruk koperty dla niego.");
    }
    const AreaGuard place(host);
    printEnvelopes(host, "Wydruk kopert", [&](const std::function<void()>& printEnvelope) {
        for (const Text& shortName : contractors) {
            const Query contractor(host, table::KLIENT, {NAZWA_SKR.is(shortName)});
            // A contractor whose query did not run is passed over, and the loop goes on.
            if (ranForBatch(contractor, table::KLIENT, "contractor " + shortName.trimmed())) printEnvelope();
        }
    });
}

}  // namespace selvane
