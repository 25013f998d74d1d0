/*
 * Prints accounting notes from a job in JSON and checks amounts, wording and page breaks on the
 * resulting pages. The job holds a single note; addItem() and addItems() append its rows to NKST
 * under the same year, month and number, and update() changes the note itself before run() prints
 * it. Tests of page breaks use numbered items or lines, so that one lost or repeated can be named.
 * Heights are measured upwards from the lower edge of the field.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"

namespace selvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr Name notes{"NOTY"};

/// Note 4/03 of 2026, a debit note in złoty to BUDREX, without items yet.
const std::string job = R"({"call": "DRUKUJNOTEKSIEGOWA", "today": "2026-03-31",
    "tables": {"NKST": [],
        "NOTY": {"fields": {"NUMER": "N6", "MIESIAC": "N2", "DATA": "D", "TERMIN_P": "D", "UWAGI": "M",
            "NAZWA_SKR": "C20", "NOTA": "L", "WALUTA": "C3", "KURS": "N10.4", "TABELA": "C20", "TABELA_D": "D",
            "KONTO": "C40"},
        "rows": [{"NUMER": 4, "MIESIAC": 3, "DATA": "2026-03-10", "TERMIN_P": "2026-03-24", "NAZWA_SKR": "BUDREX",
            "NOTA": false, "KONTO": "96 9991 0008 0000 0200 4100 7701"}]}},
    "args": [{"WorkSpace": {"$area": "NOTY"}}]})";

// The key 2026, 3, 4 repeats the year of DATA, MIESIAC and NUMER of the note in the job. If one
// side changes, the other has to follow, or the items belong to another note.
void addItem(Trial& trial, const Text& wording, double amount, const Text& description = {}) {
    trial.append(table::NKST,
                 {ROK.is(2026), MIESIAC.is(3), NUMER.is(4), NAZWA.is(wording), CENA.is(amount), OPIS.is(description)});
}

void addItems(Trial& trial, int count) {
    // Item n costs n, so the total after n items is n (n + 1) / 2, for example 8515 after 130.
    for (int n = 1; n <= count; ++n) addItem(trial, "Pozycja " + STRTRIM(n), n);
}

/// "wiersz 1" to "wiersz n", each on a line of its own.
Text linesOfText(int count) {
    std::vector<Text> lines;
    for (int n = 1; n <= count; ++n) lines.push_back("wiersz " + STRTRIM(n));
    return AJOIN(lines, "\r\n");
}

void expectAllOnField(const Trial& trial) {
    for (const Page& page : trial.pages()) {
        for (const TextItem& item : page.items()) EXPECT_GE(item.field.bottom, 0) << textOf(item);
    }
}

TEST(AccountingNote, PrintsEveryItemOnce) {
    // Passes on the wording and the amount of a sweep row but not its number, as the note counts
    // its items itself.
    const auto addRow = [](Trial& trial, const SweepRow& row) { addItem(trial, row.text, row.amount); };
    expectEveryRowOnce({.job = job, .addRow = addRow, .longText = 120});
}

TEST(AccountingNote, RoundsEachItemAndTheTotalForItsWords) {
    Trial trial(job);
    addItem(trial, "Transport", 10.1);
    addItem(trial, "Rozładunek", 20.2);
    addItem(trial, "Paleta", 0.7);
    // 0.004 rounds to 0.00 yet still gets a row and the number 4. The items sum to 31.004, printed
    // as 31.00. Decimals such as 10.1 have no exact binary form, so cutting instead of rounding
    // could turn a sum just under 31 into 30.99.
    addItem(trial, "Drobne", 0.004);
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("Transport"), ElementsAre("1", "Transport", "10.10"));
    EXPECT_THAT(page.line("Drobne"), ElementsAre("4", "Drobne", "0.00"));
    EXPECT_EQ(page.after("Razem"), "31.00");
    EXPECT_TRUE(page.has("razem: 31.00 PLN"));
    EXPECT_TRUE(page.has("słownie: trzydzieści jeden 00/100 PLN"));
    EXPECT_FALSE(page.contains("Zastosowano kurs"));
}

TEST(AccountingNote, GivesAForeignTotalOnceInZlotyAndKeepsItsWordsPolish) {
    Trial trial(job, R"({"languages": ["angielski"]})");
    // The items make 60.5 + 39.5 = 100 EUR, and 100 × 4.2675 = 426.75 PLN. English labels go with
    // Polish number words, and the rate is written with a comma while the totals keep a point.
    trial.update(notes, {},
                 {WALUTA.is("EUR"), KURS.is(4.2675), TABELA.is("046/A/NBP/2026"), TABELA_D.is(Date(2026, 3, 9))});
    addItem(trial, "Bonus", 60.5);
    addItem(trial, "Deposit", 39.5);
    trial.run();

    const Page page = trial.page();
    EXPECT_TRUE(page.has("Zastosowano kurs 1 EUR = 4,2675 PLN, tabela 046/A/NBP/2026 z dnia 09-03-2026"));
    EXPECT_TRUE(page.has("total: 100.00 EUR (426.75 PLN)"));
    EXPECT_TRUE(page.has("in words: sto 00/100 EUR (czterysta dwadzieścia sześć 75/100 PLN)"));
    EXPECT_TRUE(page.has("Debit note no. 4/03/2026"));
    EXPECT_EQ(page.after("Total"), "100.00");
}

TEST(AccountingNote, ShowsBothDecimalsOfTheZlotyEquivalent) {
    // 100 EUR at 4.2670 is 426.70 PLN, at 4.2600 it is 426.00 PLN.
    const std::pair<double, const char*> cases[]{{4.267, "razem: 100.00 EUR (426.70 PLN)"},
                                                 {4.26, "razem: 100.00 EUR (426.00 PLN)"}};
    for (const auto& [rate, total] : cases) {
        Trial trial(job);
        trial.update(notes, {}, {WALUTA.is("EUR"), KURS.is(rate)});
        addItem(trial, "Premia", 100);
        trial.run();
        EXPECT_TRUE(trial.page().has(total)) << total;
    }
}

TEST(AccountingNote, ADebitNoteAsksToBePaidIntoTheBankAndACreditNoteDoesNot) {
    // Bank and Swift follow from the account number, so a number of no known bank leaves just the
    // Konto line. Without an account, or on a credit note, the expected list is empty.
    const struct {
        const char* name;
        bool credit;
        Text account;
        Strings lines;
    } cases[] = {
        {"debit note",
         false,
         "96 9991 0008 0000 0200 4100 7701",
         {"Bank: Prosna S.A.", "Swift: PRSNPLPK", "Konto: 96 9991 0008 0000 0200 4100 7701"}},
        {"account of no bank", false, "11 2222 3333", {"Konto: 11 2222 3333"}},
        {"no account", false, "", {}},
        {"credit note", true, "96 9991 0008 0000 0200 4100 7701", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Trial trial(job);
        trial.update(notes, {}, {NOTA.is(c.credit), KONTO.is(c.account)});
        addItem(trial, "Kaucja", 540);
        trial.run();

        const Page page = trial.page();
        Strings lines;
        for (const std::string& text : page.texts()) {
            if (text.starts_with("Bank") || text.starts_with("Swift") || text.starts_with("Konto"))
                lines.push_back(text);
        }
        EXPECT_EQ(lines, c.lines);
        // The job gives a payment date in all four cases, so its absence is due to the credit
        // note.
        EXPECT_EQ(page.has("Termin płatności:"), !c.credit);
        EXPECT_TRUE(page.has(c.credit ? "Nota uznaniowa nr: 4/03/2026" : "Nota obciążeniowa nr: 4/03/2026"));
    }
}

TEST(AccountingNote, ADebitNoteWithoutAPaymentDateHasNoLineForIt) {
    Trial trial(job);
    trial.update(notes, {}, {TERMIN_P.is(Date())});
    addItem(trial, "Kaucja", 540);
    trial.run();

    const Page page = trial.page();
    EXPECT_FALSE(page.has("Termin płatności:"));
    // The title follows the date line at once: 60 lower for the line, 60 more before the title.
    EXPECT_EQ(page.box("Data:").bottom - page.box("Nota obciążeniowa nr: 4/03/2026").bottom, 120);
}

TEST(AccountingNote, PutsARecipientUnderTheBuyer) {
    // GMINA has a recipient of its own, BUDREX has none, and the empty name names no contractor.
    // In the last two cases the note shows one party, under Odbiorca.
    for (const char* shortName : {"GMINA", "BUDREX", ""}) {
        SCOPED_TRACE(shortName);
        Trial trial(job);
        trial.update(notes, {}, {NAZWA_SKR.is(shortName)});
        addItem(trial, "Kaucja", 540);
        trial.run();

        const Page page = trial.page();
        const bool recipient = std::string_view(shortName) == "GMINA";
        EXPECT_EQ(page.has("Nabywca:"), recipient);
        EXPECT_EQ(page.count("Odbiorca:"), 1);
        EXPECT_EQ(page.has("Szkoła Podstawowa nr 1"), recipient);
        if (recipient) {
            EXPECT_GT(page.box("Gmina Źródłowice").bottom, page.box("Odbiorca:").top);
        }
    }
}

TEST(AccountingNote, RepeatsItsHeadAndRunningTotalOnEveryPage) {
    Trial trial(job);
    trial.update(notes, {}, {UWAGI.is("Uwaga końcowa")});
    addItems(trial, 130);
    trial.run();

    ASSERT_GE(trial.pages().size(), 3u);
    // number and total run on across the pages: Razem on a page is the sum of all items so far,
    // not of that page's items.
    int number = 0;
    double total = 0;
    for (const Page& page : trial.pages()) {
        SCOPED_TRACE(page.number());
        EXPECT_TRUE(page.has("Nota obciążeniowa nr: 4/03/2026"));
        EXPECT_TRUE(page.has("Wystawca:"));
        for (const TextItem& item : page.find("Pozycja ")) {
            const std::string text = textOf(item);
            EXPECT_EQ(text, "Pozycja " + std::to_string(++number));
            EXPECT_EQ(page.line(text).front(), std::to_string(number));
            total += number;
        }
        EXPECT_EQ(page.after("Razem"), STRTRIM(total).utf8() + ".00");
        // True from the page with item 130 on, so the last item, the remarks and the signature
        // have to share one page.
        EXPECT_EQ(page.has("Uwaga końcowa"), number == 130);
        EXPECT_EQ(page.has("(podpis)"), number == 130);
    }
    EXPECT_EQ(number, 130);
    expectAllOnField(trial);
}

TEST(AccountingNote, StartsARowOnlyAbove125AndWhenItsSumsStillFit) {
    // Descriptions make rows tall, so that the sums under the last row decide where a page ends.
    for (const int descriptionLines : {0, 3, 9}) {
        SCOPED_TRACE(descriptionLines);
        Trial trial(job);
        for (int n = 1; n <= 80; ++n) {
            addItem(trial, "Pozycja " + STRTRIM(n), 1, descriptionLines > 0 ? linesOfText(descriptionLines) : Text());
        }
        trial.run();

        ASSERT_GE(trial.pages().size(), 2u);
        const Page first = trial.page(1);
        const double lastTop = first.box("Pozycja ", -1).top;
        EXPECT_GT(lastTop, 125);
        // The next row would have started above 125 had the sums left it room.
        const double rowHeight = 40.0 * (1 + descriptionLines);
        // Adds up to 330, the room that has to remain under the last row.
        const double sums = 50 + 2 * 50 + 10 + 3 * 50 + 20;
        // If the next row would start at 125 or lower, that limit ended the page. Otherwise the
        // row and the sums must not have fitted: with rows of 160 and a last top at 300, the next
        // would start at 140, end at -20 and put the end of the sums at -350.
        if (lastTop - rowHeight > 125) {
            EXPECT_LT(lastTop - 2 * rowHeight - sums, 0);
        }
        expectAllOnField(trial);
    }
}

TEST(AccountingNote, ContinuesADescriptionLongerThanAPage) {
    Trial trial(job);
    addItem(trial, "Pierwsza", 10);
    // The long row stands between two short ones to show that its continuation takes no number of
    // its own: the last item is still 3, and the total is 10 + 20 + 30.
    addItem(trial, "Długa", 20, linesOfText(100));
    addItem(trial, "Ostatnia", 30);
    trial.run();

    const Strings texts = trial.texts();
    for (int n = 1; n <= 100; ++n) EXPECT_EQ(std::ranges::count(texts, "wiersz " + std::to_string(n)), 1) << n;
    EXPECT_EQ(std::ranges::count(texts, "Długa"), 1);
    EXPECT_EQ(trial.page(-1).after("Razem"), "60.00");
    EXPECT_THAT(trial.page(-1).line("Ostatnia"), ElementsAre("3", "Ostatnia", "30.00"));
    expectAllOnField(trial);
}

TEST(AccountingNote, MovesRemarksThatDoNotFitUnderTheHead) {
    // So many items that the remarks no longer fit on the first page.
    Trial probe(job);
    addItems(probe, 40);
    probe.run();
    ASSERT_EQ(probe.pages().size(), 1u);
    // The room left under the account line. The probe has the same items and no remarks, so it
    // measures what the remarks would get.
    const double free = probe.page().box("Konto:").bottom - 20;

    Trial trial(job);
    addItems(trial, 40);
    // At 45 a line these lines alone nearly fill the room, and the heading no longer goes in. With
    // 500 free, 11 lines take 495.
    const int lines = static_cast<int>(free / 45);
    trial.update(notes, {}, {UWAGI.is(linesOfText(lines))});
    trial.run();

    ASSERT_EQ(trial.pages().size(), 2u);
    const Page second = trial.page(2);
    EXPECT_THAT(trial.page(1).texts(), Not(Contains("Uwagi:")));
    EXPECT_TRUE(second.has("Wystawca:"));
    EXPECT_FALSE(second.has("L.p."));
    EXPECT_FALSE(second.has("Razem"));
    EXPECT_LT(second.box("Uwagi:").top, second.box("Nota obciążeniowa nr: 4/03/2026").bottom);
    EXPECT_TRUE(second.has("wiersz " + std::to_string(lines)));
    expectAllOnField(trial);
}

TEST(AccountingNote, ContinuesRemarksLongerThanAPage) {
    Trial trial(job);
    addItems(trial, 2);
    trial.update(notes, {}, {UWAGI.is(linesOfText(150))});
    trial.run();

    const Strings texts = trial.texts();
    for (int n = 1; n <= 150; ++n) EXPECT_EQ(std::ranges::count(texts, "wiersz " + std::to_string(n)), 1) << n;
    EXPECT_EQ(std::ranges::count(texts, "Uwagi:"), 1);
    EXPECT_TRUE(trial.page(-1).has("(podpis)"));
    expectAllOnField(trial);
}

TEST(AccountingNote, SignsOnAPageOfItsOwnWhen170OrLessAreLeft) {
    int alone = 0;
    // Each further item lowers the end of the note, so somewhere in this range the room left falls
    // to 170 or less and the signature moves.
    for (int items = 30; items <= 60; ++items) {
        SCOPED_TRACE(items);
        Trial trial(job);
        addItems(trial, items);
        trial.run();

        const Page last = trial.page(-1);
        const double signature = last.box("(podpis)").bottom;
        EXPECT_GE(signature, 0);
        if (last.has("L.p.")) continue;
        ++alone;
        EXPECT_TRUE(last.has("Wystawca:"));
        EXPECT_LT(signature, last.box("Nota obciążeniowa nr: 4/03/2026").bottom - 170);
        const Page before = trial.page(-2);
        EXPECT_LE(before.box("Konto:").bottom - 20, 170);
    }
    // Without this the checks after the continue could be skipped for all counts and the test
    // would still pass.
    EXPECT_GT(alone, 0);
}

TEST(AccountingNote, WithoutItemsPrintsNoPage) {
    Trial trial(job);
    trial.run();
    EXPECT_THAT(trial.pages(), IsEmpty());
    expectHostAtRest(trial);
}

TEST(AccountingNote, ACancelledLanguageChoiceOpensNothing) {
    Trial trial(job, R"({"languages": [null]})");
    // The item gives the note something to print, so the empty result comes from the cancelled
    // choice.
    addItem(trial, "Kaucja", 540);
    trial.run();
    EXPECT_THAT(trial.pages(), IsEmpty());
    EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
    expectHostAtRest(trial);
}

}  // namespace
}  // namespace selvane::test
