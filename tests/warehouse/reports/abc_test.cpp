/*
 * Covers two reports: the ABC classification of sales, which lists goods from the listed area, and
 * the sums by class, which come to the job as an argument. The first is checked for its figures
 * and for the rows with sums at the foot of each page, the second for its fixed table and for
 * refusing bad rows. Both are run through a Trial, whose pages and printer log are read
 * afterwards.
 */
#include "warehouse/reports/stock_report_jobs.h"

namespace selvane::test::stock {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

// Numbers the first page 2, so that a report of one page can be tested as if it were a later one.
const std::string firstPage2 = R"({"dialogs": [{"firstPageNumber": 2}], "variables": {"StronaMaksLicz": false}})";

// The rows are identical; a page's sum is thus its number of rows times the value.
void addItems(Trial& trial, int count, double value, double cumulative) {
    addRows(trial, count, {INDEX.is("CEM-25"), WARTOSC.is(value), WARTOSC_NA.is(cumulative)});
}

int rowsOn(const Page& page) {
    return page.count("CEM-25");
}

TEST(AbcClassification, PrintsTheHostsSharesAndClassesAsTheyAre) {
    Trial trial(abcJob);
    // The trailing blank is kept in the heading, which is why two spaces follow SKLEP there.
    trial.set(cDomyslnyMagazyn, "SKLEP ");
    trial.set(cDomyslnyMagazynNazwa, "Sklep przy hurtowni");
    trial.append(listed,
                 {INDEX.is("CEM-25"), NAZWA.is("Cement portlandzki"), JM.is("szt."), ILOSC.is(2140), WARTOSC.is(40446),
                  UDZIAL.is(18.4), WARTOSC_NA.is(84293), UDZIAL_NA.is(38.35), KLASA.is("A")});
    trial.run();

    const Page page = trial.page();
    EXPECT_TRUE(page.has(
        "Klasyfikacja ABC sprzedaży [Magazyn SKLEP  Sklep przy hurtowni z okresu od 01-01-2026 do 31-03-2026]"));
    // Shares, cumulative value and class are the host's and are only formatted: 18.4 becomes
    // "18,40%".
    EXPECT_THAT(page.line("CEM-25"), ElementsAre("CEM-25", "Cement portlandzki", "szt.", "2 140,000", "40 446,00",
                                                 "18,40%", "84 293,00", "38,35%", "A"));
    EXPECT_FALSE(page.has("Suma strony"));
    EXPECT_FALSE(page.has("Przeniesienie z poprzedniej strony"));
    // The total adds up the sales value, not the cumulative 84293.
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(40446'00));
}

TEST(AbcClassification, SumsThePageCarriesItAndTotals) {
    Trial trial(abcJob);
    addItems(trial, 100, 10, 0);
    trial.run();

    ASSERT_THAT(trial.pages(), SizeIs(2));
    // The split is read from the pages, so the test does not depend on how many rows fit. If 60
    // stood on the first, the page sums would be 600.00 and 400.00, and the total 1000.00.
    const int first = rowsOn(trial.page(1));
    ASSERT_EQ(first + rowsOn(trial.page(2)), 100);
    const Page one = trial.page(1);
    EXPECT_THAT(one.amounts("Suma strony"), ElementsAre(first * 10'00));
    EXPECT_FALSE(one.has("Przeniesienie z poprzedniej strony"));
    // "Razem" is a running total: on the first page it equals that page's sum.
    EXPECT_THAT(one.amounts("Razem"), ElementsAre(first * 10'00));

    const Page two = trial.page(2);
    EXPECT_THAT(two.amounts("Suma strony"), ElementsAre((100 - first) * 10'00));
    EXPECT_THAT(two.amounts("Przeniesienie z poprzedniej strony"), ElementsAre(first * 10'00));
    EXPECT_THAT(two.amounts("Razem"), ElementsAre(1000'00));
    // From the top down come the page's sum, the amount carried and the total; y falls in that
    // order.
    EXPECT_GT(two.box("Suma strony").bottom, two.box("Przeniesienie z poprzedniej strony").bottom);
    EXPECT_GT(two.box("Przeniesienie z poprzedniej strony").bottom, two.box("Razem").bottom);
}

/// The carried row stands only for a carried sales or cumulative value above 0, and "Suma strony" depends on the
/// page's number, not on the count of pages.
TEST(AbcClassification, PrintsTheCarriedAndPageRowsByTheirRules) {
    const struct {
        double value;
        double cumulative;
        // In the second case the sales are 0 and the cumulative value alone brings the row; a
        // negative sum does not.
        bool carried;
    } cases[] = {{10, 0, true}, {0, 3, true}, {-5, 0, false}, {0, 0, false}};
    for (const auto& c : cases) {
        Trial trial(abcJob);
        addItems(trial, 100, c.value, c.cumulative);
        trial.run();
        EXPECT_EQ(trial.page(2).has("Przeniesienie z poprzedniej strony"), c.carried) << c.value << " " << c.cumulative;
    }

    // A single page, but numbered 2, has its own sum.
    Trial trial(abcJob, firstPage2);
    addItems(trial, 1, 10, 10);
    trial.run();
    EXPECT_THAT(trial.page().amounts("Suma strony"), ElementsAre(10'00));
}

const std::string sumsJob = R"({"call": "DRUKUJMRAPORTABCSUMY", "args": [
    [["A ", 9, 40.905, 181371.5, 82.5], ["B", 6, 27.27, 28400.9, 12.92], ["C", 7.4, 31.82, 0, 0], ["D", 1, 1, 1, 1]],
    {"dDataOD": "2026-01-01", "dDataDO": "2026-03-31"}]})";

TEST(AbcClassificationSums, PrintThreeClassesAndTheSignatureUnderThem) {
    Trial trial(sumsJob);
    trial.run();

    ASSERT_THAT(trial.pages(), SizeIs(1));
    const Page page = trial.page();
    EXPECT_TRUE(page.has(
        "Sumy klasyfikacji ABC sprzedaży [Magazyn GLOWNY Magazyn główny z okresu od 01-01-2026 do 31-03-2026]"));
    // 40.905 prints as 40.91 and 7.4 as 7. Unlike the amounts, the shares here have a decimal
    // point.
    EXPECT_THAT(page.lines(),
                testing::IsSupersetOf({"A | 9 | 40.91% | 181 371,50 | 82.50%", "B | 6 | 27.27% | 28 400,90 | 12.92%",
                                       "C | 7 | 31.82% | 0,00 | 0.00%"}));
    // Rows after the third are ignored without an error.
    EXPECT_FALSE(page.has("D"));
    EXPECT_EQ(page.box("(sporządził)").bottom, page.box("C").bottom - 220);
    EXPECT_THAT(page.columnRules(page.box("B").bottom + 20), ElementsAre(0, 100, 400, 700, 1000, 1300));
    EXPECT_EQ(trial.printerLog().dialogs.at(0).name, "Sumy klasyfikacja ABC sprzedaży");
}

TEST(AbcClassificationSums, RefuseRowsThatAreTooFewOrTooShort) {
    for (const char* rows :
         {R"([["A", 1, 1, 1, 1], ["B", 1, 1, 1, 1]])", R"([["A", 1, 1, 1, 1], ["B", 1, 1, 1], ["C"]])"}) {
        Trial trial(R"({"call": "DRUKUJMRAPORTABCSUMY", "args": [)" + std::string(rows) +
                    R"(, {"dDataOD": "2026-01-01", "dDataDO": "2026-03-31"}]})");
        EXPECT_THAT([&] { trial.run(); }, ThrowsMessage<Error>(HasSubstr("argument 1"))) << rows;
        // The refusal comes before any printer dialog is opened.
        EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
        expectHostAtRest(trial);
    }
}

}  // namespace
}  // namespace selvane::test::stock
