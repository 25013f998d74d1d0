/*
 * Runs five list jobs with rows seven lines tall and lets expectSoundPages judge the pages. One
 * kind of row serves all five, so it fills the quantity and price fields that they draw on.
 */
#include "warehouse/lists/list_trial.h"

namespace selvane::test::stock {
namespace {

/// Rows taller than the room under a list's threshold: one that would end below the field starts the next page.
TEST(ListPageEnds, ATallRowNeverEndsBelowTheField) {
    struct Case {
        std::string job;
        std::string overrides;
        std::function<void(Trial&, const Text&)> addRow;
    };
    const auto goods = [](Trial& trial, const Text& name) {
        trial.append(listed, {INDEX.is("CEM-25"), NAZWA.is(name), CENA.is(1), ILOSC.is(1), ILOSC_S.is(1), CENA_S.is(1),
                              WARTOSC_SM.is(1)});
    };
    const Case cases[] = {
        {listJob("DRUKUJMARKUSZ", R"(, "nKategoria": 1, "lWszystkieMagazyny": true, "dData": "2026-03-31")"), "{}",
         goods},
        {listJob("DRUKUJMREMANENT"), R"({"args": [true], "questions": [false]})", goods},
        {listJob("DRUKUJMSTANY", R"(, "znak": ["", ""])", R"(, "2026-03-31", 1)"), "{}", goods},
        {listJob("DRUKUJMTOWARY", R"(, "znak": ["", "", ""])"), "{}", goods},
        {listJob("DRUKUJMCENNIK", R"(, "znak": ["", "", "", ""])", R"(, "BUDREX", null, 1)"), "{}", goods},
    };
    for (const Case& c : cases) {
        // The short rows push the tall ones down one row at a time, so that the end of a page
        // meets them at many different heights.
        for (int tall = 0; tall < 40; ++tall) {
            Trial trial(c.job, c.overrides);
            for (int n = 0; n < tall; ++n) c.addRow(trial, "krótka");
            for (int n = 0; n < 6; ++n) c.addRow(trial, linesOfText(7));
            trial.run();
            expectSoundPages(trial);
            // The first failure ends the test, and the message names the job and the number of
            // short rows that reproduce it.
            if (testing::Test::HasFailure()) return ADD_FAILURE() << c.job << " with " << tall << " short rows";
        }
    }
}

}  // namespace
}  // namespace selvane::test::stock
