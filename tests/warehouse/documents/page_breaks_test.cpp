/*
 * Prints documents whose length is tuned to the end of a page and checks that nothing is lost,
 * repeated or set below the field. Tests measure with rowsOnFirstPage() how many plain rows a
 * printout fits on its first page and build lengths around that number, so they follow the layout
 * when it changes. The lines from numbered() go in as notes, and printed() picks them out of the
 * output again for comparison. Trials with many lengths report the one that failed through
 * SCOPED_TRACE.
 */
#include <algorithm>

#include "fixture.h"
#include "support/sweep.h"

namespace selvane::test {
namespace {

using namespace testing;

// GoogleTest takes letters, digits and underscores here and needs a different name for each
// parameter of a suite, which limits what a Printout may be called.
std::string nameOf(const TestParamInfo<Printout>& printout) {
    return printout.param.name;
}

/// "N001", "N002" and so on, each on a line of its own.
Strings numbered(const std::string& letter, int count) {
    Strings lines;
    for (int number = 1; number <= count; ++number) lines.push_back(letter + STRZERO(number, 3).utf8());
    return lines;
}

Text textOfLines(const Strings& lines) {
    std::vector<Text> pieces;
    for (const std::string& line : lines) pieces.push_back(Text::fromUtf8(line));
    return AJOIN(pieces, "\r\n");
}

// Keeps the order of printing and any repeats, so comparing the result with the wanted lines
// catches a lost, doubled or misplaced one.
Strings printed(const Trial& trial, const Strings& wanted) {
    Strings found = trial.texts();
    std::erase_if(found, [&](const std::string& text) { return std::ranges::count(wanted, text) == 0; });
    return found;
}

void expectAllOnField(const Trial& trial) {
    for (const Page& page : trial.pages()) {
        // Height 0 is the foot of the field, so a negative bottom means text that ran off it.
        for (const TextItem& item : page.items()) EXPECT_GE(item.field.bottom, 0) << item.text;
    }
}

// The 60 rows must be more than one page holds, or the count would just give back 60. Header and
// settings are left as job() gives them, so a test with a taller header fits fewer rows than this.
int rowsOnFirstPage(const Printout& printout) {
    DocumentTrial trial(printout);
    trial.fillerLines(60);
    trial.run();
    return trial.page(1).count("Towar");
}

using ItemTables = TestWithParam<Printout>;

TEST_P(ItemTables, PrintEveryRowOnce) {
    const Printout& printout = GetParam();
    const auto addRow = [&](Trial& trial, const SweepRow& row) {
        // The sweep passes a Trial, not a DocumentTrial, so the row is put together here and given
        // the document's key.
        trial.append(printout.lines, ofDocument({NAZWA.is(row.text), ILOSC.is(1), CENA.is(row.amount)}));
    };
    // The offer shows its total in the sums under Razem, the others in a line that begins with a
    // small razem.
    const bool totalInSums = printout.headers == table::OFERTAD;
    expectEveryRowOnce({.job = printout.job(), .addRow = addRow, .totalLabel = totalInSums ? "Razem" : "razem: "});
}

TEST_P(ItemTables, LoseNoLineOfANoteWhereverThePageEnds) {
    const int fullPage = rowsOnFirstPage(GetParam());
    // The row with the note takes the last place on a full page, or leaves two places after it, or
    // opens the table with a note of 130 lines.
    for (const auto& [rowsBefore, noteLines] : {std::pair{fullPage - 1, 2}, {fullPage - 3, 6}, {0, 130}}) {
        for (const bool last : {true, false}) {
            SCOPED_TRACE(std::to_string(rowsBefore) + (last ? " rows, then the last" : " rows, then one more"));
            Strings wanted = numbered("N", noteLines);
            DocumentTrial trial(GetParam());
            trial.fillerLines(rowsBefore);
            trial.line("Z opisem", 1, 10, 22, {OPIS.is(textOfLines(wanted))});
            if (!last) trial.line("Ostatni", 1, 10);
            // Has the same year, month and number but the symbol DOL, so it belongs to another
            // document and must not be printed.
            trial.append(GetParam().lines, ofDocument({NAZWA.is("Obcy"), ILOSC.is(1)}, "DOL"));
            trial.print();

            // Added after the note was made from the same list, since the name is printed ahead of
            // the note but is no part of it.
            wanted.insert(wanted.begin(), "Z opisem");
            if (!last) wanted.emplace_back("Ostatni");
            EXPECT_EQ(printed(trial, wanted), wanted);
            EXPECT_THAT(trial.texts(), Not(Contains("Obcy")));
            expectAllOnField(trial);
        }
    }
}

TEST_P(ItemTables, KeepWhatFollowsAContinuedNoteOnTheField) {
    const int fullPage = rowsOnFirstPage(GetParam());
    // Shifts the end of the note by two lines at a time. With 40 rows to a page it would run from
    // 66 to 82 lines, so what follows the note has to find room at many different heights.
    for (int noteLines = 2 * fullPage - 14; noteLines <= 2 * fullPage + 2; noteLines += 2) {
        SCOPED_TRACE(std::to_string(noteLines) + " lines");
        DocumentTrial trial(GetParam());
        trial.line("Z opisem", 1, 10, 22, {OPIS.is(textOfLines(numbered("N", noteLines)))});
        trial.print();
        expectAllOnField(trial);
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, ItemTables, Values(issueNote, receipt, internalIssue, production, order, offer),
                         nameOf);

using DocumentNotes = TestWithParam<Printout>;

TEST_P(DocumentNotes, ArePrintedWholeAndOnTheField) {
    // The end of the name decides, so a correction's Printout has to keep that suffix to be tested
    // with notes in two parts.
    const bool correction = std::string_view(GetParam().name).ends_with("Correction");
    for (const auto& [rows, noteLines] : {std::pair{20, 25}, {30, 12}, {1, 48}, {1, 140}}) {
        SCOPED_TRACE(std::to_string(rows) + " rows, " + std::to_string(noteLines) + " lines");
        Strings wanted = numbered("A", noteLines);
        const Strings second = correction ? numbered("B", noteLines) : Strings();
        DocumentTrial trial(GetParam());
        // The bars divide the two parts, and the whole of part A has to come out before part B.
        trial.header({GetParam().notes.is(textOfLines(wanted) + (correction ? "||" + textOfLines(second) : Text()))});
        trial.fillerLines(rows);
        trial.print();

        wanted.insert(wanted.end(), second.begin(), second.end());
        EXPECT_EQ(printed(trial, wanted), wanted);
        expectAllOnField(trial);
    }
}

TEST_P(DocumentNotes, BreakThePagesAlikeWhenOnlySomeArePrinted) {
    const auto secondPage = [](const char* dialogs) {
        DocumentTrial trial(GetParam(), dialogs);
        trial.header({GetParam().notes.is(textOfLines(numbered("A", 35)))});
        trial.fillerLines(20);
        trial.run();
        // Looked up by its number and not by its place, as page 2 may be the first one in the list
        // when the dialog asks for it alone.
        const auto page = std::ranges::find(trial.pages(), 2, &Page::number);
        // The fixed text stands for a missing page, so that the end of the range is not
        // dereferenced.
        return page == trial.pages().end() ? "no second page" : page->prose();
    };
    // Pages that are not printed must still use up their rows and note lines, or page 2 would
    // begin somewhere else.
    EXPECT_EQ(secondPage(R"({"dialogs": [{"pages": "2"}]})"), secondPage("{}"));
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentNotes,
                         Values(issueNote, issueCorrection, receipt, receiptCorrection, internalIssue, order, offer),
                         nameOf);

TEST(PageBreaks, TheIssueNoteOfANonPayerPrintsEveryRowOnce) {
    const auto addRow = [](Trial& trial, const SweepRow& row) {
        trial.append(table::OBROTYT, ofDocument({NAZWA.is(row.text), ILOSC.is(1), CENA.is(row.amount)}));
    };
    // A non-payer's note has other columns and another summary, so the sweep is repeated for that
    // layout.
    expectEveryRowOnce({.job = issueNote.job(), .overrides = withoutVat, .addRow = addRow, .totalLabel = "razem: "});
}

TEST(PageBreaks, PaymentsAreNumberedOnAndSummedOnce) {
    for (const int count : {38, 43, 44, 45, 90}) {
        SCOPED_TRACE(count);
        DocumentTrial trial(payments);
        // Stays above the payments, which reach 90 x 1.50 = 135.00 at most, because a document
        // that is paid in full is refused.
        trial.header({WARTOSC_F.is(9999)});
        for (int added = 0; added < count; ++added) trial.append(table::ZAPLAT, ofDocument({KWOTA.is(1.5)}));
        // If this payment of DOL were counted in, the sum would be 1.50 too high and 1,50 would
        // appear once too often.
        trial.append(table::ZAPLAT, ofDocument({KWOTA.is(1.5)}, "DOL"));
        EXPECT_THAT(trial.print().amounts("Razem"), ElementsAre(150 * count));
        // The last number standing there exactly once shows that the numbering goes on across the
        // pages instead of starting again.
        EXPECT_THAT(trial.texts(), AllOf(Contains("1,50").Times(count), Contains(std::to_string(count)).Times(1),
                                         Contains("Razem").Times(1)));
        expectAllOnField(trial);
    }
}

TEST(PageBreaks, AClosingBlockNeverFallsBelowTheField) {
    for (const Printout& printout : {order, offer, internalIssue}) {
        const int fullPage = rowsOnFirstPage(printout);
        for (int rows = fullPage - 10; rows <= fullPage; ++rows) {
            SCOPED_TRACE(printout.name + std::to_string(rows));
            DocumentTrial trial(printout);
            // The currency and the note add to the closing block, while the growing number of rows
            // pushes it towards the foot of the page.
            trial.header({WALUTA.is("EUR"), printout.notes.is("Uwaga")});
            trial.fillerLines(rows);
            trial.run();
            // The last page must carry the document's number even if the closing block moves there
            // without any rows.
            EXPECT_TRUE(trial.page(-1).has("Nr dokumentu:"));
            expectAllOnField(trial);
        }
    }
}

TEST(PageBreaks, TheOffersSignatureStaysClearOfTheNotesAndTheCurrency) {
    const int fullPage = rowsOnFirstPage(offer);
    for (const char* currency : {"", "EUR"}) {
        for (int noteLines = 1; noteLines <= 8; ++noteLines) {
            SCOPED_TRACE(currency + std::to_string(noteLines));
            DocumentTrial trial(offer);
            trial.header({WALUTA.is(currency), UWAGI.is(textOfLines(numbered("A", noteLines)))});
            trial.fillerLines(fullPage - 5);
            const Page page = trial.print();
            const double top = page.box("Anna Jaworska", -1).top;
            // Between the foot of the page and the top of the signature, across the full width,
            // nothing but the signature may stand.
            EXPECT_THAT(page.within({0, 0, 2100, top}), ElementsAre("Anna Jaworska", "(sporządził)"));
        }
    }
}

TEST(PageBreaks, AProductionTotalStaysUnderTheLastRow) {
    const int fullPage = rowsOnFirstPage(production);
    for (int materials = 0; materials <= 8; ++materials) {
        SCOPED_TRACE(materials);
        DocumentTrial trial(production);
        trial.fillerLines(fullPage - 5);
        // A negative quantity makes the line a material. Up to 8 of them after fullPage - 5 rows
        // take the count from below a full page to 3 above it.
        for (int added = 0; added < materials; ++added) trial.line("Towar", -1, 10);
        const Page page = trial.print();
        // When the last page has no row there is nothing to measure the total against.
        if (page.has("Towar")) {
            EXPECT_LE(page.box("razem: ").top, page.box("Towar", -1).bottom);
        }
    }
}

TEST(PageBreaks, ASummaryOfManyRatesWaitsForRoom) {
    for (const Printout& printout : {issueNote, receipt}) {
        const int fullPage = rowsOnFirstPage(printout);
        for (int rows = fullPage - 22; rows <= fullPage - 17; ++rows) {
            SCOPED_TRACE(printout.name + std::to_string(rows));
            DocumentTrial trial(printout);
            trial.fillerLines(rows);
            // Eleven codes besides the fillers' 22 make the summary tall, and their lines fill the
            // table too. With 40 rows to a page, 18 to 23 fillers become 29 to 34 rows.
            for (const int code : {81, 82, 12, 83, 7, 84, 3, 0, -1, -2, 19}) trial.line("Inny", 1, 10, code);
            trial.print();
            expectAllOnField(trial);
        }
    }
}

TEST(PageBreaks, TheIssueNotesSumsFollowATallLastRowOnTheNextPage) {
    const int fullPage = rowsOnFirstPage(issueNote);
    for (int nameLines = 4; nameLines <= 7; ++nameLines) {
        SCOPED_TRACE(nameLines);
        DocumentTrial trial(issueNote, R"({"variables": {"MagazynDrukujIlosc": true}})");
        trial.fillerLines(fullPage - 1);
        // A name of 4 to 7 lines makes the row tall just where one plain row would still have
        // fitted.
        trial.line(textOfLines(numbered("N", nameLines)), 1, 10);
        trial.print();
        // The fillers and the tall row have 1 piece each, so the quantities add up to fullPage: 40
        // rows would print 40,000.
        EXPECT_THAT(trial.texts(), Contains(std::to_string(fullPage) + ",000"));
        expectAllOnField(trial);
    }
}

TEST(PageBreaks, TheIssueNotesSignaturesNeedY400AndStandNoLowerThan50) {
    int raised = 0;
    for (int noteLines = 2; noteLines <= 50; ++noteLines) {
        SCOPED_TRACE(noteLines);
        const Strings lines = numbered("A", noteLines);
        DocumentTrial trial(issueNote, withoutVat);
        trial.set(lDrukujLacznaWageNaWZ, true);
        trial.header({OPIS.is(textOfLines(lines))});
        trial.line("Klej", 1, 10);
        trial.print();
        const Page page = trial.page(1);
        // The signatures may leave page 1 only if the note ended at 400 or lower.
        if (!page.has("data odbioru towaru")) {
            EXPECT_LE(page.box(lines.back()).bottom, 400);
            continue;
        }

        // The signatures stand 405 below the note but no lower than 50. A note that ends at 700
        // puts them at 295, while one that ends at 430 would give 25 and is raised to 50.
        const double below = std::max(page.box(lines.back()).bottom - 405, 50.0);
        EXPECT_EQ(page.box("data odbioru towaru").bottom, below);
        raised += below == 50 ? 1 : 0;
    }
    // At least one length must have reached the lower limit, or that side of the maximum would go
    // untested.
    EXPECT_GT(raised, 0);
}

TEST(PageBreaks, ACorrectionsSecondTableBeginsOnlyAtY300) {
    const int fullPage = rowsOnFirstPage(issueCorrection);
    int moved = 0;
    for (int rows = fullPage - 2; rows <= fullPage; ++rows) {
        SCOPED_TRACE(rows);
        DocumentTrial trial(issueCorrection);
        trial.fillerLines(rows);
        trial.print();
        const auto second =
            std::ranges::find_if(trial.pages(), [](const Page& page) { return page.has("Winno być:"); });
        ASSERT_NE(second, trial.pages().end());
        // The limit of 300 applies to a point 5 below the top of the heading.
        EXPECT_GE(second->box("Winno być:").top - 5, 300);
        // A page with the second heading but without the first means that the second table was
        // moved to a new page. The check after the loop makes sure that this happened for some
        // length.
        moved += second->has("Było:") ? 0 : 1;
        expectAllOnField(trial);
    }
    EXPECT_GT(moved, 0);
}

TEST(PageBreaks, AReceiptCarriesItsRunningTotal) {
    DocumentTrial trial(receipt, R"({"settings": {"lPZDrukujWartoscWZlotowkach": true}})");
    trial.header({WALUTA.is("EUR"), KURS.is(4)});
    trial.fillerLines(90);
    trial.print();

    // Page 2 carries forward the rows of both pages so far, at 10.00 each, with four times that
    // beside it for the rate of 4. The last page closes with 90 x 10 = 900.00 and 3600.00.
    const int rows = trial.page(1).count("Towar") + trial.page(2).count("Towar");
    EXPECT_THAT(trial.page(2).amounts("Do przeniesienia"), ElementsAre(rows * 10'00, rows * 40'00));
    EXPECT_THAT(trial.page(3).amounts("Razem"), ElementsAre(900'00, 3'600'00));
}

TEST(PageBreaks, AProductionNoteGoesOnWithTheNextWord) {
    const Strings words = numbered("s", 990);
    DocumentTrial trial(production);
    trial.fillerLines(10);
    trial.line("Z opisem", -1, 10, 22, {OPIS.is(textOfLines(words).replaced("\r\n", " "))});
    trial.print();

    ASSERT_GT(trial.pages().size(), 1U);
    std::vector<Text> lines;
    for (const std::string& text : trial.texts()) {
        // Picks out the printed lines of the note, which begin with a word such as s001, from
        // other texts that merely start with the same letter.
        if (text.starts_with("s") && std::isdigit(text[1]) != 0) lines.push_back(Text::fromUtf8(text));
    }
    // Each wrap takes the place of one blank, so joining the lines with blanks gives back the note
    // unless a word was lost or doubled at a wrap or a page end.
    EXPECT_EQ(AJOIN(lines, " "), textOfLines(words).replaced("\r\n", " "));
}

}  // namespace
}  // namespace selvane::test
