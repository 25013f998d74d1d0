/*
 * Checks the specimen of an invoice template: a page made from the template's own lines in
 * SzablonT, without a document behind it. Each test builds a Trial from the shared job, appends
 * lines, runs it and then reads the texts, amounts and boxes of its pages. The job starts with
 * SzablonT empty, so the lines have to be appended before the run. Expected amounts are whole
 * hundredths: 81'30 stands for 81,30.
 */
#include "host/printer/printer_library.h"
#include "invoice_trial.h"
#include "support/sweep.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;

const char* const job = R"({
  "call": "DRUKUJABONAMENTSZABLON",
  "args": [{"nazwaSzablonu": "Abonament", "terminZaplaty": 1, "formaZaplaty": "przelew", "formaTransportu": ""}],
  "tables": {"SzablonT": []},
  "select": "KLIENT"
})";

// The quantity is 1, so a line's value equals its price. The owner decides whether the line
// belongs to Abonament, the template that the job names.
void addLine(Trial& trial, const Text& owner, const Text& name, double price, int rate = 0, const Text& note = {}) {
    trial.append(table::SzablonT,
                 {NAZWA_SZ.is(owner), NAZWA.is(name), ILOSC.is(1), CENA.is(price), STAWKAVAT.is(rate), OPIS.is(note)});
}

TEST(Specimen, ShowsItsOwnLinesAndNothingOfADocument) {
    Trial trial(job, R"({
      "failingQueries": ["SZABLONF"],
      "variables": {"CenyBrutto": true},
      "settings": {"DrukujPrzelewNaFakturze": 2, "DrukujPrzelewQRNaFakturze": true, "DrukujNiezaplaconeFakturyNaFakturze": true}
    })");
    // The prices are gross: 100 at 23% splits into 81,30 and 18,70 of VAT, and the two own lines
    // add up to 100 + 119 = 219. The line of Abonament plus would make it 220.
    addLine(trial, "Abonament", "Serwis", 100, vat23);
    addLine(trial, "Abonament", "Obcy", 119, 19);
    addLine(trial, "Abonament plus", "Cudzy", 1);
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("Forma płatności"), ElementsAre("Forma płatności: przelew", "Termin płatności: 1 dzień"));
    EXPECT_FALSE(page.has("Cudzy"));
    EXPECT_TRUE(page.has("Sprzedaż według cen brutto"));
    EXPECT_THAT(page.amounts("stawka 23%"), ElementsAre(81'30, 18'70, 100'00));
    EXPECT_EQ(page.texts().back(), "pozostało do zapłaty: 219,00 PLN");
    EXPECT_THAT(trial.traces(), testing::SizeIs(2 * (16 + 6)));  // the steps and the sums, in two passes
    EXPECT_EQ(trial.printerLog().dialogs.at(0).name, "Szablon faktury Abonament");
    expectHostAtRest(trial);
}

TEST(Specimen, OfACompanyWithoutVatTotalsItsLinesAtTheirDiscountedPrices) {
    Trial trial(job, R"({
      "args": {"1": {"formaTransportu": "kurier", "terminZaplaty": 14}},
      "company": {"vatPayer": false},
      "oFirma": {"drukujRabat": true}
    })");
    trial.append(table::SzablonT,
                 {NAZWA_SZ.is("Abonament"), NAZWA.is("Serwis"), ILOSC.is(3), CENA.is(100), RABAT.is(10)});
    // 0,15 less 3% is 0,1455, a price of 0,15 to the decimals of prices.
    trial.append(table::SzablonT,
                 {NAZWA_SZ.is("Abonament"), NAZWA.is("Gwóźdź"), ILOSC.is(1000), CENA.is(0.15), RABAT.is(3)});
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.amounts("Serwis"), ElementsAre(100'00, 90'00, 270'00));
    // The discounted price is rounded before it is multiplied: 1000 × 0,15 = 150,00, where 0,1455
    // would give 145,50. With 3 × 90 from the other line the total is 420,00.
    EXPECT_THAT(page.amounts("Gwóźdź"), ElementsAre(15, 15, 150'00));
    EXPECT_THAT(page.amounts("Razem (PLN)"), ElementsAre(420'00));
    EXPECT_TRUE(page.has("razem: 420,00 PLN"));
    EXPECT_FALSE(page.has("VAT") || page.has("stawka"));

    // The transport form on the right; payment form and term on two lines on the left.
    EXPECT_THAT(page.line("Forma transportu:"), ElementsAre("Forma płatności: przelew", "Forma transportu:", "kurier"));
    EXPECT_EQ(page.box("Forma płatności: przelew").bottom - page.box("Termin płatności: 14 dni").bottom, 50);
    expectHostAtRest(trial);
}

TEST(Specimen, ATemplateWithoutLinesGivesNoPage) {
    Trial trial(job);
    addLine(trial, "Abonament plus", "Cudzy", 1);
    trial.run();
    EXPECT_TRUE(trial.pages().empty());
    expectHostAtRest(trial);
}

TEST(Specimen, ALongNoteEndsAndTheSummaryStaysOnTheField) {
    for (int lines = 80; lines <= 96; ++lines) {
        Trial trial(job);
        addLine(trial, "Abonament", "Serwis", 100, vat23, numberedLines("D", lines));
        trial.run();
        const Strings texts = trial.texts();
        // Up to 96 lines, each number begins with a zero, so this counts the whole note: a line
        // lost or printed twice changes the count.
        EXPECT_EQ(std::ranges::count_if(texts, [](const std::string& text) { return text.starts_with("D0"); }), lines);
        EXPECT_GE(trial.page(-1).box("pozostało do zapłaty").bottom, 0) << lines;
    }
}

TEST(Specimen, PrintsEveryRowOnce) {
    expectEveryRowOnce(
        {.job = job,
         .addRow = [](Trial& trial, const SweepRow& row) { addLine(trial, "Abonament", row.text, row.amount); },
         .totalLabel = "Razem"});
}

}  // namespace
}  // namespace selvane::test
