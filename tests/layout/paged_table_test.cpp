#include <gmock/gmock.h>

#include <algorithm>

#include "layout/paged_table.h"
#include "layout/print_run.h"
#include "support/checks.h"

namespace selvane {
namespace {

using test::Trial;
using testing::Contains;
using testing::ElementsAreArray;

/// A list of an area's records that runs over several pages, each row made when it is printed.
TEST(PagedTable, TheRowsOfAnAreaAreMadeInTurnAndTheTableHoldsOnlyTheOneAtHand) {
    Trial trial;
    for (int n = 1; n <= 120; ++n) trial.append(table::ZAMOWD, {NUMER.is(n), WARTOSC_D.is(n)});
    const Area orders = trial.area(table::ZAMOWD);
    std::vector<int> everyNumber;
    double total = 0;
    for (const Record& order : orders.fromTop()) {
        everyNumber.push_back(static_cast<int>(order[NUMER]));
        total += order[WARTOSC_D];
    }

    Host& host = trial.host();
    Table table(host, {{.title = "Numer", .width = 300}, {.title = "Wartość", .width = 300, .summed = true}});
    int mostHeld = 0;
    std::vector<int> numbersMade;
    int lastOrdinal = 0;
    bool ordinalsInTurn = true;
    const TableCells cells = [&](const Record& order, int ordinal, bool /*counting*/) {
        mostHeld = std::max(mostHeld, table->rowCount());
        // A row may be made again for the same record, never for one further on out of turn.
        ordinalsInTurn = ordinalsInTurn && (ordinal == lastOrdinal || ordinal == lastOrdinal + 1);
        if (ordinal != lastOrdinal) numbersMade.push_back(static_cast<int>(order[NUMER]));
        lastOrdinal = ordinal;
        return std::vector<TableCell>{STRTRIM(order[NUMER]), {host.ZLOTY(order[WARTOSC_D]), order[WARTOSC_D]}};
    };
    printRun(host, {.counting = Counting::Never},
             [&](Page& page) { printTable(page, {}, table, orders, cells, {.threshold = 145, .sumsTextHeight = 40}); });

    EXPECT_GT(trial.pages().size(), 1U);
    EXPECT_LE(mostHeld, 1);
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_TRUE(ordinalsInTurn);
    EXPECT_THAT(numbersMade, ElementsAreArray(everyNumber));
    EXPECT_THAT(trial.pages().back().texts(), Contains(host.ZLOTY(total).utf8()));
}

}  // namespace
}  // namespace selvane
