/*
 * Checks the printed internal proof: its rows, rounding, currency conversion, column edges, page
 * breaks and proposed number. A test lists items, turns them into the window's JSON, passes that
 * to the print call and then reads texts and positions from the trial's pages. Trials share
 * nothing, so a test that compares two layouts prints two proofs. Heights grow upwards from 0 at
 * the foot of the field, which is why the fit checks ask for a bottom of at least 0.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;

// A row of the window without its unit, which window() writes as "szt." for every row.
struct Item {
    std::string name;
    double quantity = 1;
    double price = 0;
};

std::string number(double value) {
    std::ostringstream out;
    // The stream's default of 6 digits would turn 1234567.89 into 1.23457e+06; 12 digits keep the
    // grosze.
    out.precision(12);
    out << value;
    return out.str();
}

/// As a JSON string.
std::string quoted(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        // Only the backslash is added here; the character itself follows at the end of the loop
        // body.
        if (c == '"' || c == '\\') json += '\\';
        // JSON allows no raw line break inside a string. Other control characters pass through as
        // they are, so the texts must not hold any.
        if (c == '\r' || c == '\n') {
            json += c == '\r' ? "\\r" : "\\n";
            continue;
        }
        json += c;
    }
    return json + "\"";
}

/// The sample proof's window with other rows, and the remarks and currency given.
std::string window(const std::vector<Item>& items, const std::string& remarks = "",
                   const std::string& currency = "PLN") {
    std::string rows;
    for (const Item& item : items) {
        rows += std::string(rows.empty() ? "" : ", ") + "[" + quoted(item.name) + ", " + number(item.quantity) +
                R"(, "szt.", )" + number(item.price) + "]";
    }
    // The currency is inserted without escaping and must be a plain code, while the remarks bring
    // their own quotes. The rate and its table are present for PLN too, so a domestic proof has to
    // ignore them.
    return R"({"Pole": [{"rok": 2026, "miesiac": 3, "numer": 4}, {"pobierzDana": "2026-03-23"},
        {"pobierzDana": )" +
           quoted(remarks) + R"(}, null, {"pobierzDana": ")" + currency + R"("},
        {"pobierzDana": 4.2675, "PobierzTabele": "046/A/NBP/2026", "PobierzDateTabeli": "2026-03-09"}],
        "oPrzegladarka": {"aArray": [)" +
           rows + "]}}";
}

void print(Trial& trial, const std::string& windowJson) {
    trial.call("DRUKUJDOWODWEWNETRZNY", {trial.value(windowJson)});
}

// Each price equals the row's number, so the first n rows add up to 1 + 2 + ... + n and a page's
// total tells which rows it covers.
std::vector<Item> numbered(int count, const std::string& name = "Wydatek ") {
    std::vector<Item> items;
    for (int n = 1; n <= count; ++n) items.push_back({name + std::to_string(n), 1, static_cast<double>(n)});
    return items;
}

void expectAllOnField(const Trial& trial) {
    for (const Page& page : trial.pages()) {
        for (const TextItem& item : page.items()) EXPECT_GE(item.field.bottom, 0) << item.text;
    }
}

TEST(InternalProof, PrintsEveryRowOnce) {
    const auto run = [](Trial& trial, const std::vector<SweepRow>& rows) {
        std::vector<Item> items;
        for (const SweepRow& row : rows) items.push_back({row.text.utf8(), 1, row.amount});
        print(trial, window(items, "Rozliczone z zaliczki"));
    };
    expectEveryRowOnce({.longText = 150, .run = run});
}

// 3 x 0.335 is 1.005 and has to print as 1.01, although the nearest double lies just below 1.005.
// Multiplying the printed price of 0.34 would give 1.02 instead. The total is then 0.70 + 0.20 +
// 0.10 + 1.01 = 2.01.
TEST(InternalProof, AddsTheRoundedValuesAndRoundsTheTotalForTheWords) {
    Trial trial;
    print(trial, window({{"Znaczki", 1, 0.7}, {"Koperta", 1, 0.2}, {"Spinacz", 1, 0.1}, {"Taśma", 3, 0.335}}));
    const Page page = trial.page(1);
    EXPECT_THAT(page.line("Taśma"), ElementsAre("4", "Taśma", "3.00", "szt.", "0.34", "1.01"));
    EXPECT_THAT(page.line("Razem"), ElementsAre("Razem", "2.01"));
    EXPECT_TRUE(page.has("słownie: dwa 01/100 PLN"));

    // In doubles 0.7 + 0.2 + 0.1 stays just under 1, so cutting the fraction off without rounding
    // first would spell zero and 99/100.
    Trial tenths;
    print(tenths, window({{"Znaczki", 1, 0.7}, {"Koperta", 1, 0.2}, {"Spinacz", 1, 0.1}}));
    EXPECT_THAT(tenths.page(1).line("Razem"), ElementsAre("Razem", "1.00"));
    EXPECT_TRUE(tenths.page(1).has("słownie: jeden 00/100 PLN"));
}

// 2 x 15 EUR at 4.2675 is 128.025, printed as 128.03; 38.4 EUR gives 163.87, and the two make
// 291.90. Only the converted column is totalled and spelled out.
TEST(InternalProof, ConvertsAForeignCurrencyInAColumnOfItsOwn) {
    Trial trial;
    print(trial, window({{"Opłata drogowa", 1, 38.4}, {"Parking", 2, 15}}, "", "EUR"));
    const Page page = trial.page(1);
    EXPECT_THAT(page.line("Parking"), ElementsAre("2", "Parking", "2.00", "szt.", "15.00", "30.00", "128.03"));
    EXPECT_THAT(page.line("Razem"), ElementsAre("Razem", "291.90"));
    EXPECT_TRUE(page.has("słownie: dwieście dziewięćdziesiąt jeden 90/100 PLN"));
    EXPECT_TRUE(page.has("Zastosowano kurs 1 EUR = 4.2675 PLN (Tabela 046/A/NBP/2026 z dnia 09-03-2026)"));
    EXPECT_TRUE(page.has("Wartość w EUR"));
    EXPECT_TRUE(page.has("Wartość w PLN"));
    // The additional column takes its 250 units from the name, whose right edge moves from 1100 to
    // 850.
    EXPECT_EQ(page.box("Ilość").left, 850);
    EXPECT_EQ(page.box("Nazwa towaru, opłaty lub tytuł i cel wydatku").right, 850);

    Trial domestic;
    print(domestic, window({{"Parking", 2, 15}}));
    EXPECT_EQ(domestic.page(1).box("Ilość").left, 1100);
    EXPECT_TRUE(domestic.page(1).has("Wartość"));
    EXPECT_FALSE(domestic.page(1).contains("Zastosowano kurs"));
}

TEST(InternalProof, RulesTheColumnsOfAForeignCurrencyFurtherLeft) {
    const auto edges = [](const std::string& currency) {
        Trial trial;
        print(trial, window({{"Parking", 2, 15}}, "", currency));
        const Page page = trial.page(1);
        // The rules are read 20 above the bottom of the row's text, a height at which the table's
        // vertical lines cross the row.
        return page.columnRules(page.box("Parking").bottom + 20);
    };
    EXPECT_THAT(edges("PLN"), ElementsAre(0, 100, 1100, 1350, 1600, 1850, 2100));
    EXPECT_THAT(edges("EUR"), ElementsAre(0, 100, 850, 1100, 1350, 1600, 1850, 2100));
}

// A name of blanks counts as no name and ends the list, so neither its own 100 nor the 1000 after
// it reaches the total.
TEST(InternalProof, EndsTheRowsAtTheFirstWithoutAName) {
    Trial trial;
    print(trial, window({{"Pierwszy", 1, 10}, {" ", 1, 100}, {"Po pustym", 1, 1000}}));
    EXPECT_FALSE(trial.page(1).has("Po pustym"));
    EXPECT_THAT(trial.page(1).line("Razem"), ElementsAre("Razem", "10.00"));

    // With the very first row unnamed there is nothing to print, and the remarks alone do not
    // bring a page about.
    Trial empty;
    print(empty, window({{"", 1, 10}, {"Po pustym", 1, 10}}, "Uwagi bez wierszy"));
    EXPECT_TRUE(empty.pages().empty()) << "no header, remarks or signature either";
    expectHostAtRest(empty);
}

// The single row carries the number 1, whose alignment follows the variable; null behaves like
// false.
TEST(InternalProof, NumbersTheRowsAsTheUserChooses) {
    const auto alignment = [](const char* centred) {
        Trial trial("{}", R"({"variables": {"DrukarkaWysrodkowanaLP": )" + std::string(centred) + "}}");
        print(trial, window({{"Parking", 2, 15}}));
        return trial.page(1).item("1").style.align;
    };
    EXPECT_EQ(alignment("true"), Align::Centre);
    EXPECT_EQ(alignment("false"), Align::Right);
    EXPECT_EQ(alignment("null"), Align::Right);
}

TEST(InternalProof, CarriesTheTotalOverPagesAndKeepsTheClosingRowsOnTheField) {
    for (const std::string currency : {"PLN", "EUR"}) {
        SCOPED_TRACE(currency);
        Trial trial;
        print(trial, window(numbered(120), "", currency));
        ASSERT_GE(trial.pages().size(), 2U);
        expectAllOnField(trial);
        const Page first = trial.page(1);
        // Counts the rows of the first page and sums their prices in one go, since row n costs n:
        // 30 rows would give 465.
        int rows = 0;
        double total = 0;
        while (first.has("Wydatek " + std::to_string(rows + 1))) total += ++rows;
        // In EUR the total is a sum of converted values, so the plain sum of the row numbers
        // applies to PLN only.
        if (currency == "PLN") {
            EXPECT_EQ(first.after("Razem"), STRTRIM(total).utf8() + ".00") << "the rows of the first page";
        }
        EXPECT_TRUE(first.contains("słownie:"));
        const Page second = trial.page(2);
        EXPECT_TRUE(second.has("Dowód wewnętrzny:") && second.has("L.p."));
        EXPECT_TRUE(second.has(std::to_string(rows + 1))) << "the numbers run on";
    }
}

TEST(InternalProof, PutsTheSignatureOnAPageOfItsOwnWhenTheLastRowsLeaveNoRoom) {
    Trial full;
    print(full, window(numbered(200)));
    // 200 rows overflow the first page, so this is the most rows a page can hold.
    const int perPage = static_cast<int>(full.page(1).find("Wydatek").size());
    // Records that the wanted case really came up among the row counts tried; without it the
    // checks inside the condition might never run.
    bool signatureAlone = false;
    // Near a full page the closing rows stop fitting one after another, so one of these counts
    // leaves only the signature for the second page.
    for (int rows = perPage - 6; rows <= perPage; ++rows) {
        SCOPED_TRACE(rows);
        Trial trial;
        print(trial, window(numbered(rows)));
        expectAllOnField(trial);
        const Page last = trial.page(-1);
        EXPECT_EQ(trial.page(-1).count("(podpis)"), 1);
        if (trial.pages().size() == 2 && !last.contains("Razem")) {
            signatureAlone = true;
            EXPECT_TRUE(last.has("Dowód wewnętrzny:"));
            // Such a page repeats the document's header but not the column heads, as no row
            // follows them.
            EXPECT_FALSE(last.has("L.p."));
        }
    }
    EXPECT_TRUE(signatureAlone);
}

// The remarks must break between lines, with none lost or printed twice, and their label must not
// be repeated on the second page.
TEST(InternalProof, GoesOnWithLongRemarksOnTheNextPage) {
    std::string remarks;
    for (int line = 1; line <= 70; ++line) remarks += "Linia uwag " + std::to_string(line) + "\r\n";
    Trial trial;
    print(trial, window(numbered(3), remarks));
    ASSERT_EQ(trial.pages().size(), 2U);
    expectAllOnField(trial);
    EXPECT_EQ(trial.page(1).count("Uwagi:") + trial.page(2).count("Uwagi:"), 1);
    for (int line = 1; line <= 70; ++line) {
        const std::string text = "Linia uwag " + std::to_string(line);
        EXPECT_EQ(trial.page(1).count(text) + trial.page(2).count(text), 1) << text;
    }
    EXPECT_TRUE(trial.page(2).has("Dowód wewnętrzny:"));
    EXPECT_FALSE(trial.page(2).has("Razem")) << "no rows are left for the second page";
    EXPECT_TRUE(trial.page(2).has("(podpis)"));
}

// Number 4, month 3 and year 2026 of the window make 4/03/2026, with the month padded to two
// digits. The same number goes into the name that the first print dialog proposes.
TEST(InternalProof, ProposesTheFullNumberAndPrintsItWithoutItsWords) {
    Trial trial;
    print(trial, window({{"Parking", 2, 15}}));
    EXPECT_EQ(trial.page(1).after("Dowód wewnętrzny:"), "4/03/2026");
    EXPECT_EQ(trial.page(1).after("Data dowodu:"), "23-03-2026");
    ASSERT_FALSE(trial.printerLog().dialogs.empty());
    EXPECT_EQ(trial.printerLog().dialogs.front().name, Text("Dowód wewnętrzny nr 4/03/2026"));
}

}  // namespace
}  // namespace selvane::test
