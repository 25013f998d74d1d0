/*
 * Runs the print of entered documents over a table of one row and checks its title and content.
 */
#include <gmock/gmock.h>

#include "support/checks.h"

namespace selvane::test {
namespace {

const char* const job = R"({"call": "DRUKUJWPROWADZANIEDOKUMENTOW", "today": "2026-03-31",
    "tables": {"WPISY": [
        {"DATA": "2026-03-02", "KONTO": 401, "KSIEGA": 10, "NAZWA_SKR": "CEMWAR", "NUMER_DOK": "FS 398/2026",
         "BRUTTO": 9225, "REJESTR": 2, "MIES_VAT": 3, "NETTO22": 7500, "VAT22": 1725, "NAJEM_TYP": 0,
         "DATA_KS": "2026-03-02", "NETTO0": 0, "UWAGI": "", "NOTATKI": ""}]},
    "args": [{"WorkSpace": {"$area": "WPISY"}, "Zaznacznik": [true], "Filtr": ["CEMWAR"]}]})";

TEST(EnteredDocuments, AreTheListOfDocumentsUnderItsOwnTitleAndWithoutCriteria) {
    Trial trial(job);
    EXPECT_EQ(trial.run(), Value());

    const Page page = trial.page();
    EXPECT_TRUE(page.has("Wprowadzone dokumenty (nie zaksięgowane) 2026 rok"));
    // The filter CEMWAR is set in the job, so there would be a criterion to name; this print
    // leaves that line out and still lists the document.
    EXPECT_FALSE(page.contains("Kryterium"));
    EXPECT_TRUE(page.has("FS 398/2026"));
    expectHostAtRest(trial);
}

}  // namespace
}  // namespace selvane::test
