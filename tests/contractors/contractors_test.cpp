/*
 * Runs the contractor printouts, which are the list, the card, the envelopes, the postal list and
 * the address block, and checks their texts, positions and page breaks. Tests of selection use the
 * demo jobs with small overrides, while tests of layout start from an empty KLIENT and append just
 * the records they need before run(). Marks on contractors are state that outlives a printout, so
 * they are counted in the table after the run. Positions are checked against a field 2110 wide and
 * 2960 high with y = 0 at its bottom.
 */
#include <gmock/gmock.h>

#include "platform/guards.h"
#include "support/sweep.h"

namespace selvane::test {
namespace {

using namespace testing;

/// A call with the window of an empty `KLIENT`.
std::string jobOf(const std::string& call) {
    // The call name is pasted into the JSON as it is, so it must not hold a quote or a backslash.
    // The table starts empty, and records have to be appended before run().
    return R"({"tables": {"KLIENT": []}, "args": [{"WorkSpace": {"$area": "KLIENT"}}], "call": ")" + call + "\"}";
}

// Reads the table itself and not the window of the job, so it also counts marked contractors that
// the window leaves out.
int marks(Trial& trial) {
    const OpenTable contractors(trial.host(), table::KLIENT);
    int count = 0;
    for (const Record& contractor : contractors.fromTop()) count += contractor[ZAZNACZONY] ? 1 : 0;
    return count;
}

void expectAllOnField(const Trial& trial) {
    for (const Page& page : trial.pages()) {
        // Only the lower edge is tested, as a block that fails to move to the next page runs out
        // at the bottom, below 0.
        for (const TextItem& item : page.items()) EXPECT_GE(item.field.bottom, 0) << item.text;
    }
}

TEST(Marks, ChooseTheContractorsAndAreClearedUnlessCancelled) {
    for (const char* job : {"contractors/list_marked", "contractors/envelopes", "contractors/postal_list"}) {
        SCOPED_TRACE(job);
        Trial printed(demoJob(job));
        printed.run();
        EXPECT_THAT(printed.texts(), AllOf(Contains("ul. Murarska 8"), Contains("ul. Dębowa 19")));
        EXPECT_THAT(printed.texts(), Not(Contains("ul. Fabryczna 1")));
        EXPECT_EQ(marks(printed), 0);

        // Cancelling the dialog must leave the three marks of the demo data, so that the user can
        // start again with the same choice.
        Trial cancelled(demoJob(job), R"({"dialogs": [{"cancel": true}]})");
        cancelled.run();
        EXPECT_EQ(marks(cancelled), 3);
    }
}

TEST(Marks, WithoutAnyThePostalListPrintsNobodyAndTheOthersEverybody) {
    // The window shows ten contractors; the three marked ones lie outside it.
    const char* const unmarked = R"({"args": {"1": {"WorkSpace": {"where": {"ZAZNACZONY": false}}}}})";
    Trial envelopes(demoJob("contractors/envelopes"), unmarked);
    envelopes.run();
    // With no mark in the window, all ten contractors it shows get an envelope, and the three
    // marks outside it survive.
    EXPECT_THAT(envelopes.pages(), SizeIs(10));
    EXPECT_EQ(marks(envelopes), 3);

    Trial postal(demoJob("contractors/postal_list"), unmarked);
    postal.run();
    EXPECT_THAT(postal.pages(), IsEmpty());
    // The postal list clears marks beyond its window too, even though it printed no page.
    EXPECT_EQ(marks(postal), 0);
}

TEST(ContractorList, NumbersTheAddressesOnlyWhenThereAreSeveral) {
    // Alfa has one address and gets no number. Beta has a main, a K_ and an O_ address, which
    // become 1) to 3), with the phone on a fourth line.
    Trial trial(jobOf("DRUKUJKLIENTOW"));
    trial.append(table::KLIENT, {NAZWA_PEL.is("Alfa#s.c."), NIP.is("111"), K_ADRES.is("Bez nazwy 1")});
    trial.append(table::KLIENT, {NAZWA_PEL.is("Beta"), NIP_KOD.is("PL"), NIP.is("222"), K_NAZWA.is("Biuro"),
                                 K_KOD.is("00-001"), O_NAZWA.is("Skład"), O_MIASTO.is("Koło"), TELEFON.is("555")});
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("Alfa s.c."), ElementsAre("Alfa s.c.", "111"));
    EXPECT_THAT(page.line("Beta"), ElementsAre("1)", "Beta", "PL 222"));
    EXPECT_THAT(page.line("Biuro"), ElementsAre("2)", "Biuro", "00-001"));
    EXPECT_THAT(page.line("Skład"), ElementsAre("3)", "Skład", "Koło"));
    // Alfa's block of one line takes 36, and the three address lines of Beta above the phone take
    // 35 each, so the tops are 141 apart.
    EXPECT_DOUBLE_EQ(page.box("Alfa s.c.").top - page.box("555").top, 36 + 3 * 35);
    EXPECT_THAT(page.columnRules(page.box("555").bottom + 10), ElementsAre(0, 600, 1900));
}

TEST(ContractorList, PrintsEveryBlockOnceAndOnTheField) {
    // The text stands in the last line of blocks of two and of four lines.
    expectEveryRowOnce({.job = jobOf("DRUKUJKLIENTOW"),
                        .addRow =
                            [](Trial& trial, const SweepRow& row) {
                                // A short text gets "Filia" in both further addresses, which makes
                                // a block of four lines; a longer one leaves them empty and makes
                                // a block of two.
                                const Text other = row.text.size() > 5 ? "" : "Filia";
                                trial.append(table::KLIENT, {NAZWA_PEL.is("Firma"), K_NAZWA.is(other),
                                                             O_NAZWA.is(other), EMAIL.is(row.text)});
                            },
                        .longText = 20});
}

TEST(ContractorList, ABlockThatWouldLeaveTheFieldWaits) {
    // Blocks of one line move the tall ones through every position above the threshold.
    for (int shortBlocks = 0; shortBlocks < 4; ++shortBlocks) {
        Trial trial(jobOf("DRUKUJKLIENTOW"));
        for (int i = 0; i < shortBlocks; ++i) trial.append(table::KLIENT, {NAZWA_PEL.is("Firma")});
        // Each tall block has four lines: the name, K, O and the e-mail. At 35 a line, 25 of them
        // need at least 3500, more than the 2960 of a page, so a page break is certain. Zero to
        // three short blocks in front shift that break by one line at a time.
        for (int i = 0; i < 25; ++i) {
            trial.append(table::KLIENT, {NAZWA_PEL.is("Firma"), K_NAZWA.is("K"), O_NAZWA.is("O"), EMAIL.is("e")});
        }
        trial.run();
        expectAllOnField(trial);
    }
}

TEST(ContractorCard, ShowsOnlyWhatIsFilledIn) {
    Trial bare(jobOf("DRUKUJKONTRAHENTA"));
    bare.append(table::KLIENT, {NAZWA_SKR.is("ALFA"), NAZWA_PEL.is("Alfa#s.c.")});
    bare.run();
    // Captions must vanish together with their empty values, so the exact list of texts is
    // compared and not just the presence of the names.
    EXPECT_THAT(bare.texts(), ElementsAre("Karta kontrahenta", "ALFA", "Alfa s.c."));
    EXPECT_DOUBLE_EQ(bare.page().box("Karta kontrahenta").top, 3000);
    EXPECT_DOUBLE_EQ(bare.page().box("ALFA").top, 2850);

    Trial filled(jobOf("DRUKUJKONTRAHENTA"));
    // One field is enough to bring up its caption, as the date alone does for the identity
    // document. The values also pin the formats: 2.5 prints as 2.50 with a point, 2 as 2,00 with a
    // comma, and 12.6 km is rounded to 13. The "#" becomes a blank in the address but stays in the
    // recipient's name.
    filled.append(table::KLIENT, {NAZWA_SKR.is("ALFA"), K_ADRES.is("Polna#1"), ZEZWOLENIE.is("Z/1"),
                                  EMAIL.is("a@b.example"), DOWOD_DATA.is(Date(2020, 2, 1)), O_NAZWA.is("Skład#2"),
                                  RABAT.is(2.5), PREF_CENA.is(2), KM.is(12.6)});
    filled.run();
    EXPECT_THAT(filled.texts(), ElementsAre("Karta kontrahenta", "ALFA", "Adres do korespondencji:", "Polna 1",
                                            "Nr. zezwolenia:", "Z/1", "Dane kontaktowe:", "Email: a@b.example",
                                            "Dowód osobisty Numer/data wydania/Wydany przez:", "01-02-2020",
                                            "Dane odbiorcy:", "Skład#2", "Udzielany rabat przy sprzedaży:", "2.50",
                                            "Preferowana cena sprzedaży:", "2,00", "Liczba km do kontrahenta:", "13"));
    EXPECT_DOUBLE_EQ(filled.page().box("Polna 1").top - filled.page().box("Z/1").top, 40 + 10 + 35);

    // A value is tested before its "#" become blanks.
    Trial broken(jobOf("DRUKUJKONTRAHENTA"));
    broken.append(table::KLIENT, {NAZWA_SKR.is("ALFA"), ADRES.is("#")});
    broken.run();
    EXPECT_TRUE(broken.page().has("Adres:"));
}

TEST(ContractorCard, RemarksGoOnUnderAContinuationHead) {
    Text remarks;
    for (int line = 1; line <= 70; ++line) remarks += line == 2 ? "\r\n" : "w" + STRTRIM(line) + "\r\n";
    Trial trial(jobOf("DRUKUJKONTRAHENTA"));
    trial.append(table::KLIENT, {NAZWA_SKR.is("ALFA"), NAZWA_PEL.is("Alfa"), OPIS.is(remarks)});
    trial.run();

    // The lines start at 2960 - 110 - 120 - 35 = 2695, and the 63rd ends at 175.
    EXPECT_DOUBLE_EQ(trial.page(1).box("w63").bottom, 175);
    const Strings next = trial.page(2).texts();
    // The new page repeats the heading and both names, and goes on with w64, so no line is lost or
    // printed twice at the break.
    EXPECT_THAT(Strings(next.begin(), next.begin() + 5),
                ElementsAre("Karta kontrahenta - ciąg dalszy", "ALFA", "Alfa",
                            "Dodatkowe dane o kontrahencie - ciąg dalszy:", "w64"));
    EXPECT_DOUBLE_EQ(trial.page(2).box("w64").top, 2960 - 210 - 35);
}

TEST(ContractorCard, WrappedTextsPushTheRestDown) {
    // The phrase has 18 characters, so the long paragraph in OPIS runs to 12 * 50 * 18 = 10800
    // characters without a line break. Breaks between pages must therefore also work inside a
    // wrapped paragraph.
    const Text prose = Text("bardzo długi opis ").repeated(12);
    Trial trial(jobOf("DRUKUJKONTRAHENTA"));
    trial.append(table::KLIENT, {ZDARZENIE.is("pierwszy\r\ndrugi"), TELEFON.is("555"),
                                 OPIS.is(prose + "\n" + prose.repeated(50) + "\nkoniec")});
    trial.run();
    expectSoundPages(trial);
    expectAllOnField(trial);
    // The last word of the remarks must close the last page, which shows that the text was carried
    // through to its end.
    EXPECT_EQ(trial.page(-1).texts().back(), "koniec");
}

TEST(DocumentEnvelopes, OneForEachMarkedSalesDocument) {
    const char* const documents = R"({"tables": {"OBROTYD": [
        {"SYMBOL": "FA", "MIESIAC": 2, "LFAKT": true, "NAZWA_SKR": "DEKARZ"},
        {"SYMBOL": "PZ", "MIESIAC": 2, "LFAKT": true, "NAZWA_SKR": "CEMWAR"},
        {"SYMBOL": "FA+", "MIESIAC": 2, "LFAKT": true, "NAZWA_SKR": "CEMWAR"},
        {"SYMBOL": "FA", "MIESIAC": 2, "NAZWA_SKR": "CEMWAR"},
        {"SYMBOL": "KFZ", "MIESIAC": 2, "LFAKT": true, "NAZWA_SKR": "DEKARZ"},
        {"SYMBOL": "WZ", "MIESIAC": 2, "LFAKT": true, "NAZWA_SKR": "NIEZNANY"}]}})";
    Trial trial(demoJob("contractors/document_envelopes"), documents);
    trial.run();
    // FA, KFZ and WZ with LFAKT set give the three envelopes. PZ and FA+ are left out in spite of
    // the flag, and the second FA for want of it.
    ASSERT_THAT(trial.pages(), SizeIs(3));
    EXPECT_TRUE(trial.page(1).has("ul. Dębowa 19") && trial.page(2).has("ul. Dębowa 19"));
    // A document whose contractor is not in KLIENT still gets its envelope, but its short name is
    // not printed on it.
    EXPECT_FALSE(trial.page(3).contains("NIEZNANY"));
    // The flag on the documents made the choice here, so the marks on contractors must stay
    // untouched.
    EXPECT_EQ(marks(trial), 3);

    // Each of the three is named as passed over, where the run said nothing of them.
    Trial failing(demoJob("contractors/document_envelopes"), documents, R"({"failingQueries": ["KLIENT"]})");
    failing.run();
    EXPECT_THAT(failing.texts(), IsEmpty());
    const auto passedOver = [](const std::string& symbol) {
        return AllOf(StartsWith("KLIENT cannot be queried; document " + symbol + "/"), EndsWith(" is passed over"));
    };
    EXPECT_THAT(failing.refusals(), ElementsAre(passedOver("FA"), passedOver("KFZ"), passedOver("WZ")));
    expectHostAtRest(failing);
}

TEST(PostalList, TakesTheChosenAddressWithoutFallingBack) {
    Trial trial(jobOf("DRUKUJZESTAWIENIEPOCZTOWE"));
    // Rows are numbered in the order of these choices. N and X print the main address, O and the
    // blank print the O_ address, and K leaves row 3 with its number alone because the K_ fields
    // are empty.
    for (const Text choice : {"N", "X", "K", "O", " "}) {
        trial.append(table::KLIENT,
                     {NAZWA_SKR.is("ALFA"), NAZWA_PEL.is("Alfa"), ADRES.is("Główna"), KOD.is("1"), MIASTO.is("Koło"),
                      O_NAZWA.is("Skład"), O_ADRES.is("Boczna"), DANE_ADR.is(choice), ZAZNACZONY.is(true)});
    }
    trial.run();
    const Page page = trial.page();
    EXPECT_THAT(page.line("2"), ElementsAre("2", "Alfa"));
    EXPECT_THAT(page.line("3"), ElementsAre("3"));
    EXPECT_THAT(page.line("5"), ElementsAre("5", "Skład"));
    EXPECT_EQ(page.count("1 Koło"), 2);
    EXPECT_EQ(page.count("Boczna"), 2);
}

TEST(PostalList, KeepsEveryRowAndTheCarryRowOnTheField) {
    expectEveryRowOnce({.job = jobOf("DRUKUJZESTAWIENIEPOCZTOWE"),
                        .longText = 190,
                        .run = [](Trial& trial, const std::vector<SweepRow>& rows) {
                            for (const SweepRow& row : rows) {
                                // DANE_ADR is not set, so the text under test goes into O_NAZWA,
                                // the address that a blank choice prints.
                                trial.append(table::KLIENT, {O_NAZWA.is(row.text), O_ADRES.is("Polna"),
                                                             O_MIASTO.is("Koło"), ZAZNACZONY.is(true)});
                            }
                            trial.run();
                            expectAllOnField(trial);
                            // The carry caption has to appear exactly twice on each page, and the
                            // check on the field above covers that row as well.
                            for (const Page& page : trial.pages()) EXPECT_EQ(page.count("Do przeniesienia"), 2);
                        }});
}

class AddressBlock : public Test {
protected:
    // Returns the y under the block, which starts at 2000 unless a setting from place() moves it.
    // Settings must therefore be made before the call.
    double print(const Text& shortName, const Value& taxNumber = {}, const Value& recipient = {}) {
        return trial.callBlock("DRUKUJADRESKONTRAHENTAWGOPCJI", {2000, shortName, taxNumber, {}, recipient}).number();
    }

    void place(int format, double x, double y, double width, double height) {
        trial.set(FormatAdresuKontrahenta, format);
        trial.set(FormatAdresuKontrahentaX, x);
        trial.set(FormatAdresuKontrahentaY, y);
        trial.set(FormatAdresuKontrahentaSz, width);
        trial.set(FormatAdresuKontrahentaWy, height);
    }

    // DrukarkaWX is the sheet's width in tenths of a millimetre, and the field is 2110 units wide.
    // If it were 2110, a millimetre would be 10 units; down() does the same with 2960.
    double across(double millimetres) { return millimetres * 10 * 2110 / trial.host()[DrukarkaWX]; }
    double down(double millimetres) { return millimetres * 10 * 2960 / trial.host()[DrukarkaWY]; }

    Trial trial;
};

TEST_F(AddressBlock, HasACaptionOnlyOverARecipient) {
    // The recipient is asked for, but DEKARZ prints none, so there is no caption: four address
    // lines and the tax number make 250.
    EXPECT_DOUBLE_EQ(print("DEKARZ", true, true), 2000 - 5 * 50);
    EXPECT_THAT(trial.page(1).texts(), ElementsAre("Usługi Dekarskie Grzegorz Ślęzak", "ul. Dębowa 19",
                                                   "63-300 Pleszew", "Polska", "NIP: PL 6089077149"));

    // The caption Nabywca and four lines take 250, the gap 20, and the recipient 25 + 4 * 50 =
    // 225, so the block ends at 2000 - 495 = 1505.
    EXPECT_DOUBLE_EQ(print("GMINA", {}, true), 2000 - 5 * 50 - 20 - (25 + 4 * 50));
    EXPECT_THAT(trial.page(2).texts(),
                AllOf(Contains("Nabywca"), Contains("Odbiorca"), Not(Contains(HasSubstr("NIP")))));

    EXPECT_DOUBLE_EQ(print("GMINA"), 2000 - 4 * 50);
    expectHostAtRest(trial);
}

TEST_F(AddressBlock, TheTopLimitHoldsAcrossThePageToo) {
    place(0, 100, 120, 60, 90);
    const double y = print("DEKARZ");
    // The 120 mm count from the top of the field and push the start below 2000. Format 0 ignores
    // the x of 100 mm, so the text stays at the left edge.
    EXPECT_NEAR(y, 2960 - down(120) - 4 * 50, 1e-6);
    EXPECT_DOUBLE_EQ(trial.page().box("Polska").left, 0);
}

TEST_F(AddressBlock, TheBoxStaysInTheFieldAndKeepsItsLeastSize) {
    place(1, 100, 0, 200, 60);
    const double y = print("DEKARZ");
    // The four lines are shorter than the box of 60 mm, and the result is the bottom of the box,
    // not of the text.
    EXPECT_NEAR(y, 2000 - down(60), 1e-6);
    EXPECT_NEAR(trial.page(1).box("Polska").left, across(100), 1e-6);
    EXPECT_NEAR(trial.page(1).box("Polska").right, 2110, 1e-6);

    // A left edge at 300 mm lies beyond the field, and a width of 10 mm is below the least one.
    // The box is widened to 50 mm and moved left until it ends at 2110.
    place(1, 300, 0, 10, 0);
    print("DEKARZ");
    EXPECT_NEAR(trial.page(2).box("Polska").left, 2110 - across(50), 1e-6);
    EXPECT_NEAR(trial.page(2).box("Polska").right, 2110, 1e-6);
}

}  // namespace
}  // namespace selvane::test
