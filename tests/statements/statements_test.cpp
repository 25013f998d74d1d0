/*
 * Prints whole statements and checks their rows, criteria, currencies, signature and page breaks
 * on the finished pages. A test fills the tables of a job, runs it and then reads the pages or the
 * log of questions and dialogs. Where a result depends on how much fits on a page, a short list is
 * printed first to measure it, and the length of the real list is worked out from that. The last
 * test looks at the reads of fields instead, to compare runs with and without a counting pass.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "statements/statement_jobs.h"
#include "support/counted_reads.h"
#include "support/sweep.h"

namespace selvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;
using namespace statements;

TEST(Statements, PrintEveryRowOnceAndSumThem) {
    // An empty total label marks the statements for which no total is looked up.
    const struct {
        const char* statement;
        Name table;
        const char* total;
    } cases[] = {
        {"ZAMOWIEN", table::ZAMOWD, "Razem"},    {"OFERT", table::ZAMOWD, "Razem"},
        {"PRZESUNIEC", table::OBROTYD, "Razem"}, {"PARAGONOW", table::OBROTYD, "Razem"},
        {"ZAPLAT", table::OBROTYD, "Razem"},     {"PRODUKCJI", table::OBROTYD, ""},
        {"KOREKT", table::OBROTYD, ""},          {"DOKUMENTOW", table::OBROTYD, "Razem"},
        {"FAKTUR", table::OBROTYD, "Razem"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        // The same amount goes into both value fields, so the expected total does not depend on
        // which of them a statement sums.
        const auto addRow = [&](Trial& trial, const SweepRow& row) {
            trial.append(c.table, {NUMER.is(row.number), NAZWA_SKR.is(row.text), WARTOSC_D.is(row.amount),
                                   WARTOSC_F.is(row.amount)});
        };
        expectEveryRowOnce({.job = job(c.statement), .addRow = addRow, .totalLabel = c.total, .longText = 0});
    }
}

TEST(Invoices, KeepWrappedRowsAndTheirSumsOnThePage) {
    // The text goes into the invoice number here, unlike in the sweep above, where it is the
    // contractor's name and longText is 0.
    const auto addRow = [](Trial& trial, const SweepRow& row) {
        trial.append(table::OBROTYD, {NUMER.is(row.number), FAKTURA.is(row.text), WARTOSC_F.is(row.amount)});
    };
    expectEveryRowOnce({.job = job("FAKTUR"), .addRow = addRow, .totalLabel = "Razem", .longText = 60});
}

// These two end without a question, whereas FAKTUR asks the user whether to print an empty list.
TEST(Statements, AnEmptyListAsksForNoPrinter) {
    for (const char* statement : {"ZAMOWIEN", "DOKUMENTOW"}) {
        Trial trial(job(statement));
        trial.run();
        EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
        EXPECT_THAT(trial.questions(), IsEmpty());
    }
}

TEST(Statements, CriteriaComeInTheirOrder) {
    // A flag in "Zaznacznik" switches a criterion on and the same position in "Filtr" holds its
    // value, counted from 1. For OFERT flag 2 takes " ALFA ", which is printed without its spaces,
    // and flag 7 takes the date. "znak" gives the comparison sign, as a list or as plain text. The
    // label "Kryterium" stands only before the first line expected, and so fixes which criterion
    // comes first, though the matcher itself ignores order.
    const struct {
        const char* statement;
        const char* window;
        Strings lines;
    } cases[] = {
        {"OFERT",
         R"("Zaznacznik": [false, true, true, false, false, false, true, true],
                     "Filtr": [null, " ALFA ", 0, null, null, null, "2026-03-09"])",
         {"Kryterium | Kontrahent | ALFA", "Oferty nie zrealizowane", "Termin realizacji do | 09-03-2026"}},
        {"PARAGONOW",
         R"("Zaznacznik": {"$array": 5, "5": true}, "Filtr": {"$array": 5, "5": 1500}, "znak": [">="])",
         {"Kryterium | Wartość paragonu | >= 1 500,00"}},
        {"ZAPLAT",
         R"("Zaznacznik": {"$array": 7, "1": true, "4": true, "7": true}, "Filtr": {"$array": 7, "1": 2026, "4": 3, "7": 2})",
         {"Kryterium | Rok | 2026", "Niezapłacone w terminie", "Typ dokumentu | zakupy"}},
        {"DOKUMENTOW",
         R"("Zaznacznik": {"$array": 14, "3": true, "4": true, "9": true, "14": true}, "Filtr": {"$array": 13, "3": 2, "4": 7, "9": 3})",
         {"Kryterium | Zaksięgowane", "Nie podlegające paragonowi"}},
        {"FAKTUR",
         R"("Zaznacznik": {"$array": 13, "6": true, "13": true}, "Filtr": {"$array": 13, "6": 9, "13": 1}, "znak": "<")",
         {"Kryterium | Wartość faktury | < 9,00", "Typ dokumentu | sprzedażowe"}},
    };
    for (const auto& c : cases) {
        Trial trial(job(c.statement, c.window));
        // With 70 rows the list reaches a second page, where the criteria are looked for. Both
        // tables are filled because OFERT lists ZAMOWD and the other statements OBROTYD.
        addPlainRows(trial, table::OBROTYD, 70);
        addPlainRows(trial, table::ZAMOWD, 70);
        trial.run();
        EXPECT_THAT(trial.page(2).lines(), IsSupersetOf(c.lines)) << c.statement;
    }
}

TEST(Orders, CountDaysLeftAndSumByState) {
    Trial trial(job("ZAMOWIEN"));
    const auto add = [&](int month, const char* name, Date due, double value, bool realised, bool reserved) {
        trial.append(table::ZAMOWD,
                     {ROK.is(2026), MIESIAC.is(month), NUMER.is(7), DATA_DOK.is({2026, 3, 2}), NAZWA_SKR.is(name),
                      TERMIN.is(due), WARTOSC_D.is(value), ZREALIZ.is(realised), ZAREZERW.is(reserved)});
    };
    // Against today, 2026-03-31, the first order is due in 0 days, the second is a day late and
    // the third is realised; only the first gets a cell with the days left. The values 1, 20 and
    // 300 show which orders went into a sum: 321 is all of them, 300 the realised one, 301 the two
    // reserved ones.
    add(3, "DZIS", {2026, 3, 31}, 1, false, true);
    add(0, "PO", {2026, 3, 30}, 20, false, false);
    add(3, "GOTOWE", {2026, 4, 10}, 300, true, true);
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.lines(), IsSupersetOf({"7/03/2026 | 02-03-2026 | DZIS | 31-03-2026 | 0 | 1,00 | Nie | Tak",
                                            "7/2026 | 02-03-2026 | PO | 30-03-2026 | 20,00 | Nie | Nie",
                                            "7/03/2026 | 02-03-2026 | GOTOWE | 10-04-2026 | 300,00 | Tak | Tak",
                                            "Razem | 321,00 | 300,00 | 301,00"}));
    // On a single first page the total is enough; a list that starts on a later page number does
    // show its page sum.
    EXPECT_FALSE(page.has("Podsumowanie strony"));
}

TEST(Statements, TheSignatureTakesAPageOfItsOwnExceptUnderPayments) {
    // Rows are 45 high, and "Razem" takes 45 more.
    const auto rowsEndingAtOrBelow = [](const char* statement, double y) {
        // Heights are measured from the bottom of the page, so each further row lowers "Razem" by
        // 45. If one row left its bottom at 2510 and the limit were 250, 2260 / 45 rounds up to
        // 51, which makes 52 rows; 51 rows would still end at 260.
        Trial one(job(statement));
        addPlainRows(one, table::OBROTYD, 1);
        one.run();
        return 1 + static_cast<int>(std::ceil((one.page().box("Razem").bottom - y) / 45));
    };
    for (const auto& [statement, limit] : {std::pair("PRZESUNIEC", 250.0), std::pair("ZAPLAT", 350.0)}) {
        const int rows = rowsEndingAtOrBelow(statement, limit);
        Trial fits(job(statement));
        // One row fewer keeps "Razem" above the limit, and the signature still fits beneath it.
        addPlainRows(fits, table::OBROTYD, rows - 1);
        fits.run();
        EXPECT_TRUE(fits.page(1).has("(sporządził)")) << statement;

        Trial full(job(statement));
        addPlainRows(full, table::OBROTYD, rows);
        full.run();
        // The limit tells the two cases apart. At their limits PRZESUNIEC moves the signature to a
        // second page, while ZAPLAT stays on one page and drops it.
        const bool payments = limit == 350;
        EXPECT_THAT(full.pages(), SizeIs(payments ? 1 : 2)) << statement;
        EXPECT_EQ(full.page(-1).has("(sporządził)"), !payments) << statement;
    }
}

TEST(Corrections, NameTheCorrectedDocumentOnceForEachRunOfNeighbours) {
    Trial trial(job("KOREKT"));
    int number = 0;
    // Neighbours form the runs 5 5, 6 and 5, so WZ/5/2026 is named twice: the last row does not
    // join the first run although the number is the same.
    for (const int corrected : {5, 5, 6, 5}) {
        trial.append(table::OBROTYD, {ROK.is(2026), SYMBOL.is("KWZ"), NUMER.is(++number), KROK.is(2026),
                                      KSYMBOL.is("WZ"), KNUMER.is(corrected)});
    }
    trial.run();

    const Page page = trial.page();
    EXPECT_EQ(page.count("WZ/5/2026"), 2);
    EXPECT_EQ(page.line("KWZ/2/2026").front(), "KWZ/2/2026");
    // A rule across the page at the top of a row separates it from the run before.
    const auto ruledAbove = [&](const char* row) {
        return page.hasRule({0, page.box(row).top}, {1500, page.box(row).top});
    };
    EXPECT_FALSE(ruledAbove("KWZ/2/2026"));
    EXPECT_TRUE(ruledAbove("KWZ/3/2026"));
}

// The number is the net value cut to a whole number, and it ties the invoice to its one item.
// Invoices with the same symbol in one trial therefore need different whole net values.
void addInvoice(Trial& trial, const char* symbol, const char* currency, double rate, double net, double gross) {
    trial.append(table::OBROTYD, {SYMBOL.is(symbol), NUMER.is(static_cast<int>(net)), WALUTA.is(currency),
                                  KURS.is(rate), WARTOSC_D.is(net), WARTOSC_F.is(gross)});
    trial.append(table::OBROTYT,
                 {SYMBOL.is(symbol), NUMER.is(static_cast<int>(net)), ILOSC.is(1), CENA.is(net), STAWKAVAT.is(22)});
}

TEST(Currencies, SeveralAreSummedInZloteWithDomesticAndInternalInvoicesAsTheyAre) {
    // Net is 1000 + 100 * 4,25 + 100 = 1525,00 and gross 1230 + 123 * 4,25 + 123 = 1875,75, as the
    // internal FW invoice is not multiplied by its rate. The tax, 350,75, is the difference of the
    // two and not 22% of the net. A company that pays no VAT gets the gross sum alone.
    const struct {
        const char* statement;
        const char* company;
        std::vector<long long> total;
    } cases[] = {
        {"FAKTUR", R"({"company": {"vatPayer": true}})", {1'525'00, 350'75, 1'875'75}},
        {"FAKTUR", R"({"company": {"vatPayer": false}})", {1'875'75}},
        {"DOKUMENTOW", "{}", {1'525'00, 1'875'75}},
    };
    for (const auto& c : cases) {
        Trial trial(job(c.statement), c.company);
        addInvoice(trial, "FA", "", 0, 1000, 1230);
        addInvoice(trial, "FA", "EUR", 4.25, 100, 123);
        addInvoice(trial, "FW", "EUR", 4.25, 100, 123);
        trial.run();
        EXPECT_THAT(trial.page().amounts("Razem"), testing::ElementsAreArray(c.total)) << c.statement << c.company;
        // The row itself keeps the amount in its own currency; only the sums are converted.
        EXPECT_THAT(trial.page().line("EUR"), Contains("123,00"));
        EXPECT_EQ(trial.page().count("PLN"), 2);
    }
}

TEST(Currencies, OneForeignCurrencyGoesIntoTheTitleAndIsNotConverted) {
    Trial trial(job("FAKTUR"));
    addInvoice(trial, "FA", "EUR", 4.25, 100, 123);
    addInvoice(trial, "FA", "EUR", 4.5, 200, 246);
    trial.run();
    EXPECT_TRUE(trial.page().has("Zestawienie faktur (EUR)"));
    EXPECT_FALSE(trial.page().has("Waluta"));
    EXPECT_FALSE(trial.page().contains("zamówienia"));
    // Plain sums in euro, 100 + 200 and 123 + 246, with the tax between them; the differing rates
    // 4,25 and 4,5 play no part.
    EXPECT_THAT(trial.page().amounts("Razem"), ElementsAre(300'00, 69'00, 369'00));
}

TEST(Currencies, NoCurrencyAndPlnAreTwo) {
    for (const char* statement : {"FAKTUR", "DOKUMENTOW"}) {
        Trial trial(job(statement));
        // The rate 0 of an invoice without a currency must not be applied: 123 + 246 gives 369,00,
        // where multiplying by it would leave 246,00.
        addInvoice(trial, "FA", "", 0, 100, 123);
        addInvoice(trial, "FA", "PLN", 1, 200, 246);
        trial.run();
        EXPECT_TRUE(trial.page().has("Waluta")) << statement;
        EXPECT_EQ(trial.page().count("PLN"), 2) << statement;
        EXPECT_THAT(trial.page().amounts("Razem"), Contains(369'00)) << statement;
    }
}

TEST(Currencies, ThePageOfTheSignatureAloneHasThePlainTitle) {
    const auto invoices = [](int count) {
        Trial trial(job("FAKTUR"));
        for (int n = 1; n <= count; ++n) addInvoice(trial, "FA", "EUR", 4.25, n, n);
        trial.run();
        return trial.pages();
    };
    const double razem = invoices(1).front().box("Razem").bottom;
    // The second invoice lowers "Razem" by exactly one row, which gives the height without a fixed
    // number.
    const double rowHeight = razem - invoices(2).front().box("Razem").bottom;
    // The fewest invoices that bring the bottom of "Razem" down to 250 or lower, so that the
    // signature has to go on to a page of its own.
    const std::vector<Page> pages = invoices(1 + static_cast<int>(std::ceil((razem - 250) / rowHeight)));

    ASSERT_THAT(pages, SizeIs(2));
    EXPECT_TRUE(pages[0].has("Zestawienie faktur (EUR)"));
    EXPECT_FALSE(pages[0].has("(sporządził)"));
    EXPECT_TRUE(pages[1].has("Zestawienie faktur"));
    EXPECT_TRUE(pages[1].has("(sporządził)"));
    EXPECT_FALSE(pages[1].contains("EUR"));
}

TEST(Invoices, AnEmptyListIsPrintedOnlyIfTheUserSaysSo) {
    for (const bool yes : {true, false}) {
        Trial trial(job("FAKTUR"));
        trial.script().questions = {yes};
        trial.run();
        EXPECT_THAT(trial.questions(), SizeIs(1));
        ASSERT_THAT(trial.pages(), SizeIs(yes ? 1 : 0));
        // With the answer no there is no page to read, so the check stops at !yes before it asks
        // for one.
        EXPECT_TRUE(!yes || (trial.page().has("Razem") && trial.page().has("(sporządził)")));
    }
}

TEST(Statements, CountThePagesWithoutWorkingOutAnyAmount) {
    // The table prints an amount on one line, so that it cannot move a page's end: only a pass that draws reads it.
    for (const char* statement : {"FAKTUR", "DOKUMENTOW"}) {
        SCOPED_TRACE(statement);
        std::map<bool, int> passes;
        std::map<bool, int> reads;
        for (const bool counting : {false, true}) {
            Trial trial(job(statement), counting ? R"({"variables": {"StronaMaksLicz": true}})"
                                                 : R"({"variables": {"StronaMaksLicz": false}})");
            addPlainRows(trial, table::OBROTYD, 150);
            CountedReads counted(trial.host().areas);
            // Both runs print the same 150 rows; only the variable differs.
            passes[counting] = runCounted(trial, counted);
            ASSERT_GE(trial.page(-1).number(), 3);
            reads[counting] = counted.ofField("WARTOSC_D") + counted.ofField("WARTOSC_F");
        }
        EXPECT_EQ(passes[true], passes[false] + 1);
        // Shows that the amounts were really counted, at least one for each row; otherwise two
        // zeros would satisfy the next check.
        EXPECT_GE(reads[false], 150);
        // The counting run makes one pass more, yet reads no amount more.
        EXPECT_EQ(reads[true], reads[false]);
    }
}

}  // namespace
}  // namespace selvane::test
