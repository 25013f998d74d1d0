/*
 * Checks two printouts: the list of documents, with a row for each entry of an area and sums
 * below, and the posted summary, a small grid of given amounts. The list tests either add entries
 * to an empty area before the run or take a sample job and override some of its arguments. Rows
 * are looked up by a text in them, so the entries that a test adds have distinct document numbers.
 * Amounts are compared in hundredths, and heights as differences between texts, with y growing
 * upwards.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"

namespace selvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr Field<double> NETTO22_{"NETTO22"};
constexpr Field<double> VAT22_{"VAT22"};
constexpr Field<Text> UWAGI_{"UWAGI"};

/// A list of the entries that a test adds, for a VAT payer with the book year 2026 and the further `variables`.
std::string listJob(const std::string& more = "", const std::string& variables = "") {
    // Both arguments are spliced in after a comma and come without outer braces: `variables` holds
    // members of the object of variables, `more` members of the job itself.
    return R"({"call": "DRUKUJDOKUMENTY", "variables": {"RokKsiegowy": 2026)" +
           (variables.empty() ? "" : ", " + variables) + R"(},
        "tables": {"WPISY": {"fields": {"DATA": "D", "KONTO": "N6", "NAJEM_TYP": "N1", "KSIEGA": "N2",
            "NAZWA_SKR": "C20", "NUMER_DOK": "C120", "BRUTTO": "N14.2", "REJESTR": "N2", "MIES_VAT": "N2",
            "NETTO22": "N14.2", "VAT22": "N14.2", "UWAGI": "M", "NOTATKI": "M"}, "rows": []}},
        "args": [{"WorkSpace": {"$area": "WPISY"}}])" +
           (more.empty() ? "" : ", " + more) + "}";
}

void addEntry(Trial& trial, const Text& number, std::vector<Condition> more = {}) {
    // The number, the date and the contractor are set here for each entry, so `more` needs only
    // the fields that the test is about.
    more.insert(more.end(), {NUMER_DOK.is(number), DATA.is(Date(2026, 3, 10)), NAZWA_SKR.is("OGRODY")});
    trial.append(Name("WPISY"), more);
}

TEST(DocumentList, PrintsEveryEntryOnceAndSumsTheGrossAmounts) {
    const auto addRow = [](Trial& trial, const SweepRow& row) {
        // The trimmed number gives document numbers such as D7, which tell the rows apart.
        addEntry(trial, "D" + STRTRIM(row.number), {BRUTTO.is(row.amount), UWAGI_.is(row.text)});
    };
    expectEveryRowOnce({.job = listJob("", R"("DrukujPelneOpisyUwagiEwidencjiDokumentowZaksiegowanych": true)"),
                        .addRow = addRow,
                        .totalLabel = "Razem",
                        .longText = 80});
}

TEST(DocumentList, SumsTheVatOfEntriesOutsideTheRegistersWithoutShowingIt) {
    Trial trial(listJob());
    addEntry(trial, "A/1", {BRUTTO.is(1230), REJESTR.is(2), MIES_VAT.is(3), NETTO22_.is(1000), VAT22_.is(230)});
    // Register 0 puts the entry outside the registers, though its net, VAT and month are filled
    // in.
    addEntry(trial, "B/2", {BRUTTO.is(500), REJESTR.is(0), MIES_VAT.is(3), NETTO22_.is(100), VAT22_.is(23)});
    trial.run();
    const Page page = trial.page(1);
    EXPECT_THAT(page.line("A/1"), ElementsAre("1", "10-03-2026", "0", "Zielone Ogrody Łucja Bąk", "A/1", "10-03-2026",
                                              "1 230,00", "1 000,00", "230,00", "2", "3"));
    // Amounts are whole hundredths, with the digit separator where the comma is printed: 500'00 is
    // 500,00.
    EXPECT_THAT(page.amounts("B/2"), ElementsAre(500'00)) << "no net, VAT, register or month";
    EXPECT_THAT(page.line("B/2"), Not(Contains("3")));
    // The sums take in what the row of B/2 leaves blank: 1 230 + 500 = 1 730, 1 000 + 100 = 1 100
    // and 230 + 23 = 253.
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(1'730'00, 1'100'00, 253'00));
    expectHostAtRest(trial);
}

TEST(DocumentList, LeavesTheVatColumnsOutForACompanyOutsideVat) {
    Trial trial(listJob(R"("company": {"vatPayer": false})"));
    // The entry has a register, a net and a VAT amount, so it is the company alone that makes the
    // columns go.
    addEntry(trial, "A/1", {BRUTTO.is(1230), REJESTR.is(2), NETTO22_.is(1000), VAT22_.is(230)});
    trial.run();
    const Page page = trial.page(1);
    for (const char* caption : {"Netto", "VAT", "RV", "MV"}) EXPECT_FALSE(page.has(caption)) << caption;
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(1'230'00));
}

TEST(DocumentList, ShowsTheRateOrTheColumnOfTheBook) {
    // A rental goes before the book: the revenue case has a lump sum and code 17, which gives 8,5%
    // without a rental, yet the rental is shown. Kind 7 prints as a cost, just as kind 2 does. In
    // the tax book code 14 shows as column 13, and code 0 shows nothing.
    const struct {
        const char* why;
        bool lumpSum;
        int rental;
        int book;
        const char* cell;
    } cases[] = {
        {"tax book", false, 0, 14, "13"},
        {"no column", false, 0, 0, ""},
        {"rate", true, 0, 17, "8,5%"},
        {"no rate", true, 0, 5, "NPR"},
        {"revenue", true, 1, 17, "Najem przychód"},
        {"cost", false, 2, 10, "Najem koszt"},
        {"other rental", false, 7, 10, "Najem koszt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Trial trial(listJob(), R"({"variables": {"Ryczalt": )" + std::string(c.lumpSum ? "true" : "false") + "}}");
        addEntry(trial, "A/1", {NAJEM_TYP.is(c.rental), KSIEGA.is(c.book), BRUTTO.is(100)});
        trial.run();
        const Page page = trial.page(1);
        EXPECT_EQ(page.contains("Stawka ryczałtu"), c.lumpSum);
        EXPECT_NE(page.contains("Kolumna PKPiR"), c.lumpSum);
        if (*c.cell == '\0') {
            // An empty cell leaves no item in the line, so the contractor's name comes right after
            // the third item, at index 3.
            EXPECT_EQ(page.line("A/1")[3], "Zielone Ogrody Łucja Bąk");
        } else {
            EXPECT_TRUE(page.contains(c.cell)) << page;
        }
    }
}

TEST(DocumentList, JoinsTheRemarksAndNotes) {
    Trial trial(listJob("", R"("DrukujPelneOpisyUwagiEwidencjiDokumentowZaksiegowanych": true)"));
    // Blanks around both texts are dropped and one is put between them; a note without remarks
    // gets no blank in front.
    addEntry(trial, "A/1", {UWAGI_.is(" Uwaga "), Field<Text>{"NOTATKI"}.is(" notatka ")});
    addEntry(trial, "B/2", {Field<Text>{"NOTATKI"}.is("sama notatka")});
    trial.run();
    EXPECT_EQ(trial.page(1).line("A/1").back(), "Uwaga notatka");
    EXPECT_EQ(trial.page(1).line("B/2").back(), "sama notatka");
}

TEST(DocumentList, NumbersTheRowsAsTheUserChooses) {
    // Gives the item with the row's number, or nothing when the L.p. column is missing, which is
    // what the last check expects.
    const auto numberOf = [](const std::string& variables) {
        Trial trial(listJob(), R"({"variables": )" + variables + "}");
        addEntry(trial, "A/1");
        trial.run();
        return trial.page(1).has("L.p.") ? std::optional(trial.page(1).item("1")) : std::nullopt;
    };
    // value() throws when the column is missing, so these two checks also need the column to be
    // printed.
    EXPECT_EQ(numberOf(R"({"DrukarkaWysrodkowanaLP": true})").value().style.align, Align::Centre);
    EXPECT_EQ(numberOf(R"({"DrukarkaWysrodkowanaLP": false})").value().style.align, Align::Right);
    EXPECT_FALSE(numberOf(R"({"DrukarkaDrukujDokumentyZLP": false})"));
}

/// How far below the title the table's head starts.
double headDepth(const std::string& criteria) {
    Trial trial(R"({"base": "accountingdocuments/journal.json"})",
                R"({"args": {"1": {"kryterium": )" + criteria + "}}}");
    trial.run();
    const Page page = trial.page(1);
    // The title stands higher than the head, so the difference is positive and grows with the
    // criteria between them.
    return page.box("Dokumenty zaksięgowane 2026 rok").bottom - page.box("Kontrahent").top;
}

TEST(DocumentList, SetsTheCriteriaTwoToALine) {
    // For the counts tried here, n criteria take 60 + 50 * (n / 2) in whole numbers: 3 give 60 +
    // 50 = 110 and 4 give 160. The step of 50 comes with the second of a pair, even when nothing
    // follows it. A null list counts as an empty one.
    const double none = headDepth("[]");
    EXPECT_EQ(headDepth("null"), none);
    EXPECT_EQ(headDepth(R"(["a"])") - none, 60);
    EXPECT_EQ(headDepth(R"(["a", "b"])") - none, 110);
    EXPECT_EQ(headDepth(R"(["a", "b", "c"])") - none, 110);
    EXPECT_EQ(headDepth(R"(["a", "b", "c", "d"])") - none, 160);

    Trial trial(R"({"base": "accountingdocuments/journal.json"})");
    trial.run();
    const Page page = trial.page(1);
    // The caption stands at the left edge, and the criteria fill two columns at 250 and 1050. The
    // third goes back to 250, one line of 50 lower.
    EXPECT_EQ(page.box("Kryterium:").left, 0);
    EXPECT_EQ(page.box("Miesiąc: Marzec 2026").left, 250);
    EXPECT_EQ(page.box("Rejestr VAT: wszystkie").left, 1050);
    EXPECT_EQ(page.box("Rejestr VAT: wszystkie").bottom, page.box("Kryterium:").bottom);
    EXPECT_EQ(page.box("Kontrahent: wszyscy").left, 250);
    EXPECT_EQ(page.box("Kontrahent: wszyscy").bottom, page.box("Kryterium:").bottom - 50);
}

TEST(DocumentList, RepeatsTheCriteriaOnEveryPage) {
    Trial trial(R"({"base": "accountingdocuments/journal.json"})");
    // Eighty further entries are to fill more than one page, which the assertion below makes sure
    // of before the pages are compared.
    for (int n = 1; n <= 80; ++n) addEntry(trial, "X/" + STRTRIM(n), {BRUTTO.is(1)});
    trial.run();
    ASSERT_GE(trial.pages().size(), 2U);
    for (const Page& page : trial.pages()) {
        EXPECT_TRUE(page.has("Kryterium:"));
        EXPECT_TRUE(page.has("Dokumenty zaksięgowane 2026 rok"));
    }
}

TEST(DocumentList, TakesItsDefaultsFromTheWindowAlone) {
    // The job runs without overrides, so the title and the missing criteria follow from the
    // sample's window.
    Trial trial(demoJob("accountingdocuments/entered_documents"));
    trial.run();
    EXPECT_TRUE(trial.page(1).has("Wprowadzone dokumenty (nie zaksięgowane) 2026 rok"));
    EXPECT_FALSE(trial.page(1).has("Kryterium:"));
}

TEST(DocumentList, LeavesTheListedAreaSelectedOnItsRecord) {
    // KLIENT is selected at the start, so finding WPISY selected at the end shows that the list
    // does not go back to the caller's area.
    Trial trial(demoJob("accountingdocuments/entered_documents"),
                R"({"select": "KLIENT", "args": {"1": {"WorkSpace": {"record": {"NUMER_DOK": "FV 41/2026"}}}},
                    "dialogs": [{"preview": true}]})");
    const Area entries = trial.area(Name("WPISY"));
    // Read before the run, since printing goes through the records and has to return to this one.
    const int record = entries.position();
    trial.run();
    EXPECT_EQ(trial.host().areas.SELECT(), entries.number());
    EXPECT_EQ(entries.position(), record);
    EXPECT_EQ(trial.printerLog().previews, 1);
}

TEST(DocumentList, PrintsNoPageForAnEmptyArea) {
    // The area has its fields but no rows, so not even a title or a sum of zero is printed.
    Trial trial(listJob());
    trial.run();
    EXPECT_TRUE(trial.pages().empty());
    expectHostAtRest(trial);
}

/// The grid's top, found from the "Brutto" caption that stands 41 below it.
double gridTop(const Page& page) {
    return page.box("Brutto").bottom + 41;
}

TEST(PostedSummary, PutsTheGridUnderTheCriteria) {
    // Measures from the title's bottom down to the grid's top.
    const auto depth = [](const std::string& criteria) {
        Trial trial(demoJob("accountingdocuments/posted_summary"),
                    R"({"args": {"1": {"kryterium": )" + criteria + "}}}");
        trial.run();
        const Page page = trial.page(1);
        return page.box("Dokumenty zaksięgowane - zestawienie").bottom - gridTop(page);
    };
    // The gaps of 10 above and 10 below stay in every case, and each criterion adds 70: three give
    // 10 + 210 + 10 = 230.
    EXPECT_EQ(depth("[]"), 10 + 10);
    EXPECT_EQ(depth("null"), 10 + 10);
    EXPECT_EQ(depth(R"(["a"])"), 10 + 70 + 10);
    EXPECT_EQ(depth(R"(["a", "b", "c"])"), 10 + 210 + 10);
}

TEST(PostedSummary, PrintsTheAmountsAsTheyAreGiven) {
    // The profit given as 1, 2, 3 does not follow from an income of 100, 80, 20 and no costs, so a
    // profit worked out while printing would fail the test.
    Trial trial(demoJob("accountingdocuments/posted_summary"),
                R"({"args": {"2": [100, 80, 20], "3": [0, 0, 0], "5": [1, 2, 3]}})");
    trial.run();
    const Page page = trial.page(1);
    const double top = gridTop(page);
    EXPECT_THAT(page.line("Przychód"), ElementsAre("Przychód", "100,00", "80,00", "20,00"));
    EXPECT_THAT(page.line("Koszty"), ElementsAre("Koszty", "0,00", "0,00", "0,00"));
    EXPECT_THAT(page.line("Dochód"), ElementsAre("Dochód", "1,00", "2,00", "3,00")) << "not worked out here";
    EXPECT_EQ(page.box("Ustawiony filtr:").bottom, page.box("Miesiąc: Marzec 2026").bottom);
    // Depths count down from the grid's top. The rows lie 40 apart but the last one 50, as the
    // double rule at 160 and 170 stands above it.
    const struct {
        const char* caption;
        double depth;
    } rows[] = {{"Przychód", 81}, {"Koszty", 121}, {"Poza bilansem", 161}, {"Dochód", 211}};
    for (const auto& row : rows) EXPECT_EQ(page.box(row.caption).bottom, top - row.depth) << row.caption;
    EXPECT_EQ(page.box("100,00").right, 790);
    // The last amount ends 10 inside the grid, which is 1600 wide.
    EXPECT_EQ(page.box("20,00").right, 1590);
    EXPECT_TRUE(page.hasRule({0, top - 160}, {1600, top - 160}));
    EXPECT_TRUE(page.hasRule({0, top - 170}, {1600, top - 170}));
    EXPECT_TRUE(page.hasRule({400, top - 210}, {400, top - 170}));
    EXPECT_FALSE(page.hasRule({0, top}, {1600, top})) << "no rule above the captions";
    expectHostAtRest(trial);
}

}  // namespace
}  // namespace selvane::test
