/*
 * Prints the standard register from small JSON jobs and checks its rows, its header, its split
 * sheets and the questions and dialogs around the run. A job is combined with overrides for
 * arguments, options or the user's answers, then run, and only after that are its pages read.
 * Rectangles are given as left, bottom, right, top, with positions growing upwards, so each
 * further line of a row lies h lower. Register 1 feeds the line "Sprzedaż" but not the total
 * "Zakupy razem", which explains the empty totals in several tests. The last test leaves the
 * checking to the shared sweep.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"
#include "vat/register_jobs.h"

// What a row of the standard register shows, its sheets, and the run around it.
namespace selvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using vat::h;
using vat::standardRegister;
using vat::ticked;

// The left and the right part of a wide page then come out as separate sheets.
const char* const split = R"({"printer": {"splitWidePages": true}})";

// In A every date differs, so a printed one tells which field it came from. In B the dates of
// obligation, receipt and sale are equal, so that a second date would only repeat the first.
const std::string dated = standardRegister({
    R"("REJESTR": 1, "NUMER_DOK": "A", "DATA": "2026-03-02", "DATA_OBOW": "2026-03-03", "DATA_OTRZ": "2026-03-05",
       "DATA_SP": "2026-03-01", "TYP_FAKT": 3, "NETTO22": 100, "VAT22": 23)",
    R"("REJESTR": 1, "NUMER_DOK": "B", "DATA": "2026-03-02", "DATA_OBOW": "2026-03-03", "DATA_OTRZ": "2026-03-03",
       "DATA_SP": "2026-03-03", "TYP_FAKT": 3, "NETTO22": 100, "VAT22": 23)",
});

TEST(VatRegisterRows, ShowTheDatesThatTheTitleAsksFor) {
    // The title picks the dates. Without one, A shows DATA_OBOW and DATA_OTRZ; the sales title
    // swaps the second for DATA_SP; the purchases title leaves DATA_OTRZ alone. DATA, the 2nd of
    // March, is expected nowhere.
    const struct {
        const char* title;
        Strings caption;
        Strings datesOfA;
        Strings datesOfB;
    } cases[]{
        {"", {"Data ob.pod./", "wpływu"}, {"03-03-2026", "05-03-2026"}, {"03-03-2026"}},
        {"Rejestr sprzedaży VAT", {"Data", "ob.pod./sprzedaży"}, {"03-03-2026", "01-03-2026"}, {"03-03-2026"}},
        {"Rejestr zakupów VAT", {"Data", "ob.pod./wpływu"}, {"05-03-2026"}, {"03-03-2026"}},
    };
    for (const auto& [title, caption, datesOfA, datesOfB] : cases) {
        SCOPED_TRACE(title);
        Trial trial(dated, std::string(R"({"args": {"2": ")") + title + R"("}})");
        trial.run();
        const Page page = trial.page();
        const Rect head = page.box("NIP");
        // The caption of the date column, read from the two text lines under the top of the heads.
        EXPECT_EQ(page.within({490, head.top - 2 * h, 620, head.top}), caption);
        for (const auto& [number, dates] : {std::pair{"A", datesOfA}, std::pair{"B", datesOfB}}) {
            const double top = page.box(number).top;
            // Three lines down from the top of the row takes in a second date, and would show one
            // that should not be there.
            EXPECT_EQ(page.within({490, top - 3 * h, 620, top}), dates) << number;
            // The transaction type stops short of a second date.
            EXPECT_EQ(page.box("Eksport towarów", number == std::string("A") ? 1 : 2).width(),
                      dates.size() > 1 ? 330 : 660);
        }
    }
}

TEST(VatRegisterRows, CaptionTheAdditionalRatesOfEntriesOfARegisterOnEveryPageWithOrWithoutACountingPass) {
    // Pages of rows, of which the last of all has an additional rate: it is known only after the rows of every page.
    // The first, of no register, has another one, which neither the header nor the sums show.
    constexpr int count = 120;
    std::vector<std::string> rows{R"("REJESTR": 0, "NUMER_DOK": "N1", "NETTO83": 5, "VAT83": 0.4)"};
    for (int row = 2; row < count; ++row) {
        rows.push_back(R"("REJESTR": 1, "NUMER_DOK": "N)" + std::to_string(row) + R"(", "NETTO22": 10, "VAT22": 2.3)");
    }
    rows.push_back(R"("REJESTR": 1, "NUMER_DOK": "LAST", "NETTO81": 10, "VAT81": 2.2)");
    // With a counting pass the rates are known before the first page is printed. Without one they
    // have to be found in another way, and the header must come out the same.
    for (const bool counting : {true, false}) {
        SCOPED_TRACE(counting ? "counted" : "not counted");
        Trial trial(standardRegister(rows));
        trial.set(StronaMaksLicz, counting);
        trial.run();
        // With fewer pages the additional rate of the last row could not prove that earlier
        // headers know of it.
        ASSERT_GE(trial.pages().size(), 3U);
        for (const Page& page : trial.pages()) {
            SCOPED_TRACE(page.number());
            EXPECT_TRUE(page.has("Stawka 23%/22%*"));
            EXPECT_TRUE(page.has("Stawka 8%"));
            EXPECT_FALSE(page.has("Stawka 8%/7%*"));
        }
        // A line of sums with an additional rate in use is 3h high.
        const Page sums = trial.page(-1);
        // Only register 1 has a line of sums, so the total follows directly: 93 lower, where a
        // line without an additional rate would take 46.5.
        EXPECT_EQ(sums.box("Zakupy razem").top, sums.box("Sprzedaż").top - 3 * h);
    }
}

TEST(VatRegisterRows, PutAnAdditionalRateUnderItsMainRateWithAStar) {
    // The three rows have the additional rate alone, both rates, and only another rate. In BOTH
    // the two cancel out and must be printed all the same.
    Trial trial(standardRegister({
        R"("REJESTR": 1, "NUMER_DOK": "ONLY", "NETTO81": -1200, "VAT81": -264)",
        R"("REJESTR": 1, "NUMER_DOK": "BOTH", "NETTO22": 800, "VAT22": 184, "NETTO81": -800, "VAT81": -176)",
        R"("REJESTR": 1, "NUMER_DOK": "NONE", "NETTO12": 100, "VAT12": 8)",
    }));
    trial.run();
    const Page page = trial.page();
    EXPECT_THAT(page.within({1500, page.box("L.p.").top - 2 * h, 1870, page.box("L.p.").top}),
                ElementsAre("VAT", "Stawka 23%/22%*", "netto", "VAT"));
    EXPECT_TRUE(page.has("Stawka 8%"));

    const double only = page.box("ONLY").top;
    // Alone, the additional rate moves up to the first line of the row instead of leaving it
    // blank.
    EXPECT_EQ(page.box("-1 200,00").top, only);
    const double both = page.box("BOTH").top;
    EXPECT_EQ(page.box("800,00").top, both);
    EXPECT_EQ(page.box("-800,00").top, both - h);
    // The rule divides the two rates and is drawn only where both have amounts.
    EXPECT_TRUE(page.hasRule({1630, both - h}, {1850, both - h}));
    EXPECT_FALSE(page.hasRule({1630, only - h}, {1850, only - h}));
    EXPECT_EQ(page.within({1630, only - h, 1850, only}).size(), 4U);  // Two amounts, each with its star.
    // Those of two rows and of the sums.
    EXPECT_EQ(page.count("*"), 6);

    // The sums of the rate stand above those of the additional rate, and the line is 3h high.
    const double sums = page.box("Sprzedaż").top + 0.25 * h;
    // The second "800,00" on the page is that of the sums, the first being in the row BOTH.
    EXPECT_EQ(page.box("800,00", 2).top, sums - 0.25 * h);
    // -1200 and -800 are summed apart from the main rate's 800 and stand one and a half lines
    // under it.
    EXPECT_EQ(page.box("-2 000,00").top, sums - 1.75 * h);
    EXPECT_EQ(page.box("Zakupy razem").top, sums - 3 * h - 0.25 * h);
}

TEST(VatRegisterRows, OpenBandsUnderTheirFirstLine) {
    Trial trial(standardRegister({
                    R"("REJESTR": 1, "NUMER_DOK": "Z", "NETTO22": 100, "VAT22": 23, "NETTO83": 10, "VAT83": 1)",
                    R"("REJESTR": 1, "NUMER_DOK": "B", "BEZODL": 100, "VAT_BEZODL": 18)",
                    R"("REJESTR": 1, "NUMER_DOK": "U", "NETTO22": 50, "VAT22": 11.5, "NAZWA_USL": "Montaż")",
                }),
                R"({"Opcje": {"ukryjWartoscZero": false}})");
    trial.run();
    const Page page = trial.page();

    // Shown zeros and one additional rate: every rate has its second line, starred, under a thick rule.
    const double z = page.box("Z").top;
    // The second text line of the row across all four rates, which are 220 wide each: 1630 + 4 *
    // 220 = 2510.
    const Strings second = page.within({1630, z - 2 * h, 2510, z - h});
    // Four rates with a net and a VAT amount each make eight stars; 10,00 and 1,00 take two of the
    // places, which leaves six zeros.
    EXPECT_EQ(std::ranges::count(second, "*"), 8);
    EXPECT_EQ(std::ranges::count(second, "0,00"), 6);
    EXPECT_EQ(page.box("10,00").top, z - h);
    for (const double x : {1630, 1850, 2070, 2290}) EXPECT_TRUE(page.hasRule({x, z - h}, {x + 220, z - h})) << x;

    // The VAT in the amount without deduction, under the exempt and the without-deduction columns.
    const double b = page.box("B").top;
    EXPECT_EQ(page.box("w tym VAT"), (Rect{2620, b - 2 * h, 2730, b - h}));
    EXPECT_EQ(page.box("18,00").left, 2730);
    EXPECT_TRUE(page.hasRule({2620, b - h}, {2730, b - h}));
    EXPECT_TRUE(page.hasRule({2840, b - h}, {2950, b - h}));
    // Taken at half the height of the second line, where the label and its amount lie across the
    // column edge at 2730, so that edge must have no rule while the outer ones go on.
    EXPECT_THAT(page.columnRules(b - 1.5 * h), testing::IsSupersetOf({2620., 2950.}));
    EXPECT_THAT(page.columnRules(b - 1.5 * h), testing::Not(testing::Contains(2730.)));

    // A service's band runs from the gross to the exempt column, crossing the rules of the amounts.
    const double u = page.box("U").top;
    EXPECT_EQ(page.box("Nazwa usługi:").left, 1270);
    EXPECT_EQ(page.box("Montaż").top, u - h + 5);
    EXPECT_TRUE(page.hasRule({1270, u - h}, {1510, u - h}));
    EXPECT_TRUE(page.hasRule({1510, u - h}, {2620, u - h}));
    // At this height the edges of the rates, such as 1630 and 1850, are missing between 1510 and
    // 2620, because the name of the service needs the whole width.
    EXPECT_EQ(page.columnRules(u - 2 * h),
              (std::vector<double>{0, 60, 105, 150, 820, 1270, 1510, 2620, 2730, 2840, 2950}));
    expectSoundPages(trial);
}

TEST(VatRegisterRows, GrowWithAWrappedContractorAndRuleTheirColumnsToTheBottom) {
    Trial trial(standardRegister({
        R"("REJESTR": 1, "NUMER_DOK": "A", "NAZWA_SKR": "HURT", "NETTO22": 100, "VAT22": 23)",
        R"("REJESTR": 1, "NUMER_DOK": "B", "NETTO22": 100, "VAT22": 23)",
    }));
    // The row A finds its contractor by the short name HURT. The long full name and the address
    // then have to wrap in the column from 820 to 1270.
    trial.append(table::KLIENT,
                 {NAZWA_SKR.is("HURT"),
                  NAZWA_PEL.is("Przedsiębiorstwo Handlowo-Usługowe Hurtownia Materiałów Budowlanych i Wykończeniowych "
                               "Spółka z ograniczoną odpowiedzialnością"),
                  ADRES.is("ul. Długa 1"), KOD.is("00-001"), MIASTO.is("Płock")});
    trial.run();
    const Page page = trial.page();

    const double a = page.box("A").top;
    const double b = page.box("B").top;
    // Each text in the contractor's column between the tops of the two rows is one line, so their
    // count gives the height that the row must have.
    const auto lines = static_cast<double>(page.within({820, b, 1270, a}).size());
    ASSERT_GT(lines, 3) << "more than the three lines of a name that fits";
    EXPECT_EQ(b, a - lines * h);
    EXPECT_TRUE(page.contains("Płock"));
    // Half a line above the bottom of the row, where rules drawn only for the usual height would
    // already have ended.
    EXPECT_THAT(page.columnRules(a - (lines - 0.5) * h), testing::IsSupersetOf({0., 60., 820., 1270., 2950.}));
    expectSoundPages(trial);
}

TEST(VatRegisterRows, ShowARowOnBothSheetsOfASplitPageTheRightFirst) {
    Trial trial(standardRegister({R"("REJESTR": 1, "NUMER_DOK": "S1", "NETTO22": 100, "VAT22": 23,
                                     "NAZWA_USL": "Montaż")"}),
                split);
    trial.run();
    ASSERT_EQ(trial.pages().size(), 2U);
    const Page right = trial.page(1);
    const Page left = trial.page(2);
    // Both sheets are the same page of the register and carry one number, so the run makes two
    // sheets of one page.
    EXPECT_EQ(right.number(), left.number());
    EXPECT_TRUE(right.has("Montaż"));
    EXPECT_TRUE(right.has("Stawka 23%"));
    EXPECT_FALSE(right.has("S1"));
    EXPECT_TRUE(left.has("S1"));
    // The service's band is cut by the edge between the sheets, with its label on the left one and
    // the name on the right.
    EXPECT_TRUE(left.has("Nazwa usługi:"));
    EXPECT_FALSE(left.has("Montaż"));
    // Each sheet has its share of every sums line.
    EXPECT_THAT(left.amounts("Sprzedaż"), ElementsAre(123'00, 100'00));
    // The right sheet has no caption, so its part of the line is found by the height of the
    // caption on the left: the VAT, then the net and VAT of the rate.
    EXPECT_THAT(right.levelWith(left.box("Sprzedaż")), ElementsAre("23,00", "100,00", "23,00"));
    // An entry of register 1 adds nothing to the purchases, and zeros are hidden.
    EXPECT_THAT(right.levelWith(left.box("Zakupy razem")), IsEmpty());
    expectSoundPages(trial);
    expectHostAtRest(trial);
}

TEST(VatRegisterHeader, SetsTheCriteriaThreeALineAndTheRestEachOnALineOfItsOwn) {
    // Criteria 5 and 8 stay unticked. The spaces around the texts are there to be trimmed, as the
    // expected lines below show.
    const char* const criteria = R"({"args": {"1": {
        "Zaznacznik": {"1": true, "2": true, "3": true, "4": true, "6": true, "7": true, "9": true, "10": true},
        "Filtr": {"1": 3, "2": 1, "3": 2, "4": false, "6": 5, "7": " BUDREX ", "9": true, "10": " 201-1 "},
        "FiltrNazwaKonta": " Rozrachunki z odbiorcami "}}})";
    // Boxes start at 400, 1100 or 1800 and a line is 50 high. With a title the corrections take
    // the third place of the first line, and the bad debts go to the start of the second.
    const struct {
        const char* title;
        Point corrections, badDebt;  ///< The lower left corners of their boxes, under the top of the criteria.
        double contractor;
    } cases[]{
        // The types of register close the line, and stand below each other beside their label.
        {"", {400, 200}, {1100, 200}, 250},
        // A title already names the registers. The fourth on a line goes on to the next.
        {"Rejestr zakupów VAT", {1800, 50}, {400, 100}, 150},
    };
    for (const auto& [title, corrections, badDebt, contractor] : cases) {
        SCOPED_TRACE(title);
        // Both overrides reach into the arguments, the criteria into the first and the title into
        // the second, so neither replaces the other.
        Trial trial(standardRegister({R"("REJESTR": 2, "NETTO22": 1)"}), criteria,
                    std::string(R"({"args": {"2": ")") + title + R"("}})");
        trial.run();
        const Page page = trial.page();
        const double top = page.box("Kryterium:").top;
        EXPECT_EQ(page.box("Miesiąc VAT - Marzec"), (Rect{400, top - 50, 2950 + 400, top}));
        EXPECT_EQ(page.box("Kwartał VAT - I kwartał").left, 1100);
        // An empty title is the only case in which the types of register are listed among the
        // criteria.
        EXPECT_EQ(page.has("Typ rejestru VAT -"), !*title);
        if (!*title) {
            EXPECT_THAT(page.line("Typ rejestru VAT -"),
                        ElementsAre("Typ rejestru VAT -", "Zakup środków trwałych - sprzedaż opodatkowana"));
            EXPECT_EQ(page.box("Zakup pozostały - sprzedaż opodatkowana").left, 800);
        }
        const Rect correctionsBox = page.box("Dokumenty bez dokumentów korygujących");
        EXPECT_EQ((Point{correctionsBox.left, correctionsBox.bottom}), (Point{corrections.x, top - corrections.y}));
        const Rect badDebtBox = page.box("Dokumenty oznaczone jako \"zły dług\"");
        EXPECT_EQ((Point{badDebtBox.left, badDebtBox.bottom}), (Point{badDebt.x, top - badDebt.y}));
        EXPECT_EQ(page.box("Kontrahent - BUDREX").bottom, top - contractor);
        EXPECT_EQ(page.box("Konto księgowe - 201-1 Rozrachunki z odbiorcami").bottom, top - contractor - 50);
        // The heads follow 60 under the last criterion, the account. With a title that is 150 + 50
        // + 60 = 260 below the top of the criteria, without one 360.
        EXPECT_EQ(page.box("L.p.").top, top - contractor - 50 - 60);
    }
}

TEST(VatRegisterHeader, IsSimplifiedOnLaterPagesWhenTheUserSaysSo) {
    std::vector<std::string> rows(25, R"("REJESTR": 2, "NETTO22": 1)");
    // The first answer decides on the simplified header. When the numbering starts at 5, the
    // second decides whether the first printed page still gets the full one: no gives two
    // simplified pages, yes only the later one.
    const struct {
        const char* answers;
        std::vector<bool> full;  ///< Of each page.
    } cases[]{
        {R"({"questions": [false]})", {true, true}},
        {R"({"questions": [true, false]})", {true, false}},
        {R"({"questions": [true, false], "dialogs": [{"firstPageNumber": 5}]})", {false, false}},
        {R"({"questions": [true, true], "dialogs": [{"firstPageNumber": 5}]})", {true, false}},
    };
    for (const auto& [answers, full] : cases) {
        SCOPED_TRACE(answers);
        Trial trial(standardRegister(rows), answers);
        trial.run();
        // The rows must fill exactly as many pages as a case describes, or the loop would read
        // past one of the two lists.
        ASSERT_EQ(trial.pages().size(), full.size());
        for (std::size_t page = 0; page < full.size(); ++page) {
            const Page sheet = trial.page(static_cast<int>(page) + 1);
            EXPECT_EQ(sheet.contains("Rodzaj działalności: "), full[page]) << page;
            // The simplified title is 50 high and the heads follow it.
            if (!full[page]) {
                EXPECT_EQ(sheet.box("Rejestry VAT 2026").height(), 50);
                EXPECT_EQ(sheet.box("L.p.").top, sheet.box("Rejestry VAT 2026").bottom);
            }
        }
    }
}

TEST(VatRegisterRun, AsksBeforeAnEmptyPrintoutAndOnYesPrintsItsHeadAndTotal) {
    const std::string empty = standardRegister({});
    // After a no the run has to end before the print dialog and leave the host as it found it.
    Trial no(empty, R"({"questions": [false]})");
    no.run();
    EXPECT_THAT(no.questions(), ElementsAre("Wydruk ewidencji VAT nie będzie zawierał żadnych pozycji. Czy mimo to "
                                            "chcesz kontynuować?"));
    EXPECT_THAT(no.pages(), IsEmpty());
    EXPECT_THAT(no.printerLog().dialogs, IsEmpty());
    expectHostAtRest(no);

    // No answer is given here, and the run goes on as after a yes. Zeros are shown so that the
    // total of nothing has amounts to check.
    Trial yes(empty, R"({"Opcje": {"ukryjWartoscZero": false}})");
    yes.run();
    ASSERT_EQ(yes.pages().size(), 1U);
    EXPECT_THAT(yes.page().amounts("Zakupy razem"), testing::Each(0));
    EXPECT_EQ(yes.page().box("Zakupy razem").top, yes.page().box("L.p.").top - 75 - 15 - 0.25 * h);

    // With criterion 5 ticked the total is left out altogether, although the column heads are
    // still printed. Hidden zeros are not the cause, as the caption is printed without amounts
    // elsewhere.
    Trial selection(empty, ticked(5, "2"));
    selection.run();
    EXPECT_FALSE(selection.page().has("Zakupy razem"));
    EXPECT_TRUE(selection.page().has("Nazwa kontrahenta"));
}

TEST(VatRegisterRun, NamesThePrintJobByTitleAndPeriod) {
    const std::string one = standardRegister({R"("REJESTR": 1, "NETTO22": 1)"});
    // The name is the title, or a default one, followed by the month and the quarter that are set,
    // with their year. The month comes from the third argument or the month criterion, the quarter
    // from the fourth argument.
    const struct {
        std::string job;
        std::string overrides;
        const char* name;
    } cases[]{
        {one, "{}", "Ewidencja VAT"},
        {one, R"({"args": {"2": "Rejestr zakupów VAT", "3": 0, "4": 2}})", "Rejestr zakupów VAT - II kwartał 2026"},
        // A month of 0 is the month criterion's.
        {one, ticked(1, "3"), "Ewidencja VAT - Marzec 2026"},
        {one, R"({"args": {"3": 5, "4": 2}})", "Ewidencja VAT - Maj 2026 - II kwartał 2026"},
        {vat::iossRegister({R"("REJESTR": 1, "NETTO22": 1)"}), "{}", "Ewidencja VAT IOSS"},
    };
    for (const auto& [job, overrides, name] : cases) {
        Trial trial(job, overrides);
        trial.run();
        // The name is read from the first print dialog, so the run must have opened one.
        EXPECT_EQ(trial.printerLog().dialogs.front().name, name);
    }
}

TEST(VatRegisterRun, PrintsEveryEntryOnceWithItsSums) {
    const auto addEntry = [](Trial& trial, const SweepRow& row) {
        // Register 2 is needed here, since "Zakupy razem" is the total checked and entries of
        // register 1 do not count in it.
        trial.append("REJVAT", {REJESTR.is(2), NAZWA_USL.is(row.text), NETTO0.is(row.amount)});
    };
    // On split pages a row is made for both sheets, and its amount must still enter the sums only
    // once.
    for (const char* overrides : {"{}", split}) {
        expectEveryRowOnce({.job = standardRegister({}),
                            .overrides = overrides,
                            .addRow = addEntry,
                            .totalLabel = "Zakupy razem",
                            .longText = 120});
    }
}

}  // namespace
}  // namespace selvane::test
