/*
 * Checks the printed lists on settlements: the bank and cash registers, cash vouchers, and the
 * statements of history, payments, receivables, offsets and due dates. A typical test lays
 * overrides over a sample job to empty its tables or set its window, appends records with known
 * amounts, runs the job, and reads sums, rules and positions back from the pages. Sweeps over many
 * rows go through expectEveryRowOnce, which gets one callback to add a row and, where a test needs
 * more, another that runs the job and checks the pages. Expected amounts are in grosze, so 100'00
 * stands for 100,00.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"

namespace selvane::test {
namespace {

using namespace testing;

constexpr Name bank = "BANK";
constexpr Name cash = "KASA";
constexpr Name settlements = "ROZRACH";

/// Overrides for a sample job: its tables without rows, and its window unfiltered.
const char* const emptied =
    R"({"tables": {"BANK": [], "KASA": [], "ROZRACH": [], "ZAPLATK": [], "Kompens": [], "KLIENT": []}})";

// Both tick lists are cleared because some windows use Zaznacznik and others Zaznaczony; the named
// member then points at the table.
std::string windowOn(const std::string& table, const std::string& member = "WorkSpace") {
    return R"({"args": {"1": {"Zaznacznik": [], "Zaznaczony": [], ")" + member + R"(": {"$area": ")" + table + "\"}}}}";
}

/// Overrides that tick the criteria whose filter is given.
std::string filtered(const std::string& ticks, const std::string& filters, const std::string& member = "Zaznacznik") {
    // Ticks and filters are JSON arrays matched by position: [false, true] with [1, 50000] leaves
    // the 1 unused and applies only the second filter.
    return R"({"args": {"1": {")" + member + "\": " + ticks + R"(, "Filtr": )" + filters + "}}}";
}

/// The texts between the title and the table.
Strings criteriaOf(const Page& page, std::string_view title, std::string_view caption) {
    // The numbers are the left, lower, right and upper edge, with heights counted upwards: from 30
    // above the caption's top to the title's bottom.
    return page.within({0, page.box(caption).top + 30, 2110, page.box(title).bottom});
}

// A positive amount is income and a negative one spending; the balance is the one after the
// operation.
std::vector<Condition> operation(double amount, double balance, const Text& description = "opis") {
    return {KWOTA.is(amount), SALDO.is(balance), OPIS.is(description)};
}

// threshold is the height above which a register still starts a row, and lineHeight the room one
// row takes, so on a full page the last row's top lies within one row above the threshold.
struct RegisterCase {
    const char* job;
    Name table;
    double threshold;
    double lineHeight;
};

const RegisterCase registers[] = {{"settlements/bank_register", bank, 320, 40},
                                  {"settlements/cash_register", cash, 280, 35}};

// The opening balance is worked back from the first row, 1100 - 100 = 1 000,00. The closing one is
// copied from the last row: 7,00, not the 1069.50 that adding up would give.
TEST(Registers, OpenWithTheEarlierBalanceAndEndWithTheLast) {
    for (const auto& [job, table, threshold, lineHeight] : registers) {
        Trial trial(demoJob(job), emptied);
        trial.append(table, operation(100, 1100, "wpływ"));
        trial.append(table, operation(0, 1100, "zero"));
        trial.append(table, operation(-30.5, 7, "wydatek"));
        trial.run();

        const Page page = trial.page();
        EXPECT_THAT(page.line("1 000,00"), SizeIs(1));
        // An amount of zero stands in the income column, and spending stands further right without
        // its minus sign.
        EXPECT_DOUBLE_EQ(page.box("0,00").left, page.box("100,00").left);
        EXPECT_GT(page.box("30,50").left, page.box("100,00").left);
        EXPECT_THAT(page.amounts("Razem"), ElementsAre(100'00, 30'50, 7'00));
        EXPECT_FALSE(page.has("Podsumowanie strony"));
    }
}

TEST(Registers, CarrySumsButCopyTheBalance) {
    for (const auto& [job, table, threshold, lineHeight] : registers) {
        Trial trial(demoJob(job), emptied);
        // The balances run from 510 to 1200, so the opening balance is 500, and 70 rows of 10 need
        // a second page.
        for (int i = 1; i <= 70; ++i) trial.append(table, operation(10, 500 + 10 * i));
        trial.run();

        const Page first = trial.page(1);
        // How many rows fit is read from the page instead of assumed; each brings 10,00.
        const Grosze carried = first.count("opis") * 10'00;
        // For the bank register the last row's top must be above 320 and at most 360.
        EXPECT_THAT(first.box("opis", -1).top, AllOf(Gt(threshold), Le(threshold + lineHeight)));
        EXPECT_FALSE(first.contains("Przeniesienie"));
        EXPECT_THAT(first.amounts("Podsumowanie strony"), ElementsAre(carried, 0, 500'00 + carried));
        const double ruleY = first.box("Razem").bottom - 15;
        EXPECT_TRUE(first.hasRule({0, ruleY}, {1900, ruleY}));

        const Page second = trial.page(2);
        EXPECT_THAT(second.amounts("Przeniesienie z poprzedniej strony"), ElementsAre(carried, 0, 500'00 + carried));
        // A page sum covers that page's rows alone, but the balance beside it is the latest one, 1
        // 200,00.
        EXPECT_THAT(second.amounts("Podsumowanie strony"), ElementsAre(700'00 - carried, 0, 1200'00));
        EXPECT_THAT(second.amounts("Razem"), ElementsAre(700'00, 0, 1200'00));
        EXPECT_FALSE(second.has("500,00")) << "the opening balance is the first page's";
    }
}

TEST(Registers, ABalanceAloneIsCarriedToo) {
    Trial trial(demoJob("settlements/bank_register"), emptied);
    // All amounts are zero here, yet the line is carried because the balance is not.
    for (int i = 0; i < 70; ++i) trial.append(bank, operation(0, 5));
    trial.run();
    EXPECT_THAT(trial.page(2).amounts("Przeniesienie z poprzedniej strony"), ElementsAre(0, 0, 5'00));
}

TEST(Registers, PrintEveryRowOnceAndTheFootOnTheField) {
    for (const RegisterCase& sample : registers) {
        const auto add = [&](Trial& trial, const SweepRow& row) {
            trial.append(sample.table, operation(row.amount, 1, row.text));
        };
        expectEveryRowOnce(
            {.job = demoJob(sample.job), .overrides = emptied, .addRow = add, .totalLabel = "Razem", .longText = 250});
    }
}

TEST(CashRegister, TellsItsCriteria) {
    // Equal dates that are both ticked become one day, while an end date ticked alone stays a
    // limit even though the start holds the same date. The first filter's 4 prints no symbol, so
    // only the heading is left.
    const std::pair<std::string, Strings> cases[] = {
        {filtered("[true, true, true]", R"([2, "2026-03-01", "2026-03-02"])"),
         {"Kryterium", "Symbol", "KP", "Data dokumentu od", "01-03-2026", "do", "02-03-2026"}},
        {filtered("[false, false, true]", R"([2, "2026-03-02", "2026-03-02"])"),
         {"Kryterium", "Data dokumentu do", "02-03-2026"}},
        {filtered("[false, true, true]", R"([2, "2026-03-02", "2026-03-02"])"),
         {"Kryterium", "Na dzień", "02-03-2026"}},
        {filtered("[true, false, false]", "[4]"), {"Kryterium"}},
        {filtered("[]", "[]"), {}},
    };
    for (const auto& [overrides, lines] : cases) {
        Trial trial(demoJob("settlements/cash_register"), overrides);
        trial.run();
        EXPECT_EQ(criteriaOf(trial.page(), "Kasa 2026 rok", "Opis"), lines);
    }
}

TEST(CashRegister, OfOneDayShowsTheTimeAndNumbersByTheBookYear) {
    Trial trial(demoJob("settlements/cash_register_one_day"), R"({"variables": {"RokKsiegowy": 2021}})");
    // Month 0 drops the month from the number: 2/2021 instead of 2/03/2021. The year comes from
    // RokKsiegowy.
    trial.update(cash, {SYMBOL.is("KW"), NUMER.is(2)}, {MIESIAC.is(0)});
    trial.run();
    EXPECT_TRUE(trial.page().has("Godzina") && trial.page().has("2/2021"));
    EXPECT_EQ(trial.page().after("2/03/2021"), "9: 05");
    EXPECT_EQ(trial.printerLog().dialogs.front().name, "Kasa 2021 rok");
}

TEST(Voucher, TheSignChoosesItsWording) {
    Trial out(demoJob("settlements/voucher_out"));
    out.run();
    EXPECT_THAT(out.page().texts(),
                IsSupersetOf({"KW - Kasa Wypłaci - 1/03/2026", "z dnia 03-03-2026, godz. 08:15", "Komu", "286,40",
                              "Słownie: dwieście osiemdziesiąt sześć 40/100 PLN", "wypłaciłem"}));
    EXPECT_EQ(out.page().count("Ma"), 2);

    Trial zero(demoJob("settlements/voucher_in"));
    // Zero counts as money taken in, so the KP wording is expected; month 0 again leaves the month
    // out of the number.
    zero.update(cash, {}, {KWOTA.is(0), MIESIAC.is(0)});
    zero.run();
    EXPECT_THAT(zero.texts(), IsSupersetOf({"KP - Kasa Przyjmie - 1/2026", "Od kogo", "Podpis kasjera"}));
    EXPECT_EQ(zero.page().count("Winien"), 2);
}

TEST(Voucher, OnlyThePrinterGetsEveryCopy) {
    Trial trial(demoJob("settlements/voucher_out"), R"({"args": {"2": 3}, "variables": {"StronaMaksLicz": true}})");
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(3));
    EXPECT_EQ(trial.host()[StronaMaks], 3);
    EXPECT_TRUE(trial.page(2).has("Strona 2/3"));
    // The rule lies 160 below the bottom of the "Wystawił" caption and 15 further down; it
    // separates a copy from the next, so the last one has none.
    const double ruleY = trial.page().box("Wystawił").bottom - 160 - 15;
    EXPECT_TRUE(trial.page(2).hasRule({0, ruleY}, {1900, ruleY}));
    EXPECT_FALSE(trial.page(3).hasRule({0, ruleY}, {1900, ruleY}));

    Trial none(demoJob("settlements/voucher_out"), R"({"args": {"2": 0}})");
    none.run();
    EXPECT_THAT(none.pages(), IsEmpty());
}

TEST(Voucher, PrintedAfterItsPreviewNumbersEachCopyOfTheTotalPrinted) {
    Trial trial(demoJob("settlements/voucher_out"),
                R"({"args": {"2": 3}, "variables": {"StronaMaksLicz": true}, "dialogs": [{"preview": true}]})");
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(3));
    // The preview comes first and must not leave its count behind: the printed copies are numbered
    // 1/3, 2/3 and 3/3.
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(trial.page(page).has("Strona " + std::to_string(page) + "/3")) << page;
    }
}

// Kind 1 is income; 2 and 3 are costs. The paid amount goes into both WARTOSC_Z and KWOTA_Z, so
// records made here do not show which of the two a list reads.
std::vector<Condition> settlement(int kind, const Text& number, double value, double paid, Date due = {}) {
    return {ROZL_TYP.is(kind),  NUMER_DOK.is(number), BRUTTO.is(value),
            WARTOSC_Z.is(paid), TERMIN_P.is(due),     KWOTA_Z.is(paid)};
}

TEST(History, SumsIncomeLessCostsWithoutThePhysicallyLastRecord) {
    Trial trial(demoJob("settlements/history"), emptied,
                R"({"args": {"1": {"nWorkSpace": {"$area": "ROZRACH", "order": ["NUMER_DOK"]},
                                   "Zaznacznik": [false, true], "Filtr": [0, 7]}}})");
    trial.append(settlements, settlement(1, "B", 1000, 1000));
    trial.append(settlements, settlement(3, "C", 300, 100));
    // Appended last but first in the window's order by NUMER_DOK: it is the physical position that
    // leaves it out.
    trial.append(settlements, settlement(1, "A", 9999, 0));
    trial.run();

    const Page page = trial.page();
    EXPECT_FALSE(page.has("A"));
    EXPECT_EQ(page.after("1"), "Przychód");
    EXPECT_EQ(page.after("2"), "Koszt");
    EXPECT_THAT(page.amounts("B"), ElementsAre(1000'00, 1000'00));
    EXPECT_THAT(page.amounts("C"), ElementsAre(300'00, 100'00, 200'00));
    // Costs are subtracted: 1000 - 300 = 700 in value, 1000 - 100 = 900 paid and 0 - 200 = -200
    // left.
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(700'00, 900'00, -200'00));
    EXPECT_THAT(page.line("Dokumenty"), ElementsAre("Kryterium", "Dokumenty"));
}

// A cost's row shows its paid 100,00 and the remaining 250 - 100 = 150,00 without a sign, and only
// the sum turns negative.
TEST(ContractorPayments, ACostPrintsPositiveAndSumsNegative) {
    Trial trial(demoJob("settlements/contractor_payments"), emptied);
    trial.append(settlements, settlement(2, "K", 250, 100));
    trial.run();
    EXPECT_THAT(trial.page().amounts("Koszt"), ElementsAre(100'00, 250'00, 100'00, 150'00));
    EXPECT_THAT(trial.page().amounts("Razem"), ElementsAre(-100'00));
    EXPECT_EQ(trial.page().after("Data zapłaty do"), "31-03-2026");
    EXPECT_EQ(trial.printerLog().dialogs.front().name, "Zestawienie zapłat kontrahenta BUDREX");
}

void addIncome(Trial& trial, const SweepRow& row) {
    trial.append(settlements, {ROZL_TYP.is(1), NAZWA_SKR.is("BUDREX"), FORMA_P.is(row.text), BRUTTO.is(row.amount),
                               KWOTA_Z.is(row.amount)});
}

TEST(Settlements, StatementsPrintEveryRowOnce) {
    // The history leaves out the physically last record, so one more is appended; otherwise the
    // sweep's own last row would be missing.
    const auto withClosingRecord = [](Trial& trial, const std::vector<SweepRow>& /*rows*/) {
        trial.append(settlements, {NAZWA_SKR.is("BUDREX"), BRUTTO.is(1)});
        trial.run();
    };
    expectEveryRowOnce({demoJob("settlements/history"), emptied, addIncome, "Razem", 120, 0, withClosingRecord});
    expectEveryRowOnce({demoJob("settlements/contractor_payments"), emptied, addIncome, "Razem", 120});
    expectEveryRowOnce({demoJob("settlements/schedule"), emptied, addIncome, "Razem", 120});
    expectEveryRowOnce({demoJob("settlements/payments_brief"), emptied, addIncome, "Przychody", 120});
}

// On 31-03-2026 the first is 10 days late and the second 1. The correction of -100 with -40 paid
// counts as unpaid because 40 is less than 100; a plain comparison would see -40 as more than
// -100.
TEST(Payments, KeepCostsAndIncomeApartAndJudgeAmountsWithoutTheirSigns) {
    Trial trial(demoJob("settlements/payments_brief"), emptied);
    trial.append(settlements, settlement(1, "late", 500, 200, Date(2026, 3, 21)));
    trial.append(settlements, settlement(1, "correction", -100, -40, Date(2026, 3, 30)));
    trial.append(settlements, settlement(2, "paid", 70, 70, Date(2026, 1, 1)));
    trial.append(settlements, settlement(2, "undated", 30, 0));
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("late"), IsSupersetOf({"Przychód", "Nie", "10"}));
    EXPECT_THAT(page.line("correction"), IsSupersetOf({"Nie", "1", "-60,00"}));
    EXPECT_THAT(page.line("paid"), ElementsAre("3", "Koszt", "Tak", "paid", _, "01-01-2026", "70,00", "70,00"));
    // Without a due date there are no days of delay, so this part of the row stays blank.
    EXPECT_THAT(page.within({1200, page.box("undated").bottom, 1300, page.box("undated").top}), IsEmpty());
    EXPECT_TRUE(page.has("Podsumowanie strony"));
    // Costs: 70 + 30 = 100 less 70 paid leaves 30. Income: 500 - 100 = 400 less 200 - 40 = 160
    // leaves 240.
    EXPECT_THAT(page.amounts("Koszty", -1), ElementsAre(100'00, 70'00, 30'00));
    EXPECT_THAT(page.amounts("Przychody", -1), ElementsAre(400'00, 160'00, 240'00));
    EXPECT_THAT(trial.questions(), SizeIs(1));
}

TEST(Payments, OfTheLastSettlementRunOnWithoutItsRow) {
    // There is a single settlement, so when its payments fill further pages no other settlement
    // row follows; its own row must not be repeated there.
    const auto addSettlement = [](Trial& trial, const std::vector<SweepRow>& rows) {
        trial.append(settlements, settlement(1, "FA 1", 900, 100));
        // Shares the settlement's number but gives 2025 as its year.
        trial.append(table::ZAPLATK, {NUMER_DOK.is("FA 1"), ROK.is(2025), UWAGI.is("Q999X")});
        trial.run();
        EXPECT_THAT(trial.texts(), Contains("FA 1").Times(1));
        EXPECT_THAT(trial.page(-1).amounts("Przychody", -1), ElementsAre(900'00, 100'00, 800'00));
        // The page sum counts settlements, not payments, so when there are further pages the last
        // one has none to sum.
        EXPECT_EQ(trial.page(-1).has("Podsumowanie strony"), trial.pages().size() == 1);
        if (rows.size() > 1) {
            // Payments are numbered from 1 under their settlement and on across pages, so the last
            // one bears their count.
            EXPECT_THAT(trial.page(-1).line(rows.back().text.utf8()).front(), std::to_string(rows.size()));
        }
    };
    expectEveryRowOnce({.job = demoJob("settlements/payments"),
                        .overrides = emptied,
                        .addRow =
                            [](Trial& trial, const SweepRow& row) {
                                trial.append(table::ZAPLATK, {NUMER_DOK.is("FA 1"), UWAGI.is(row.text)});
                            },
                        .longText = 0,
                        .run = addSettlement});
}

TEST(Payments, TheFirstStaysWithItsSettlementAboveTheSums) {
    const auto addWithPayment = [](Trial& trial, const SweepRow& row) {
        const Text number = "D" + STRTRIM(row.number);
        trial.append(settlements, {ROZL_TYP.is(1), NUMER_DOK.is(number), FORMA_P.is(row.text), BRUTTO.is(row.amount)});
        trial.append(table::ZAPLATK, {NUMER_DOK.is(number), UWAGI.is("wpłata")});
    };
    const auto run = [](Trial& trial, const std::vector<SweepRow>& /*rows*/) {
        trial.run();
        for (const Page& page : trial.pages()) {
            // Equal counts on each page mean that no settlement was left at the foot of a page
            // with its payment on the next.
            EXPECT_EQ(page.count("wpłata"), page.count("Przychód"));
            EXPECT_GE(page.box("Przychody", -1).bottom, 0);
        }
    };
    expectEveryRowOnce({demoJob("settlements/payments"), emptied, addWithPayment, "Przychody", 120, 0, run});
}

TEST(Receivables, NameTheLimitsAndSumAllCurrenciesTogether) {
    // The lower limit of 1 is not ticked, so only the upper is named. The sum is checked across
    // currencies: 55 936,07 - 5 845,00 = 50 091,07.
    Trial trial(demoJob("settlements/receivables"), filtered("[false, true]", "[1, 50000]"));
    trial.run();
    EXPECT_TRUE(trial.page().has("Dla kontrahentów o łącznym zadłużeniu do 50 000,00."));
    EXPECT_TRUE(trial.page().has("Zestawienie należności 2026 rok"));
    EXPECT_THAT(trial.page().amounts("Razem"), ElementsAre(55'936'07, 5'845'00, 50'091'07));
    EXPECT_FALSE(trial.page().has("Podsumowanie strony"));
}

/// The row's text is the name of a contractor of its own.
Condition contractorNamed(Trial& trial, const SweepRow& row) {
    // Besides adding the contractor, this returns the key condition that the caller must put into
    // its own record, or the list could not find the name and address.
    const Condition key = NAZWA_SKR.is("K" + STRTRIM(row.number));
    trial.append(table::KLIENT, {key, NAZWA_PEL.is(row.text), ADRES.is("Polna 1")});
    return key;
}

TEST(Receivables, PrintEveryRowOnceAndCarryTheSums) {
    // DLUGI has no rows to show its fields here, so they are declared for the records appended
    // later.
    const char* const noDebts = R"({"tables": {"KLIENT": [], "DLUGI": {"rows": [], "fields":
        {"NAZWA_SKR": "C20", "WALUTA": "C3", "BRUTTO": "N12.2", "WARTOSC_Z": "N12.2", "DO_ZAPLATY": "N12.2"}}}})";
    const auto add = [](Trial& trial, const SweepRow& row) {
        trial.append("DLUGI", {contractorNamed(trial, row), BRUTTO.is(row.amount)});
    };
    const auto run = [](Trial& trial, const std::vector<SweepRow>& /*rows*/) {
        trial.run();
        if (trial.pages().size() < 2) return;
        EXPECT_EQ(trial.page(2).amounts("Przeniesienie z poprzedniej strony"),
                  trial.page(1).amounts("Podsumowanie strony"));
        EXPECT_TRUE(trial.page(-1).has("Podsumowanie strony"));
    };
    expectEveryRowOnce({demoJob("settlements/receivables"), noDebts, add, "Razem", 200, 0, run});
}

TEST(Offsets, PrintEveryRowOnceAndOnTheField) {
    const auto add = [](Trial& trial, const SweepRow& row) {
        // The document is dated 2020, but its number is expected as 1/2026: the year does not come
        // from the document's date.
        trial.append(table::Kompens,
                     {NUMER.is(row.number), contractorNamed(trial, row), DATA_DOK.is(Date(2020, 1, 1))});
    };
    const auto run = [](Trial& trial, const std::vector<SweepRow>& rows) {
        trial.run();
        // The address is the lowest text of an offset's row, so if it lies on the field the row
        // does.
        for (const Page& page : trial.pages()) EXPECT_GE(page.box("Polna 1", -1).bottom, 0);
        if (!rows.empty()) {
            EXPECT_TRUE(trial.page().has("1/2026"));
        }
    };
    expectEveryRowOnce({demoJob("settlements/offsets"), emptied, add, "", 200, 0, run});
}

// Days count from 31-03-2026: 10 since 21-03 and 7 until 07-04, in separate columns. A record due
// today shows no days, nor does one overpaid, although it was due in January.
TEST(Schedule, CountsTheDaysOfWhatIsUnpaid) {
    Trial trial(demoJob("settlements/schedule"), emptied, windowOn("ROZRACH"));
    trial.append(settlements, settlement(1, "late", -100, -40, Date(2026, 3, 21)));
    trial.append(settlements, settlement(1, "ahead", 500, 0, Date(2026, 4, 7)));
    trial.append(settlements, settlement(1, "today", 50, 0, Date(2026, 3, 31)));
    trial.append(settlements, settlement(1, "overpaid", 70, 80, Date(2026, 1, 1)));
    trial.run();

    const Page page = trial.page();
    EXPECT_EQ(page.after("21-03-2026"), "10");
    EXPECT_EQ(page.after("07-04-2026"), "7");
    EXPECT_LT(page.box("10").left, page.box("7").left);
    EXPECT_EQ(page.after("31-03-2026"), "50,00");
    EXPECT_EQ(page.after("01-01-2026"), "70,00");
    // Value: -100 + 500 + 50 + 70 = 520. Paid: -40 + 80 = 40. Left: 480, so the overpayment lowers
    // the sum.
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(520'00, 0, 40'00, 480'00));
    EXPECT_FALSE(page.contains("handl."));
}

TEST(Schedule, ItsColumnsAndCriteriaFollowTheCase) {
    // The order of the sentences is not that of the filters: the eighth filter, the earliest due
    // date, is printed second. The company pays no VAT, so the page must not mention it.
    Trial trial(demoJob("settlements/schedule"),
                filtered("[false, true, true, true, true, true, true, true, false]",
                         R"([0, "2026-03-31", 5, 30, "BUDREX  ", "TK", "przelew", "2026-01-01"])", "Zaznaczony"),
                R"({"args": {"3": null}, "company": {"vatPayer": false}})");
    trial.run();
    EXPECT_THAT(
        criteriaOf(trial.page(), "Terminarz należności", "Kontrahent"),
        ElementsAre("Data dokumentu do 31-03-2026", "Termin płatności od 01-01-2026", "Zwłoka w dniach od 5 do 30 dni",
                    "Kontrahent: BUDREX", "Przedstawiciel handlowy: TK", "Forma płatności: przelew"));
    EXPECT_FALSE(trial.page().has("VAT"));
    EXPECT_TRUE(trial.page().contains("handl.") && trial.page().contains("Zakup krajowy"));
}

TEST(Payments, TellTheirCriteriaOnEveryPage) {
    // The third filter chooses the invoices: 1 gives zapłacone, 2 niezapłacone and 3 niezapłacone
    // w terminie. Blanks around names are cut off, and an unticked end of the date range takes its
    // caption with it.
    const std::pair<std::string, Strings> cases[] = {
        {filtered("[true, true, true, true, true, true]",
                  R"([1, " BUDREX ", 2, "2026-01-01", "2026-03-31", " przelew "])"),
         {"Kryterium", "Typ dokumentu", "przychód", "Kontrahent", "BUDREX", "Faktury", "niezapłacone",
          "Data dokumentu od", "01-01-2026", "do", "31-03-2026", "Forma płatności", "przelew"}},
        {filtered("[false, false, true, false, true]", R"([0, "", 3, "", "2026-03-31"])"),
         {"Kryterium", "Faktury", "niezapłacone w terminie", "Data dokumentu do", "31-03-2026"}},
        {filtered("[true, false, true]", "[2, null, 1]"),
         {"Kryterium", "Typ dokumentu", "koszt", "Faktury", "zapłacone"}},
        {filtered("[]", "[]"), {}},
    };
    for (const auto& [overrides, lines] : cases) {
        Trial trial(demoJob("settlements/payments_brief"), emptied, overrides);
        for (int i = 0; i < 40; ++i) trial.append(settlements, settlement(1, "D", 1, 0));
        trial.run();
        ASSERT_THAT(trial.pages(), SizeIs(Gt(1)));
        for (const Page& page : trial.pages()) EXPECT_EQ(criteriaOf(page, "Zestawienie zapłat", "L.p."), lines);
    }
}

TEST(Receivables, StateTheLimitsInOneSentence) {
    // The caption band starts 100 below the top of the title, and 80 lower under the sentence; a caption of one
    // line stands 60 down the band, 41 high.
    const std::tuple<std::string, std::string, double> cases[] = {
        {filtered("[true, false]", "[1000]"), "Dla kontrahentów o łącznym zadłużeniu od 1 000,00.", 180},
        {filtered("[true, true]", "[1000, 50000]"), "Dla kontrahentów o łącznym zadłużeniu od 1 000,00 do 50 000,00.",
         180},
        {filtered("[false, false]", "[1000, 50000]"), "", 100},
    };
    for (const auto& [overrides, sentence, band] : cases) {
        Trial trial(demoJob("settlements/receivables"), overrides);
        trial.run();
        const Page page = trial.page();
        const double titleTop = page.box("Zestawienie należności 2026 rok").top;
        EXPECT_EQ(criteriaOf(page, "Zestawienie należności 2026 rok", "Kontrahent"),
                  sentence.empty() ? Strings{} : Strings{sentence});
        // With a sentence the caption's top is 180 + 60 - 41 = 199 below the title's top, without
        // one 119.
        EXPECT_DOUBLE_EQ(page.box("Kontrahent").top, titleTop - band - 60 + 41);
    }
}

TEST(ContractorPayments, TellTheirCriteria) {
    const std::pair<std::string, Strings> cases[] = {
        {filtered("[true, true, true, true]", R"([2, " BUDREX ", "2026-03-01", "2026-03-31"])"),
         {"Kryterium", "Typ", "koszt", "Kontrahent", "BUDREX", "Data zapłaty od", "01-03-2026", "do", "31-03-2026"}},
        {filtered("[true, false, true]", R"([1, null, "2026-03-01"])"),
         {"Kryterium", "Typ", "przychód", "Data zapłaty od", "01-03-2026"}},
    };
    for (const auto& [overrides, lines] : cases) {
        Trial trial(demoJob("settlements/contractor_payments"), overrides);
        trial.run();
        EXPECT_EQ(criteriaOf(trial.page(), "Zestawienie zapłat kontrahenta", "L.p."), lines);
    }
}

TEST(Settlements, StatementsEndEveryPageButTheLastWithAShortRule) {
    const auto addSettlement = [](Trial& trial) { trial.append(settlements, settlement(1, "D", 1, 0)); };
    const auto addOffset = [](Trial& trial) {
        trial.append(table::Kompens, {NUMER.is(1), NAZWA_SKR.is("BUDREX"), WARTOSC.is(1)});
    };
    const auto addDebt = [](Trial& trial) { trial.append("DLUGI", {NAZWA_SKR.is("BUDREX"), BRUTTO.is(1)}); };
    // The label names the lowest text that each list prints on a page; the rule is looked for 15
    // below it.
    const std::tuple<const char*, std::function<void(Trial&)>, const char*> cases[] = {
        {"settlements/payments_brief", addSettlement, "Przychody"},
        {"settlements/receivables", addDebt, "Razem"},
        {"settlements/offsets", addOffset, "Murarska"},
        {"settlements/contractor_payments", addSettlement, "Razem"},
    };
    for (const auto& [job, add, lastLabel] : cases) {
        Trial trial(demoJob(job));
        for (int i = 0; i < 120; ++i) add(trial);
        trial.run();
        ASSERT_THAT(trial.pages(), SizeIs(Gt(1))) << job;
        for (std::size_t number = 1; number <= trial.pages().size(); ++number) {
            const Page page = trial.page(static_cast<int>(number));
            const double ruleY = page.box(lastLabel, -1).bottom - 15;
            // A rule that ends at 1900 marks a page that the list goes on from, so it must be on
            // all pages before the last and not on the last.
            EXPECT_EQ(page.hasRule({0, ruleY}, {1900, ruleY}), number < trial.pages().size()) << job << number;
        }
    }
}

TEST(Settlements, NumberRowsAndPaymentsAsTheUserChooses) {
    for (const auto& [centred, align] : {std::pair{"true", Align::Centre}, {"false", Align::Right}}) {
        // Pasted into the JSON as a bare word, so it becomes a boolean and not a string.
        const std::string variables = R"({"variables": {"DrukarkaWysrodkowanaLP": )" + std::string(centred) + "}}";
        Trial payments(demoJob("settlements/payments"), emptied, variables);
        payments.append(settlements, settlement(1, "FA 1", 900, 100));
        payments.append(table::ZAPLATK, {NUMER_DOK.is("FA 1"), UWAGI.is("wpłata")});
        payments.run();
        // The first 1 is the settlement's row number and the second its payment's, as payments are
        // numbered on their own.
        EXPECT_EQ(payments.page().item("1", 1).style.align, align) << "settlement";
        EXPECT_EQ(payments.page().item("1", 2).style.align, align) << "payment";

        Trial contractor(demoJob("settlements/contractor_payments"), variables);
        contractor.run();
        EXPECT_EQ(contractor.page().item("1").style.align, align) << "contractor's payment";
    }
}

TEST(Schedule, NamesTransactionsByTheRegisterAndTellsEachRange) {
    struct Case {
        std::string window;
        int vatRegister;
        Strings lines;
        const char* transaction;
    };
    // Register 1 gives the sales wording, 2 and 5 the purchase wording. The first case keeps the
    // sample's own window. A range with only one end ticked names only that end: from 5 days, or
    // up to 30.
    const Case cases[] = {
        {"{}", 1, {"Data dokumentu od 01-01-2026 do 31-03-2026", "Termin płatności do 30-04-2026"}, "Sprzedaż krajowa"},
        {filtered("[false, false, true]", "[null, null, 5]", "Zaznaczony"),
         2,
         {"Zwłoka w dniach od 5 dni"},
         "Zakup krajowy"},
        {filtered("[false, false, false, true]", "[null, null, null, 30]", "Zaznaczony"),
         5,
         {"Zwłoka w dniach do 30 dni"},
         "Zakup krajowy"},
        {filtered("[]", "[]", "Zaznaczony"), 1, {}, "Sprzedaż krajowa"},
    };
    for (const auto& [window, vatRegister, lines, transaction] : cases) {
        Trial trial(demoJob("settlements/schedule"), window, R"({"args": {"3": )" + std::to_string(vatRegister) + "}}");
        trial.run();
        EXPECT_EQ(criteriaOf(trial.page(), "Terminarz należności", "Kontrahent"), lines) << window;
        EXPECT_TRUE(trial.page().contains(transaction)) << window;
        EXPECT_FALSE(trial.page().contains(vatRegister == 1 ? "Zakup krajowy" : "Sprzedaż krajowa")) << window;
    }
}

TEST(Settlements, StatementsOfZerosLeaveOutTheirCarriedAndPageSums) {
    // Receivables show the page's sums while rows remain; payments only when the page has any.
    Trial debts(
        demoJob("settlements/receivables"),
        R"({"tables": {"DLUGI": {"rows": [], "fields": {"NAZWA_SKR": "C20", "WALUTA": "C3", "BRUTTO": "N12.2", "WARTOSC_Z": "N12.2", "DO_ZAPLATY": "N12.2"}}}})");
    // Enough rows for several pages, all worth zero, so a missing line is due to zero sums and not
    // to a short list.
    for (int i = 0; i < 120; ++i) debts.append("DLUGI", {NAZWA_SKR.is("BUDREX"), BRUTTO.is(0)});
    debts.run();
    Trial payments(demoJob("settlements/payments_brief"), emptied);
    for (int i = 0; i < 120; ++i) payments.append(settlements, settlement(1, "D", 0, 0));
    payments.run();

    for (const Trial* trial : {&debts, &payments}) {
        ASSERT_THAT(trial->pages(), SizeIs(Gt(1)));
        for (std::size_t number = 1; number <= trial->pages().size(); ++number) {
            const Page page = trial->page(static_cast<int>(number));
            const bool more = number < trial->pages().size();
            EXPECT_FALSE(page.contains("Przeniesienie")) << number;
            EXPECT_EQ(page.has("Podsumowanie strony"), trial == &debts && more) << number;
            EXPECT_TRUE(page.has("Razem")) << number;
        }
    }
}

TEST(Settlements, ABadFilterIsNamedAndLeavesTheHostAtRest) {
    for (const char* job :
         {"bank_register", "cash_register", "history", "payments", "contractor_payments", "receivables"}) {
        // A text stands where the filter needs another kind of value. The message gives the
        // position counted from one, and the host must be at rest although the run ended in an
        // exception.
        Trial trial(demoJob(std::string("settlements/") + job), filtered("[true]", R"(["x"])"));
        EXPECT_THAT([&] { trial.run(); }, ThrowsMessage<Error>(HasSubstr("Filtr[1]"))) << job;
        expectHostAtRest(trial);
    }
}

}  // namespace
}  // namespace selvane::test
