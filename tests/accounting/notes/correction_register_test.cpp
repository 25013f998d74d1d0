/*
 * Prints the yearly register of correction notes from an area that starts empty and checks its
 * columns, delivery dates and page breaks. addNote() appends a complete row, which a test adjusts
 * through extra values before run() prints the area.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Name notes{"NOTYKOR"};

const std::string job = R"({"call": "DRUKUJNOTYKORYGUJACE", "today": "2026-03-31",
    "tables": {"NOTYKOR": {"fields": {"DATA": "D", "NUMER": "N8", "ODBIORCA": "C20", "NAZWA_SKR": "C20",
        "KOREKTA": "L", "FAKTURA": "C30", "DATA_F": "D", "MIESIAC": "L", "DATA_SP": "D"}, "rows": []}},
    "args": [{"WorkSpace": {"$area": "NOTYKOR"}}]})";

void addNote(Trial& trial, int number, const std::vector<Condition>& more = {}) {
    std::vector<Condition> values{NUMER.is(number),
                                  DATA.is(Date(2026, 3, 2)),
                                  NAZWA_SKR.is("CEMWAR"),
                                  FAKTURA.is("FV/" + STRTRIM(number)),
                                  DATA_F.is(Date(2026, 2, 27)),
                                  DATA_SP.is(Date(2026, 2, 26))};
    // The extra values come after the defaults, so for a field named twice the later one counts:
    // DATA_SP.is(Date()) empties the date set above.
    values.insert(values.end(), more.begin(), more.end());
    trial.append(notes, values);
}

TEST(CorrectionNotes, PrintEveryRowOnce) {
    const auto addRow = [](Trial& trial, const SweepRow& row) {
        trial.append(notes, {NUMER.is(row.number), NAZWA_SKR.is("CEMWAR"), FAKTURA.is(row.text)});
    };
    expectEveryRowOnce({.job = job, .addRow = addRow, .longText = 0});
}

TEST(CorrectionNotes, ShowTheNoteAndTheInvoiceThatItCorrects) {
    Trial trial(job);
    addNote(trial, 7, {ODBIORCA.is("DEKARZ"), KOREKTA.is(true)});
    addNote(trial, 12345678);
    trial.run();

    const Page page = trial.page();
    EXPECT_THAT(page.line("FV/7"),
                ElementsAre("02-03-2026", "7", "DEKARZ", "CEMWAR", "TAK", "FV/7", "27-02-2026", "26-02-2026"));
    // Without a recipient of its own the note goes to the seller.
    EXPECT_THAT(page.line("FV/12345678"), ElementsAre("02-03-2026", "12345678", "CEMWAR", "CEMWAR", "NIE",
                                                      "FV/12345678", "27-02-2026", "26-02-2026"));
    // The number stands right-aligned in eight characters of a cell that is aligned left.
    EXPECT_EQ(page.box("7").left, 175);
    EXPECT_GT(page.item("7").paper.left, page.item("12345678").paper.left + 40);
    // Nine rules bound the eight columns. They are read 20 above the bottom of the row, inside its
    // height of 45.
    EXPECT_THAT(page.columnRules(page.box("FV/7").bottom + 20),
                ElementsAre(0, 170, 270, 720, 1170, 1280, 1650, 1820, 1990));
}

TEST(CorrectionNotes, GiveADeliveryMonthByItsName) {
    Trial trial(job, R"({"languages": ["angielski"]})");
    // MIESIAC is a number for accounting notes but a logical field here, hence as<bool>(). When it
    // is true, the delivery date gives way to month and year.
    addNote(trial, 1, {MIESIAC.as<bool>().is(true)});
    addNote(trial, 2, {MIESIAC.as<bool>().is(true), DATA_SP.is(Date())});
    trial.run();

    const Page page = trial.page();
    // The month stays Polish although the language given is English, and the blanks between name
    // and year are part of the cell.
    EXPECT_EQ(page.after("27-02-2026"), "Luty       2026");
    // An empty date has no month to name: the cell shows the empty date.
    EXPECT_EQ(page.item("FV/2").field.bottom, page.item("27-02-2026", 2).field.bottom);
    EXPECT_THAT(page.line("FV/2"),
                ElementsAre("02-03-2026", "2", "CEMWAR", "CEMWAR", "NIE", "FV/2", "27-02-2026", "-  -"));
}

TEST(CorrectionNotes, StartARowOnlyAbove110) {
    Trial trial(job);
    for (int number = 1; number <= 130; ++number) addNote(trial, number);
    trial.run();

    ASSERT_GE(trial.pages().size(), 2u);
    // Leaves the last sheet out, as it ends where the rows run out rather than at the limit.
    for (int sheet = 1; sheet < std::ssize(trial.pages()); ++sheet) {
        SCOPED_TRACE(sheet);
        const Page page = trial.page(sheet);
        const double top = page.box("FV/", -1).bottom + 45;
        EXPECT_GT(top, 110);
        // 155 is 110 plus the row height of 45. A last row at 150 puts the next at 105, too low to
        // start; one at 160 would have left room for another at 115.
        EXPECT_LE(top, 155);
        EXPECT_TRUE(page.has("Rejestr not korygujących 2026 rok"));
    }
}

TEST(CorrectionNotes, AnEmptyAreaPrintsNothing) {
    Trial trial(job);
    trial.run();
    EXPECT_THAT(trial.pages(), IsEmpty());
    EXPECT_THAT(trial.questions(), IsEmpty());
    expectHostAtRest(trial);
}

}  // namespace
}  // namespace selvane::test
