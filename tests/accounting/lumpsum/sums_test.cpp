/*
 * Prints the lump-sum register's sums from a made-up calculation object and reads them back from
 * the pages. Amounts built by row() encode period and position, so a number on the page tells
 * which row and column it came from. printSums() hands two tables over through Calculation and
 * returns that object, whose counters a test can read after the print. Run carries what differs
 * between the tests; two tests give their arguments as JSON in the job instead. On a page y grows
 * upwards, so lower means smaller.
 */
#include <gmock/gmock.h>

#include "support/checks.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;

/// Two rates; period r has, at position p, the amount 100 r + p (so position 7, the amount to pay, is 107 in
/// period 1), except that nothing is 0.
Value::Array row(int period, int length) {
    // Positions count from 1 and array indexes from 0: position 7 of period 2 is 207, at index 6.
    Value::Array amounts;
    for (int position = 1; position <= length; ++position) amounts.emplace_back(100 * period + position);
    return amounts;
}

Value table(int periods, int length) {
    Value::Array rows;
    for (int period = 1; period <= periods; ++period) rows.push_back(Value::arrayOf(row(period, length)));
    return Value::arrayOf(std::move(rows));
}

/// A calculation object that answers like the host's and counts how often it is asked for its tables.
class Calculation : public Object {
public:
    Calculation(Value first, Value second) : first_(std::move(first)), second_(std::move(second)) {}

    // Answers two messages itself and leaves the rest to Object. The answer 2 to OkresKsiegowy
    // makes P2 the chosen period, counted from 1.
    Value send(Name message, std::span<Value> arguments) override {
        if (message == Name("OkresKsiegowy")) return 2;
        if (message == Name("obliczenia")) {
            ++asked;
            // A call without arguments is recorded as an empty Value, so choices stays as long as
            // the count in asked.
            choices.push_back(arguments.empty() ? Value() : arguments[0]);
            // The order matters: in layout A the first table holds the sums after the deductions,
            // the second those before them.
            return Value::arrayOf({first_, second_});
        }
        return Object::send(message, arguments);
    }

    int asked = 0;
    std::vector<Value> choices;

private:
    Value first_;
    Value second_;
};

/// The texts level with a label, between two x.
Strings across(const Page& page, std::string_view label, double from, double to) {
    // The level is the height of the label's own box, so the label itself is among the texts when
    // from and to enclose it.
    const Rect box = page.box(label);
    return page.within({from, box.bottom, to, box.top});
}

struct Run {
    int layout = 0;
    int periods = 3;
    // Rows of the second table, independent of the labels: with 2 rows and 3 periods, P3 stands in
    // one table only.
    int secondRows = 3;
    int choice = 1;
    int registerNumber = 0;
};

const char* const job = R"({"call": "DRUKUJRYCZALTSUMY", "today": "2026-03-31",
                             "company": {"lumpSumRates": [8.5, 3], "registers": {"2": "Sklep"}}})";

/// Sums of periods "P1", "P2", ... of which P2 is chosen, at rates of 8.5 and 3 per cent.
std::shared_ptr<Calculation> printSums(Trial& trial, const Run& run) {
    Value::Array labels;
    for (int period = 1; period <= run.periods; ++period) labels.emplace_back(("P" + std::to_string(period)).c_str());
    // Two rates take four positions and their totals two more, 6 in all; layout B adds position 7.
    // The first table has 9 in both layouts.
    const int secondLength = run.layout == 0 ? 6 : 7;
    auto calculation = std::make_shared<Calculation>(table(run.periods, 9), table(run.secondRows, secondLength));
    const Value choice = Value::arrayOf({Value::arrayOf({Value::arrayOf({"Jaworska Anna"})}), run.choice});
    trial.call("DRUKUJRYCZALTSUMY",
               {Value::arrayOf(std::move(labels)), Value(calculation), choice, 7, run.layout, run.registerNumber});
    return calculation;
}

TEST(LumpSumSums, LayoutAPrintsTheChosenPeriodBeforeAndAfterTheDeductions) {
    Trial trial(job);
    printSums(trial, {.layout = 0});
    const Page page = trial.page();
    EXPECT_TRUE(page.has("Ewidencja Przychodów - Jaworska Anna 2026"));
    EXPECT_TRUE(page.has("Sumy dla P2"));
    // The rate table and the box take the chosen period of the table before the deductions, but what is to pay
    // from the one after them.
    EXPECT_THAT(across(page, "Stawka 8.5%", 0, 1200), ElementsAre("Stawka 8.5%", "201,00", "202,00"));
    EXPECT_THAT(across(page, "Stawka 3.0%", 0, 1200), ElementsAre("Stawka 3.0%", "203,00", "204,00"));
    EXPECT_THAT(across(page, "Stawka 8.5%", 1500, 2000), ElementsAre("Ryczałt", "206,00"));
    // 207 exists only in the table of nine positions, as the other ends at 206. amounts() gives
    // hundredths: 207'00 is the integer 20700.
    EXPECT_THAT(page.amounts("Do zapłaty"), ElementsAre(207'00));
    EXPECT_TRUE(page.has("Przychody i ryczałt w poszczególnych miesiącach"));
    // The first P3 row has six positions and the second nine, so the tables are printed in the
    // reverse of the order in which the object returns them.
    EXPECT_THAT(page.amounts("P3", 1), ElementsAre(301'00, 302'00, 303'00, 304'00, 305'00, 306'00));
    EXPECT_THAT(page.amounts("P3", 2),
                ElementsAre(301'00, 302'00, 303'00, 304'00, 305'00, 306'00, 307'00, 308'00, 309'00));
    EXPECT_TRUE(page.has("do zapłaty"));
    // The box of three lines reaches lower than the two rates, but the next section follows the rates.
    EXPECT_EQ(page.box("Przychody i ryczałt w poszczególnych miesiącach").top, page.box("Stawka 3.0%").bottom - 15);
    EXPECT_LT(page.box("Do zapłaty").bottom, page.box("Stawka 3.0%").bottom - 15);
    expectSoundPages(trial);
}

TEST(LumpSumSums, LayoutBLeavesTheCumulativeColumnOutOfTheMonths) {
    Trial trial(job);
    printSums(trial, {.layout = 1, .secondRows = 2, .choice = 0});
    const Page page = trial.page();
    EXPECT_TRUE(page.has("Ewidencja Przychodów"));
    EXPECT_FALSE(page.contains("Ewidencja Przychodów -"));
    EXPECT_FALSE(page.has("Do zapłaty"));
    EXPECT_THAT(across(page, "Stawka 8.5%", 1500, 2000), ElementsAre("Ryczałt", "206,00"))
        << "the box reads the table after the deductions";
    // Position 7 is skipped in the months; the cumulative table has only its two rows.
    EXPECT_THAT(page.amounts("P3", 1), ElementsAre(301'00, 302'00, 303'00, 304'00, 305'00, 306'00, 308'00, 309'00));
    EXPECT_THAT(page.amounts("P2", 2), ElementsAre(201'00, 202'00, 203'00, 204'00, 205'00, 206'00, 207'00));
    EXPECT_EQ(page.count("P3"), 1);
    EXPECT_TRUE(page.contains("w poszczególnych miesięcy - narastająco"));
}

TEST(LumpSumSums, AsksForTheTablesOnceForAllPasses) {
    Trial trial(job, R"({"dialogs": [{"preview": true}]})");
    const std::shared_ptr<Calculation> calculation = printSums(trial, {.choice = 1});
    EXPECT_EQ(calculation->asked, 1);
    EXPECT_THAT(calculation->choices, ElementsAre(Value(1)));
    EXPECT_EQ(trial.pages().size(), 1U);
}

TEST(LumpSumSums, ZerosStayBlankInTheTablesButNotInTheBox) {
    // One rate needs 2 × 1 + 5 = 7 positions in the first table and 2 × 1 + 2 = 4 in the second.
    // ukryjWartoscZero blanks the zeros in the tables, while the box still prints its own.
    Trial trial(
        R"({"call": "DRUKUJRYCZALTSUMY", "company": {"lumpSumRates": [8.5]}, "Opcje": {"ukryjWartoscZero": true},
                   "args": [["P1"], {"OkresKsiegowy": 1, "obliczenia": [[[0, 0, 0, 0, 0, 0, 0]], [[0, 0, 0, 0]]]},
                            [[], 0], 1, 0, 0]})");
    trial.run();
    const Page page = trial.page();
    EXPECT_THAT(across(page, "Stawka 8.5%", 0, 1200), ElementsAre("Stawka 8.5%"));
    EXPECT_THAT(page.line("P1", 1), ElementsAre("P1"));
    EXPECT_THAT(page.amounts("Do zapłaty"), ElementsAre(0));
}

TEST(LumpSumSums, AChoiceOutsideTheListLeavesTheTitleBare) {
    // The list holds one name and is counted from 1, so 0 falls before it and 2 after it.
    for (const int choice : {0, 2}) {
        Trial trial(job);
        printSums(trial, {.choice = choice});
        EXPECT_TRUE(trial.page().has("Ewidencja Przychodów")) << choice;
        EXPECT_FALSE(trial.page().contains("Ewidencja Przychodów -")) << choice;
    }
}

/// Without rates the tables keep their totals, and in layout A the two of the months share the width.
TEST(LumpSumSums, WithoutRatesOnlyTheTotalsRemain) {
    // With no rates the positions start at the totals: 21 and 22 in the second table, and in the
    // first 11 and 12, followed by the amount to pay, 13.
    Trial trial(
        R"({"call": "DRUKUJRYCZALTSUMY", "company": {"lumpSumRates": []},
                   "args": [["P1"], {"OkresKsiegowy": 1, "obliczenia": [[[11, 12, 13, 14, 15]], [[21, 22]]]},
                            [[], 0], 1, 0, 0]})");
    trial.run();
    const Page page = trial.page();
    EXPECT_EQ(page.count("Stawka"), 1) << "the rate table's caption alone";
    EXPECT_THAT(page.amounts("Przychód"), ElementsAre(21'00)) << "the box";
    EXPECT_THAT(page.amounts("P1", 1), ElementsAre(21'00, 22'00));
    // The label column takes 150 and each total 975, which fills the width: 150 + 2 × 975 = 2100.
    EXPECT_EQ(page.box("22,00", 2).left, 150 + 975);
    EXPECT_THAT(page.amounts("P1", 2), ElementsAre(11'00, 12'00, 13'00, 14'00, 15'00));
}

TEST(LumpSumSums, ATableWithoutRoomUnderTheOneBeforeOpensAPage) {
    Trial trial(job);
    // Forty rows fit on a page once but not twice, so the second table moves as a whole instead of
    // being split.
    printSums(trial, {.periods = 40, .secondRows = 40, .registerNumber = 2});
    ASSERT_EQ(trial.pages().size(), 2U);
    const Page first = trial.page(1);
    const Page second = trial.page(2);
    EXPECT_TRUE(first.has("Przychody i ryczałt w poszczególnych miesiącach"));
    EXPECT_FALSE(first.contains("po uwzględnieniu odliczeń"));
    for (const Page& page : {first, second}) {
        EXPECT_TRUE(page.has("Ewidencja Przychodów - Jaworska Anna 2026"));
        EXPECT_TRUE(page.has("Ewidencja: 2 - Sklep"));
    }
    EXPECT_TRUE(second.contains("po uwzględnieniu odliczeń"));
    EXPECT_EQ(second.count("P40"), 1);
    expectSoundPages(trial);
}

TEST(LumpSumSums, ATableTooLongForAnyPageGoesOnOverTheNext) {
    Trial trial(job);
    printSums(trial, {.periods = 150, .secondRows = 150});
    // Counts the labels over all pages. A label is P with at most three digits, four bytes; longer
    // words such as Przychód stay out.
    std::map<std::string, int> rows;
    for (const Page& page : trial.pages()) {
        for (const std::string& text : page.texts()) {
            if (text.starts_with('P') && text.size() <= 4) ++rows[text];
        }
        for (const TextItem& item : page.items()) EXPECT_GE(item.field.bottom, 0) << textOf(item);
    }
    // Once in each of the two tables: a row lost or repeated at a page break would change the 2.
    for (int period = 1; period <= 150; ++period) EXPECT_EQ(rows["P" + std::to_string(period)], 2) << period;
    EXPECT_LE(trial.pages().size(), 8U);
    expectSoundPages(trial);
}

}  // namespace
}  // namespace selvane::test
