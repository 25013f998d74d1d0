/*
 * Checks the issue note and its correction against figures worked out by hand and against
 * positions on the page. Each test builds a DocumentTrial, gives it the settings, header fields
 * and lines it needs, and reads the printed page back by label, amount or box. Heights grow
 * upwards from the foot of the page, so a smaller top or bottom lies lower. Amounts are whole
 * grosze: 25'47 is 25.47.
 */
#include "fixture.h"

namespace selvane::test {
namespace {

using namespace testing;

const Fields cement{MAGAZYN.is("GLOWNY"), INDEX.is("CEM-25")};  // 25 kg a bag

TEST(IssueNote, PricesRowsAndWorksVatOutByRate) {
    DocumentTrial trial(issueNote);
    // 9.99 less 15% is 8.4915, printed as 8.49. With 23% added that is 10.4427, so 10.44 gross,
    // and 3 x 8.49 gives 25.47.
    trial.line("Klej", 3, 9.99, 22, {RABAT.is(15)});
    trial.line("Nawóz", 2, 50, 7);
    trial.line("Kurs", 1, 20, -1);
    trial.line("Kaucja", 1, 5, -2);
    trial.line("Obca stawka", 1, 100, 19);
    const Page page = trial.print();

    EXPECT_THAT(page.line("Klej"), ElementsAre("1", "Klej", "3,000", "8,49", "10,44", "25,47", "23%"));
    EXPECT_THAT(page.amounts("stawka 23%"), ElementsAre(25'47, 5'86, 31'33));
    EXPECT_THAT(page.amounts("zwolnione"), ElementsAre(20'00, 0, 20'00));
    EXPECT_THAT(page.amounts("np.", -1), ElementsAre(5'00, 0, 5'00));
    // Code 19 is taken as a rate of 19%, so 100.00 bears 19.00 of VAT, and its row stands below
    // the one for np.
    EXPECT_THAT(page.amounts("stawka 19%"), ElementsAre(100'00, 19'00, 119'00));
    EXPECT_LT(page.box("stawka 19%").top, page.box("np.", -1).top);
    // Net 25.47 + 100 + 20 + 5 + 100 is 250.47. VAT 5.86 + 8.00 + 19.00 is 32.86, since codes -1
    // and -2 bear none.
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(250'47, 32'86, 283'33));
    EXPECT_TRUE(page.has("razem: 283,33"));
    EXPECT_TRUE(page.has("słownie: dwieście osiemdziesiąt trzy 33/100 PLN"));
}

TEST(IssueNote, TheTotalFollowsTheLayoutAndTheSideOfThePrices) {
    const char* const plainColumns = R"({"oUstawieniaFirmy": {"ND_WZVAT": "T"}})";
    const struct {
        const char* overrides;
        bool gross;
        const char* total;
        bool summary;
    } cases[] = {{"{}", true, "razem: 123,00", true},
                 {"{}", false, "razem: 151,29", true},
                 {plainColumns, true, "razem: 123,00", false},
                 {plainColumns, false, "razem: 123,00", false},
                 {withoutVat, false, "razem: 123,00", false}};
    for (const auto& [overrides, gross, total, summary] : cases) {
        DocumentTrial trial(issueNote, overrides);
        trial.header({CENA_BRT.is(gross)});
        trial.line("Klej", 1, 123);
        const Page page = trial.print();
        EXPECT_TRUE(page.has(total)) << page;
        EXPECT_EQ(page.has("stawka 23%"), summary) << page;
    }
}

TEST(IssueNote, ColumnsMakeRoomForPricesAndWeights) {
    const struct {
        const char* overrides;
        bool prices;
        // The column edges from left to right. Without prices and weights the second column of the
        // first case widens from 75-750 to 75-1600.
        std::vector<double> edges;
    } cases[] = {{"{}", true, {0, 75, 750, 900, 1050, 1200, 1400, 1600, 1800, 1900, 2100}},
                 {"{}", false, {0, 75, 1600, 1750, 1900, 2100}},
                 {withoutVat, true, {0, 75, 850, 1050, 1250, 1400, 1600, 1900, 2100}},
                 {withoutVat, false, {0, 75, 1500, 1700, 1900, 2100}},
                 {R"({"oUstawieniaFirmy": {"ND_WZVAT": "T"}})", true, {0, 75, 750, 900, 1050, 1200, 1600, 1900, 2100}}};
    for (const auto& [overrides, prices, edges] : cases) {
        DocumentTrial trial(issueNote, overrides);
        // Prices and weights are switched together, so a false case shows the table with neither.
        trial.set(NaWZDrukujCeny, prices);
        trial.set(Variable<bool>{WZWAGA.name, WZWAGA.owner}, prices);
        trial.line("Klej", 1, 10);
        const Page page = trial.print();
        // Looks 20 above the bottom of the name, a height inside the row, to find the rules that
        // cross it.
        EXPECT_EQ(page.columnRules(page.box("Klej").bottom + 20), edges);
    }
}

TEST(IssueNote, NamesTheGoodsWithTheirWarehouseAndIndexAsSet) {
    const struct {
        const char* overrides;
        bool index;
        const char* name;
    } cases[] = {{"{}", true, "GLOWNY / CEM-25 / Cement"},
                 {"{}", false, "Cement"},
                 {withoutVat, true, "GLOWNY / CEM-25 / Cement"},
                 {withoutVat, false, "GLOWNY / Cement"}};
    for (const auto& [overrides, index, name] : cases) {
        DocumentTrial trial(issueNote, overrides);
        trial.set(MagazynINDEX, index);
        trial.line("Cement", 1, 10, 22, cement);
        EXPECT_TRUE(trial.print().has(name)) << name;
    }
}

TEST(IssueNote, ANonPayersSummaryIsOneCellForEveryRate) {
    DocumentTrial trial(issueNote, withoutVat);
    trial.line("Klej", 2, 10.5, 22);
    trial.line("Nawóz", 1, 4, 7);
    trial.line("Obca stawka", 1, 3, 19);
    const Page page = trial.print();
    // 2 x 10.50 + 4 + 3 is 28.00, given as one amount though the lines have three different rate
    // codes.
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(28'00));
    // The cell begins at 1600 and ends 10 short of 1900, two of the column edges listed for this
    // layout above.
    EXPECT_EQ(page.box("28,00").left, 1600);
    EXPECT_EQ(page.box("28,00").right, 1890);
    EXPECT_TRUE(page.has("razem: 28,00"));
}

TEST(IssueNote, ShowsTheChosenGoodsCode) {
    // Code 4 prints both goods codes, one under the other, and 7 leaves the place empty, heading
    // included.
    const std::pair<int, Strings> cases[] = {{1, {"PKWiU", "23.51.12.0"}},
                                             {2, {"Kod EAN", "2001400001015"}},
                                             {3, {"PKOB", "23.51.12.0"}},
                                             {4, {"PKWiU/Kod EAN", "23.51.12.0", "2001400001015"}},
                                             {5, {"Symbol", "23.51.12.0"}},
                                             {6, {"CN/PKWiU", "23.51.12.0"}},
                                             {7, {}}};
    for (const auto& [code, texts] : cases) {
        DocumentTrial trial(issueNote, R"({"variables": {"DrukarkaDrukujPKWIUNaWZ": true, "NaWZDrukujCeny": false}})");
        trial.set(DrukarkaDrukujPKWIUczyEANWZ, code);
        // The line brings just the warehouse and the index, so the printed codes are not taken
        // from the line itself.
        trial.line("Cement", 1, 10, 22, cement);
        const Page page = trial.print();
        const double top = page.box("L.p.").top;
        // A strip of the last column from the top of the heading to 130 below it, which takes in
        // the heading and the codes of the row.
        EXPECT_EQ(page.within({1900, top - 130, 2100, top}), texts);
    }
}

TEST(IssueNote, SummarisesSalesAbroadAndTheMarginScheme) {
    DocumentTrial abroad(issueNote);
    abroad.header({Field<Text>{"KRAJ_OPOD"}.is("Niemcy"), TYP_FAKT.is(5)});
    abroad.line("Montaż", 1, 100, -2);
    // Code -2 prints as np. on an ordinary note, but here as bez VAT, with dashes in place of the
    // tax.
    EXPECT_THAT(abroad.print().line("bez VAT"), ElementsAre("bez VAT", "100,00", "---", "100,00"));

    DocumentTrial margin(issueNote);
    margin.header({FAKTURAT.is("U")});
    margin.line("Betoniarka", 1, 100, -2);
    margin.line("Eksport", 1, 30, 0);
    const Page page = margin.print();
    // The summary gives a single sum, 100 + 30, and then names the part at 0% separately.
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(130'00));
    EXPECT_THAT(page.amounts("w tym opodatkowane stawką 0%"), ElementsAre(30'00));
}

TEST(IssueNote, ACorrectionTotalsTheTableAboveAndSummarisesTheDifference) {
    DocumentTrial trial(issueCorrection, R"({"variables": {"MagazynDrukujIlosc": true},
        "oUstawieniaFirmy": {"WZWAGA": true}, "settings": {"lDrukujLacznaWageNaWZ": true}})");
    // Before, 10 pieces at 20 less 50% make 100.00 and weigh 10 x 25 = 250 kg. After, 10 - 4
    // leaves 6, so 60.00 and 150 kg. The printed price stays 10.00, so a RABAT of 0 keeps the
    // earlier 50%.
    Fields changed = was(10, 20, 22, cement);
    changed.insert(changed.end(), {RABAT_RZ.is(50), RABAT.is(0)});
    // A change of 0 at the same price leaves nothing to correct, so this row must be missing and
    // Cement gets number 1.
    trial.line("Bez zmian", 0, 7, 22, was(1, 7));
    trial.line("Cement", -4, 20, 22, changed);
    const Page page = trial.print();

    EXPECT_FALSE(page.has("Bez zmian"));
    EXPECT_THAT(page.line("Cement", 1), ElementsAre("1", "Cement", "10,000", "250,000", "10,00", "12,30", "100,00", _));
    EXPECT_THAT(page.line("Cement", 2), ElementsAre("1", "Cement", "6,000", "150,000", "10,00", "12,30", "60,00", _));
    // The first Razem sums the table of what the document should now hold. The second, in the VAT
    // summary, gives the difference: 60 - 100 is -40.00, with -9.20 of VAT.
    EXPECT_THAT(page.line("Razem", 1), ElementsAre("Razem", "6,000", "150,000", "60,00"));
    EXPECT_EQ(page.box("60,00", 2).left, 1600);
    EXPECT_THAT(page.amounts("Razem", 2), ElementsAre(-40'00, -9'20, -49'20));
    EXPECT_TRUE(page.has("łączna waga: 150,000kg"));
}

TEST(IssueNote, ACorrectionsValueSumStandsUnderTheValuesOfEitherLayout) {
    for (const auto& [overrides, right] : {std::pair{"{}", 1790}, {withoutVat, 1890}}) {
        DocumentTrial trial(issueCorrection, overrides);
        trial.line("Klej", 1, 10, 22, was(2, 10));
        // 2 + 1 pieces at 10 make 30.00. The second 30,00 on the page is the sum, as the first is
        // the row's own value.
        const Rect sum = trial.print().box("30,00", 2);
        EXPECT_EQ(std::pair(sum.left, sum.right), std::pair(1600.0, 1.0 * right));
    }
}

TEST(IssueNote, ACorrectionsNotesFollowItsSumsWithoutRunningIntoThem) {
    const Text first = "Dwa worki cementu zwrócone z budowy przy ul. Dębowej 19, uszkodzone w transporcie.";
    DocumentTrial trial(issueCorrection, R"({"variables": {"MagazynDrukujIlosc": true}})");
    // The two bars divide a correction's notes into two parts. The first must start right at the
    // bottom of Razem, and the second where the first ends.
    trial.header({OPIS.is(first + "||Uzgodnione telefonicznie.")});
    trial.line("Cement", -2, 20, 22, was(40, 20));
    const Page page = trial.print();
    EXPECT_EQ(page.box(first.utf8()).top, page.box("Razem").bottom);
    EXPECT_EQ(page.box("Uzgodnione telefonicznie.").top, page.box(first.utf8()).bottom);
}

TEST(IssueNote, ACorrectionGoesByTheDateOfTheCorrectedDocumentOrElseByItsOwnInvoice) {
    for (const bool found : {true, false}) {
        DocumentTrial trial(issueCorrection);
        // KROK and KNUMER point to the corrected document. Number 5 finds the row appended below,
        // dated 1 June 2010, while 6 finds none and leaves the invoice date of 3 February 2009.
        trial.header({KROK.is(2010), KNUMER.is(found ? 5 : 6), DATA_FAKT.is(Date(2009, 2, 3))});
        trial.append(table::OBROTYD, {ROK.is(2010), NUMER.is(5), DATA_DOK.is(Date(2010, 6, 1)), LPARA.is(true),
                                      PARAGON.is("P/5"), DATA_FAKT.is(Date(2010, 6, 2))});
        trial.line("Klej", 1, 10, 22, was(1, 10));
        const Page page = trial.print();

        // Code 22 means 23% in 2026 but 22% on both of these earlier dates, so 23% here would show
        // that the correction's own date was used.
        EXPECT_TRUE(page.has("stawka 22%")) << page;
        EXPECT_EQ(page.after(found ? "Data paragonu:" : "Data faktury:"), found ? "02-06-2010" : "03-02-2009");
        // The fallback to the invoice date does not reach this field, which then shows the
        // correction's own date.
        EXPECT_EQ(page.after("lub wykonania usługi:"), found ? "01-06-2010" : "16-03-2026");
    }
}

TEST(IssueNote, KeepsRoomAboveTheSignaturesForTheWeightAndTheTotal) {
    // Without VAT and without notes the summary takes 100 below the table, and nothing else stands between.
    const struct {
        bool weight;
        bool prices;
        double depth;
    } cases[] = {{false, false, 290}, {true, false, 375}, {false, true, 360}, {true, true, 405}};
    for (const auto& [weight, prices, depth] : cases) {
        SCOPED_TRACE(depth);
        DocumentTrial trial(issueNote, withoutVat);
        trial.set(lDrukujLacznaWageNaWZ, weight);
        trial.set(NaWZDrukujCeny, prices);
        trial.line("Klej", 2, 10);
        const Page page = trial.print();

        // The foot of the signatures is the reference point, so the distances below hold wherever
        // the table happens to end.
        const double base = page.box("data odbioru towaru").bottom;
        EXPECT_EQ(page.box("Klej").bottom - base, 100 + depth);
        EXPECT_EQ(page.has("łączna waga: 0,000kg"), weight);
        if (weight) {
            EXPECT_EQ(page.box("łączna waga: 0,000kg").bottom, base + 330);
        }
        EXPECT_EQ(page.has("razem: 20,00"), prices);
        if (prices) {
            EXPECT_EQ(page.box("razem: 20,00").bottom, base + 285);
        }
        EXPECT_EQ(page.box("Palety podlegają zwrotowi").top, base - 40);
    }
}

TEST(IssueNote, NamesOnePartyAndTheTermsOfAnInvoice) {
    DocumentTrial invoiced(issueNote);
    // The number in FAKTURA is what brings out the payment and transport terms. The second trial
    // has the same terms without it and prints neither.
    invoiced.header({FAKTURA.is("F/1"), NAZWA_SKR.is("GMINA"), ZAPLATA.is("przelew"), TRANSPORT.is("kurier")});
    const Page page = invoiced.print();
    EXPECT_THAT(page.texts(), AllOf(Contains("Odbiorca"), Not(Contains("Nabywca"))));
    EXPECT_EQ(page.after("Forma płatności: przelew"), "Forma transportu: kurier");

    DocumentTrial notInvoiced(issueNote);
    notInvoiced.header({ZAPLATA.is("przelew"), TRANSPORT.is("kurier")});
    EXPECT_THAT(notInvoiced.print().texts(), AllOf(Contains("Nabywca"), Each(Not(StartsWith("Forma")))));
}

TEST(IssueNote, WithoutPricesTellsOnlyTheTransportOfAnInvoice) {
    DocumentTrial trial(issueNote);
    trial.set(NaWZDrukujCeny, false);
    trial.header({FAKTURA.is("F/1"), ZAPLATA.is("przelew"), TRANSPORT.is("kurier")});
    trial.line("Cement", 1, 10);
    const Page page = trial.print();
    EXPECT_EQ(page.box("Forma transportu:").left, 1100);
    EXPECT_EQ(page.box("kurier").right, 2100);
    EXPECT_EQ(page.box("kurier").bottom, page.box("Forma transportu:").bottom);
    EXPECT_THAT(page.texts(), AllOf(Not(Contains("Forma płatności: przelew")), Each(Not(StartsWith("Termin")))));

    // The line takes 50, and 25 more under it.
    DocumentTrial without(issueNote);
    without.set(NaWZDrukujCeny, false);
    without.header({FAKTURA.is("F/1"), ZAPLATA.is("przelew")});
    without.line("Cement", 1, 10);
    const Page plain = without.print();
    EXPECT_FALSE(plain.contains("Forma transportu"));
    // As heights grow upwards, the table that has the transport line above it starts 75 lower.
    EXPECT_EQ(page.box("L.p.").top, plain.box("L.p.").top - 75);
}

TEST(IssueNote, WithoutLinesHasNoRow) {
    for (const Printout& printout : {issueNote, issueCorrection, internalIssue}) {
        // The total is still printed, as zero, though neither the table's heading nor a
        // correction's second table appears.
        EXPECT_THAT(DocumentTrial(printout).print().texts(),
                    AllOf(Not(Contains("L.p.")), Not(Contains("Winno być:")), Contains("razem: 0,00")));
    }
}

TEST(IssueNote, CopiesShareOneDocumentAndEachBeginsAnew) {
    DocumentTrial trial(issueNote, R"({"settings": {"IloscDrukowanychWZ": 3, "lDrukujStopkeWZNaDole": true}})");
    trial.line("Klej", 1, 100);
    const Page last = trial.print();
    EXPECT_EQ(trial.documents().size(), 1U);
    EXPECT_EQ(trial.pages().size(), 3U);
    // Equal lines show that row numbers and totals start again with each copy instead of running
    // on.
    EXPECT_EQ(last.lines(), trial.page(1).lines());
    EXPECT_EQ(last.box("Palety podlegają zwrotowi").bottom, 0);

    DocumentTrial none(issueNote, R"({"settings": {"IloscDrukowanychWZ": 0}})");
    // Uses run(), since print() would fetch a last page and with 0 copies there is none.
    none.run();
    EXPECT_THAT(none.pages(), IsEmpty());
    expectHostAtRest(none);
}

}  // namespace
}  // namespace selvane::test
