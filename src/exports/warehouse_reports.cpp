/*
 * Registers the warehouse reports for the host. Reports whose parameters can be taken as they come
 * are listed directly, while the others get a lambda that first reads raw input into the type the
 * report works with.
 */
#include "exports/families.h"
#include "warehouse/reports/stock_reports.h"

namespace selvane::exports {

Entries warehouseReportEntries() {
    return {
        printout("DRUKUJMRAPORTABC", DRUKUJMRAPORTABC, "ABC classification of sales"),
        printout(
            "DRUKUJMRAPORTABCSUMY",
            [](Host& host, const Input& classes, const ListWindow& window) {
                // The window comes second in the host's call but last in the printing function,
                // after the class sums read from the raw array.
                DRUKUJMRAPORTABCSUMY(host, readClassSums(classes), window);
            },
            "Sums of the ABC classification"),
        printout(
            "DRUKUJMRAPORTOK",
            [](Host& host, const ListWindow& window, const Input& contractor, const Input& goods) {
                // Contractor and goods are joined into one subject; the summed listing below reads
                // the pair the same way, so the two take the same arguments.
                DRUKUJMRAPORTOK(host, window, TurnoverSubject::read(contractor, goods));
            },
            "Turnover listing of a contractor or a goods item"),
        printout(
            "DRUKUJMRAPORTOKS",
            [](Host& host, const ListWindow& window, const Input& contractor, const Input& goods) {
                DRUKUJMRAPORTOKS(host, window, TurnoverSubject::read(contractor, goods));
            },
            "Summed turnover listing"),
        printout("DRUKUJMRAPORTPOK", DRUKUJMRAPORTPOK, "Turnover summary with contractors"),
        printout("DRUKUJMRAPORTM", DRUKUJMRAPORTM, "Total quantity across warehouses"),
        printout(
            "DRUKUJMRAPORTOP",
            [](Host& host, const ListWindow& window, const Input& dates, const Input& set, const Input& subtitles,
               const Input& chosen) {
                // Only the chosen subtitle goes on. Positions count from 1, so a choice of 2 takes
                // the second text, and chosen must lie within subtitles.
                DRUKUJMRAPORTOP(host, window, DocumentDates::read(dates, set), subtitles[chosen.integer()].text());
            },
            "Total goods turnover"),
        printout("DRUKUJMRAPORTS", DRUKUJMRAPORTS, "Sales listing with cost and profit"),
        printout("DRUKUJMRAPORTTT", DRUKUJMRAPORTTT, "Slow-moving goods listing"),
        printout("DRUKUJMRAPORTZ", DRUKUJMRAPORTZ, "Purchase statement"),
    };
}

}  // namespace selvane::exports
