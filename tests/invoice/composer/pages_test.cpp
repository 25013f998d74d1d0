/*
 * Checks how an invoice breaks over pages and that nothing is lost, doubled or printed too low.
 * Most tests sweep the number of item rows, so that each closing block meets the foot of the page
 * at some point. After printing, the helpers look for every numbered line exactly once and compare
 * the edges of texts and images with the room the transfer form needs. The last test compares the
 * trace with positions measured on the printed page.
 */
#include <set>

#include "invoice/attachments/transfer_form.h"
#include "invoice_trial.h"
#include "support/sweep.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;

// Each row has quantity 2 and price 10, so it adds 2 to a page's quantity and 20 to its value. The
// page sums below are worked out from these figures.
void addPlainLines(InvoiceTrial& trial, int count) {
    for (int i = 0; i < count; ++i) trial.addLine("Klej", 2, 10);
}

/// Nothing that the invoice prints lies below the field, or in the band of the transfer form.
void expectClearFoot(InvoiceTrial& trial) {
    // Fetched before the form is drawn again for measuring, as that drawing adds a sheet of its
    // own that must not be checked.
    const std::vector<Page> pages = trial.pages();
    double band = 0;
    trial.draw([&] {
        // The form is drawn alone to learn its height and how many texts it has. It needs the same
        // payer as in the invoice, so an RR document passes companyPays.
        DrukFakturaPrzelew form(trial.host(), {.companyPays = trial.area(table::OBROTYD)[SYMBOL].contains("RR")});
        form.Drukuj(1);
        band = form.PotrzebneMiejsce();
    });
    std::size_t textsOfForm = band > 0 ? trial.page(-1).sheet().texts.size() : 0;
    for (const Page& page : pages) {
        const standin::Sheet& sheet = page.sheet();
        // The form's own texts lie inside the band and have to be skipped. They come first on the
        // first page, so the loop starts after them there; the exchange sets the count to 0, which
        // makes later pages start at the beginning.
        for (std::size_t i = std::exchange(textsOfForm, 0); i < sheet.texts.size(); ++i) {
            ASSERT_GE(sheet.texts[i].field.bottom, band - 0.01) << sheet.texts[i].text << " on page " << page.number();
        }
        for (const auto& image : sheet.images) ASSERT_GE(image.field.bottom, band - 0.01) << image.label;
        // Only the first page carries the form. From the second on, texts may go down to the edge
        // of the field at 0.
        band = 0;
    }
}

void expectEachLineOnce(const InvoiceTrial& trial, const Text& prefix, int count) {
    for (const Text& line : numberedLines(prefix, count).split("\r\n")) {
        ASSERT_EQ(trial.occurrences(line.utf8()), 1) << line;
    }
}

TEST(ItemTable, PrintsEveryRowOnce) {
    // The sweep works on a plain Trial, so the document is added through the overrides. Its year
    // and symbol must match those given to each row below, or the rows would not belong to it.
    const char* const document = R"("append": {"OBROTYD": [{"ROK": 2026, "SYMBOL": "FA", "NAZWA_SKR": "DEKARZ"}]})";
    for (const std::string variant :
         {R"("settings": {})", R"("company": {"vatPayer": false}, "settings": {"WielkoscCzcionkiFaktury": 2})",
          R"("settings": {"DrukujNaFakturzeNazwaTowaruUslugiWJednejKolumnie": true},
             "variables": {"NaFADrukujCeny": true, "NaFAWartosciObokSiebie": false, "MagazynDrukujIlosc": true})"}) {
        expectEveryRowOnce({.job = invoiceJob,
                            .overrides = "{" + variant + ", " + document + "}",
                            .addRow =
                                [](Trial& trial, const SweepRow& row) {
                                    trial.append(table::OBROTYT, {ROK.is(2026), SYMBOL.is("FA"), NAZWA.is(row.text),
                                                                  ILOSC.is(1), CENA.is(row.amount)});
                                },
                            .totalLabel = "Razem",
                            .longText = 180});
    }
}

TEST(ItemTable, SumsEachPageUnderTheEnteredSide) {
    InvoiceTrial trial("FA", {CENA_BRT.is(true)});
    trial.set(MagazynDrukujIlosc, true);
    trial.set(lFakturaDrukujKolejneStronyBezPelnegoNaglowka, true);
    addPlainLines(trial, 110);
    trial.print();

    ASSERT_GE(trial.pages().size(), 3);
    for (int number = 1; number <= 3; ++number) {
        // The sums must cover just the rows of this page: 30 rows, for instance, would give a
        // quantity of 60,000 and a value of 600. The buyer appears only on page 1 because the
        // later pages go without the full header, and the total quantity only on page 3, where the
        // table ends.
        const Page page = trial.page(number);
        const int rows = page.count("Klej");
        const std::string value = trial.host().ZLOTY(rows * 20).utf8();
        EXPECT_THAT(page.line("Podsumowanie strony"),
                    ElementsAre(testing::_, std::to_string(rows * 2) + ",000", value));
        EXPECT_GT(page.box(value).right, 2090);
        EXPECT_EQ(page.has("Nabywca"), number == 1);
        EXPECT_EQ(page.has("Razem ilość"), number == 3);
    }
    const double lastRow = trial.page(1).box("Klej", -1).bottom;
    // Rows are 45 high, and the page is full once a row's lower edge reaches 230. A row ending at
    // 231 is still followed by one at 186, so the last row lies above 185 and no higher than 230.
    EXPECT_TRUE(lastRow <= 230 && lastRow + 45 > 230) << lastRow;
    EXPECT_EQ(trial.page(3).after("Razem ilość"), "220,000");
}

TEST(ItemTable, ADescriptionRunsOnOverSeveralPages) {
    InvoiceTrial trial;
    trial.addLine("Pierwszy", 1, 10, vat23, {OPIS.is(numberedLines("A", 100))});
    trial.addLine("Ostatni", 1, 10, vat23, {OPIS.is(numberedLines("B", 40))});
    trial.print();

    expectEachLineOnce(trial, "A", 100);
    expectEachLineOnce(trial, "B", 40);
    EXPECT_TRUE(trial.page(2).has("L.p."));
    // The whole page is taken up by the first item's description. Its amount was counted on page
    // 1, so the sum here is zero.
    EXPECT_EQ(trial.page(2).after("Podsumowanie strony"), "0,00");
    expectSoundPages(trial);
    expectClearFoot(trial);
}

/// Slides an invoice with every closing block down the page, so that each of them meets the foot.
void slideDown(const Text& symbol, int transferForm, int mostRows, const std::function<void(InvoiceTrial&)>& check) {
    // Stops after the first row count that fails, since the longer invoices would mostly repeat
    // the same failure.
    for (int rows = 1; rows <= mostRows && !testing::Test::HasFailure(); ++rows) {
        SCOPED_TRACE(std::to_string(rows) + " rows");
        InvoiceTrial trial(
            symbol,
            {WALUTA.is("EUR"), KURS.is(4.5), PODZWO_F.is("art. 43"), vatMarks.is("GTU_06"),
             OPIS.is(numberedLines("N", 3) + "||" + numberedLines("M", 3)), correctionReason.is(numberedLines("R", 3))},
            R"({"logos": {"bottom": "invoice/strip.png"}})");
        trial.set(DrukujPrzelewNaFakturze, transferForm);
        trial.set(lFakturaDrukujLogoNaDoleNaSamymDole, true);
        trial.set(NieDrukujInformacjiOStronie, true);  // a title of two lines reaches up into it
        trial.set(WielkoscCzcionkiFaktury, 2);
        trial.addCorrected({KURS.is(4.5)});
        for (int i = 0; i < rows; ++i) {
            // The rates take turns, so from three rows on the summary has three rates to list and
            // is at its tallest.
            const int rate = std::array{vat23, vat8, vat5}[i % 3];
            // Only the last row has a description, so its lines D001 and D002 are the ones that
            // stand right before the closing blocks.
            trial.addLine("Klej", 1, 10, rate,
                          {ILOSC_RZ.is(1), CENA_RZ.is(10), STAWKA_RZ.is(rate),
                           OPIS.is(i == rows - 1 ? numberedLines("D", 2) : "")});
        }
        trial.print();

        expectEachLineOnce(trial, "D", 2);
        expectEachLineOnce(trial, "N", 3);
        expectEachLineOnce(trial, "M", 3);
        for (const char* text : {"Podstawa zwolnienia", "Zastosowano kurs", "razem: ", "Kwotę należy", "Dziękujemy",
                                 "GTU_06", "Wystawiający"}) {
            EXPECT_EQ(trial.occurrences(text), 1) << text;
        }
        check(trial);
        expectSoundPages(trial);
        expectClearFoot(trial);
    }
}

TEST(Summary, NoBlockIsLostOrLeavesTheField) {
    for (const int transferForm : {1, 2}) {
        slideDown("RR", transferForm, 34, [](InvoiceTrial& trial) { EXPECT_EQ(trial.occurrences("Uwagi:"), 1); });
        slideDown("KRR", transferForm, 34, [](InvoiceTrial& trial) {
            expectEachLineOnce(trial, "R", 3);
            EXPECT_EQ(trial.occurrences("Powód korekty:"), 1);
            for (const Page& page : trial.pages()) {
                // The heading for the corrected state must not stand alone at the foot of a page.
                // It needs an item row on the same page, or at least the last line of the final
                // description.
                EXPECT_TRUE(!page.has("Winno być:") || page.has("Klej") || page.has("D002"));
            }
        });
    }
}

TEST(Summary, StartsOnlyAbove490) {
    int moved = 0;
    for (int rows = 28; rows <= 36; ++rows) {
        InvoiceTrial trial;
        addPlainLines(trial, rows);
        const Page page = trial.print();
        // print() gives the first page. The summary starts there only if the last row ends above
        // 490; at 490 or lower it goes to the next page as a whole.
        EXPECT_EQ(page.has("Razem"), page.box("Klej", -1).bottom > 490) << rows;
        moved += !page.has("Razem");
    }
    // Nine row counts are tried, and both outcomes have to occur among them. Otherwise the limit
    // was never crossed and the loop has shown nothing about it.
    EXPECT_TRUE(moved > 0 && moved < 9) << moved;
}

TEST(Summary, AHeaderThatFillsThePageStillEnds) {
    InvoiceTrial trial("FA", {OPIS.is(numberedLines("N", 3))});
    trial.set(FormatFaktury, 2);
    // Pushes the buyer's block so far down that hardly any room is left for items. The checks
    // below make sure that the description and the remarks still come out once and the signatures
    // reach the last page.
    trial.set(FormatFakturyNabywcaY, 235);
    trial.addLine("Klej", 1, 10, vat23, {OPIS.is(numberedLines("D", 3))});
    trial.print();

    expectEachLineOnce(trial, "D", 3);
    expectEachLineOnce(trial, "N", 3);
    EXPECT_EQ(trial.occurrences("Uwagi:"), 1);
    EXPECT_EQ(trial.page(-1).box("wystawienia faktury").bottom, 90);
}

TEST(Signatures, KeepClearOfTheTextAboveAndOfTheTransferForm) {
    const struct {
        int transferForm, millimetres, fewestRows;
    } cases[]{{1, 2, 16}, {2, 2, 0}, {2, 15, 0}};
    for (const auto& [transferForm, millimetres, fewestRows] : cases) {
        std::set<int> pagesSignedOn;
        for (int rows = fewestRows; rows <= fewestRows + 14; ++rows) {
            SCOPED_TRACE(testing::Message() << millimetres << " mm, " << rows << " rows");
            InvoiceTrial trial;
            trial.set(DrukujPrzelewNaFakturze, transferForm);
            trial.set(MiejsceNaPodpisyNaFakturze, millimetres);
            trial.set(RedukcjaProcentowaOdstepow, 80);
            trial.set(lFakturaDrukujKontoWNaglowku, true);
            addPlainLines(trial, rows);
            trial.print();

            const Page last = trial.page(-1);
            pagesSignedOn.insert(last.number());
            // Heights grow upwards, so this puts the signatures under the thanks or touching them.
            // It applies only when both are on the last page.
            EXPECT_TRUE(!last.contains("Dziękujemy") || last.box("Wystawiający").top <= last.box("Dziękujemy").bottom);
            expectClearFoot(trial);
        }
        // Every sweep must end both on page 1 and on page 2, which proves that its range of rows
        // takes the signatures across the page break. A change in row or form height may call for
        // a new fewestRows.
        EXPECT_THAT(pagesSignedOn, ElementsAre(1, 2));
    }
}

TEST(Footer, IsMeasuredInFullWhenTheFirstPageIsNotSelected) {
    const auto footerOnPage2 = [](const char* overrides) {
        InvoiceTrial trial("RR", {}, overrides);
        trial.set(WielkoscCzcionkiFaktury, 2);  // the farmer's statement takes two lines
        trial.set(lDrukujStopkeFakturyNaDole, true);
        addPlainLines(trial, 22);
        trial.print();
        EXPECT_EQ(trial.page(-1).number(), 2);
        return trial.page(-1).box("Dziękujemy").bottom;
    };
    // The thanks must end at 200 in both runs. The second prints page 2 only, so a footer whose
    // two-line statement was measured wrongly on the unprinted first page would stand at another
    // height.
    EXPECT_EQ(footerOnPage2("{}"), 50 + 100 + 50);
    EXPECT_EQ(footerOnPage2(R"({"dialogs": [{"pages": "2"}]})"), 50 + 100 + 50);
}

TEST(Trace, FollowsThePagesAndTheSteps) {
    InvoiceTrial trial("KFA");
    trial.addChange("Klej", {1, 100}, {2, 100});
    trial.set(StronaMaksLicz, false);
    const Page page = trial.print();

    Strings lines;
    for (const Value& line : trial.traces()) {
        // Entries that are not text are nested lists; one number from inside them stands for the
        // entry, so that all lines can be compared as text.
        lines.push_back(line.is(Value::Kind::Text) ? line.text().utf8()
                                                   : STRTRIM(Input(line, "")[3][12].number()).utf8());
    }
    // The trace holds heights as trimmed numbers. They are rebuilt from the printed boxes plus an
    // offset, such as 55 above the lower edge of "Było:" for the start of the table and 40 below
    // the last row for the sums.
    const auto y = [&](const char* text, double offset) { return STRTRIM(page.box(text).bottom + offset).utf8(); };
    const std::string step = "Faktura[Druk]: podsumowanie PPODSUMOWANIE_";
    // The total of 37 is written out by sections of the trace: the first 9 lines are 2 + 7, and
    // the sums begin after 4 more, at index 13. An ASSERT is needed because the ranges below would
    // run past the end of a shorter list.
    ASSERT_EQ(lines.size(), 2 + 7 + 4 + 16 + 6 + 2);
    EXPECT_THAT(Strings(lines.begin(), lines.begin() + 9),
                ElementsAre("[Faktura] naglowek", "[Faktura] po naglowku, oznacz ze nie bylo nic",
                            "[Faktura] pre NFM " + y("Było:", 55), "[Faktura] NFM " + y("Było:", 0),
                            "[Faktura] podsumowanie pre " + y("Klej", 0), "[Faktura] sumy pre " + y("Klej", -40),
                            step + "KONIEC", "[Faktura] mippodsumowanie:999 .not. trwaW", "[Faktura] tryb:2"));
    EXPECT_THAT(Strings(lines.begin() + 13, lines.begin() + 16),
                ElementsAre(step + "SUMYGLOWNE", "Faktura[Druk]: Sumy", "123"));
    EXPECT_EQ(lines.back(), "[Faktura] tryb:1");
}

}  // namespace
}  // namespace selvane::test
