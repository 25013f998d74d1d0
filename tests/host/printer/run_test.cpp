/*
 * Follows whole print runs: the passes, the choice of pages, the totals shown in page lines, PDF
 * files, mail and the clean-up after a broken job. A run calls its drawing callback once per pass,
 * for counting, preview and printer, and only the printer pass leaves a recorded document. The
 * helpers offer two ways in: one goes through a complete run with its dialog, the other prepares
 * and begins a job by hand so that a test can open and close documents itself. A scripted set of
 * answers replaces the user, and the library's log shows whether jobs and documents were closed.
 */
#include "fixture.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PrintMode;

class PrintRuns : public PrinterFixture {
protected:
    /// Pages that each hold their own page-number line.
    void printPages(int count) {
        run({}, [&] {
            // The first number can come from the dialog: with 10 chosen, five pages carry the
            // numbers 10 to 14.
            const int first = host[DrukarkaPoczatkowa];
            for (int page = first; page < first + count; ++page) {
                // The run has already opened the first page, so a break comes only before the
                // later ones.
                if (page > first) breakPage(page);
                host.headers.DRUKNAGLOWEKSTRONYUPROSZCZONY(2960, surface(), page, SheetPart::Left, 1000);
            }
        });
    }

    std::vector<Text> pageLines() const {
        std::vector<Text> lines;
        // Takes the first text of each sheet; a sheet without texts makes at() throw instead of
        // passing unnoticed.
        for (const standin::Sheet& sheet : sheets()) lines.push_back(sheet.texts.at(0).text);
        return lines;
    }

    void prepare(const PdfOutput& pdf) {
        // Clears what an earlier run in the same test has chosen, such as its page list.
        printer.ZRESETUJDOWYBORUDRUKARKI();
        // A failed ASSERT leaves only this helper, not the test that called it, and it compiles
        // only because the helper returns void.
        ASSERT_TRUE(printer.PRZYGOTUJDRUKARKE(pdf));
        // The pass has to be known before the job begins, so the mode is set between the two
        // calls.
        if (pdf.counting) host.set(DrukarkaTrybDrukowania, CountForPrinter);
        beginJob({});
    }

    void printDocument(const Text& name) {
        printer.DRUKARKAPOCZATEK(surface(), name);
        // A document without any text would count as empty and leave nothing to deliver, hence
        // this line.
        write("treść");
        printer.DRUKARKAKONIEC(surface());
    }
};

TEST_F(PrintRuns, OnlyThePrinterPassDeliversAndOnlyACountingPassGivesTheTotal) {
    // Counting puts a pass in front, and a preview adds one before the printer's. Without counting
    // the page line has no total: "Strona 2" instead of "Strona 2/2".
    const struct {
        bool count;
        bool preview;
        std::vector<PrintMode> passes;
        Text lastLine;
    } cases[] = {
        {false, false, {Printer}, "Strona 2"},
        {false, true, {Preview, Printer}, "Strona 2"},
        {true, false, {CountForPrinter, Printer}, "Strona 2/2"},
        {true, true, {CountForPreview, Preview, Printer}, "Strona 2/2"},
    };
    // The library's log is not reset between the cases, so the expected passes pile up here in the
    // same way.
    std::vector<PrintMode> passes;
    for (const auto& [count, preview, expected, lastLine] : cases) {
        output.documents.clear();
        host.set(StronaMaksLicz, count);
        script.printerDialogs = {{.preview = preview}};
        printPages(2);

        passes.insert(passes.end(), expected.begin(), expected.end());
        EXPECT_EQ(library.log().passes, passes);
        // Up to three passes have run by now, yet only one document may have been recorded.
        ASSERT_EQ(output.documents.size(), 1);
        EXPECT_EQ(pageLines().back(), lastLine);
    }
    EXPECT_EQ(library.log().dialogs.size(), 4);
    EXPECT_EQ(library.log().previews, 2);
    EXPECT_EQ(library.log().openJobs + library.log().openDocuments, 0);
}

TEST_F(PrintRuns, NeitherACancelNorAnEmptyPassOpensADocument) {
    script.printerDialogs = {{.cancel = true}};
    printPages(1);
    // Blanks alone do not count as content, so this run ends without a document even though nobody
    // cancelled it.
    run({}, [&] { write("   "); });
    EXPECT_THAT(output.documents, IsEmpty());
}

TEST_F(PrintRuns, PrintsTheChosenPagesAndForgetsTheChoiceAfterwards) {
    // The list counts pages from the start of the printout, not by printed number: with 10 as the
    // first number, "2" picks the page numbered 11 of 14. An open range runs to the end it leaves
    // out, and the odd and even switches narrow the list further: "-4" without even pages leaves 1
    // and 3.
    const std::pair<standin::PrinterChoice, std::vector<Text>> cases[] = {
        {{.pages = "1, 3-4"}, {"Strona 1/5", "Strona 3/5", "Strona 4/5"}},
        {{.pages = "4-"}, {"Strona 4/5", "Strona 5/5"}},
        {{.oddPages = false}, {"Strona 2/5", "Strona 4/5"}},
        {{.pages = "-4", .evenPages = false}, {"Strona 1/5", "Strona 3/5"}},
        {{.firstPageNumber = 10, .pages = "2"}, {"Strona 11/14"}},
    };
    for (const auto& [choice, expected] : cases) {
        script.printerDialogs = {choice};
        printPages(5);
        EXPECT_EQ(pageLines(), expected);
    }
    // The last case chose page 2 only. Were that choice still in force, the single page of this
    // document would be dropped and no "Faktura" recorded.
    prepare({.name = "Faktura"});
    printDocument("");
    EXPECT_EQ(output.documents.back().name, "Faktura");
}

TEST_F(PrintRuns, RefusesAMalformedPageList) {
    // A wrong separator, a range that runs backwards, a range with three ends and a number too
    // large for a 32-bit int.
    for (const char* pages : {"1;2", "5-3", "1-2-3", "99999999999"}) {
        script.printerDialogs = {{.pages = pages}};
        EXPECT_THROW(printer.WYBORDRUKARKI({}), Error) << pages;
    }
}

/// It would print nothing, as a malformed one does.
TEST_F(PrintRuns, RefusesAPageListThatSelectsNoPage) {
    // Pages count from 1, so 0 matches none. "0-1" covers page 1 alone, which is lost when odd
    // pages are off, and "2,4" is lost when even ones are.
    const std::vector<standin::PrinterChoice> refused{{.pages = "0"},
                                                      {.pages = ",,,"},
                                                      {.pages = " , 0-0"},
                                                      {.pages = "2,4", .evenPages = false},
                                                      {.pages = "0-1", .oddPages = false}};
    for (const standin::PrinterChoice& choice : refused) {
        script.printerDialogs = {choice};
        EXPECT_THAT([&] { printer.WYBORDRUKARKI({}); },
                    testing::ThrowsMessage<Error>("\"" + choice.pages.utf8() + "\" selects no page"))
            << choice.pages.utf8();
    }
    // The same kinds of list with one page left are accepted: page 1 of "0-1", and page 3 of "2-3"
    // without even pages.
    for (const standin::PrinterChoice& choice :
         {standin::PrinterChoice{.pages = "0-1"}, {.pages = "2-3", .evenPages = false}}) {
        script.printerDialogs = {choice};
        EXPECT_NO_THROW(printer.WYBORDRUKARKI({})) << choice.pages.utf8();
    }
}

TEST_F(PrintRuns, APrintoutMayOverruleTheSelectionAfterAPageBreak) {
    script.printerDialogs = {{.pages = "2"}};
    run({}, [&] {
        write("pominięta");
        breakPage(1);
        // The new page has number 1 again and is not in the list either. The flag is set after the
        // break, and from here on the text is printed.
        host.set(DrukarkaPisz, true);
        write("kopia");
    });
    EXPECT_THAT(pageLines(), ElementsAre("kopia"));
}

TEST_F(PrintRuns, SheetsLeaveOneAtATimeAndTheTotalIsTheHighestNumber) {
    run({}, [&] {
        // Texts land on pages numbered 1, 1 and 2. The last break opens a further page that stays
        // empty and yields no sheet.
        for (const int next : {1, 2, 1}) {
            write("strona");
            breakPage(next);
        }
        // The document is still open here, so its three sheets must have gone out at the page
        // breaks. The earlier passes record no document to look at.
        if (host[DrukarkaTrybDrukowania] == Printer) {
            EXPECT_EQ(output.documents.at(0).sheets.size(), 3);
        }
    });
    // The total is the highest page number, 2, and not the number of sheets, 3.
    EXPECT_EQ(host[StronaMaks], 2);
    EXPECT_EQ(sheets().size(), 3);
    EXPECT_EQ(sheets().back().pageNumber, 2);
}

/// Copies in one job: each numbers its pages from the first number again, with its own number of pages.
TEST_F(PrintRuns, EachStretchOfPagesThatStartsAgainShowsItsOwnCountedTotal) {
    // `split`: each page is two sheets that carry its number, as a split page does.
    const auto printCopies = [&](const std::vector<int>& lengths, std::optional<int> ownTotal, bool split = false) {
        setup.splitWidePages = split;
        run(split ? wideField : PrintField{}, [&] {
            const int first = host[DrukarkaPoczatkowa];
            // Set in the printer pass only, after counting is over, so it must win over the
            // counted totals.
            if (ownTotal && host[DrukarkaTrybDrukowania] == Printer) host.set(StronaMaks, *ownTotal);
            for (std::size_t copy = 0; copy < lengths.size(); ++copy) {
                for (int page = first; page < first + lengths[copy]; ++page) {
                    // Every page but the very first of the run needs a break, including the first
                    // page of a later copy, where the number falls back or repeats.
                    if (copy > 0 || page > first) breakPage(page);
                    host.headers.DRUKNAGLOWEKSTRONYUPROSZCZONY(2960, surface(), page, SheetPart::Left, 1000);
                    if (!split) continue;
                    // The second sheet repeats the number of the first.
                    breakPage(page);
                    host.headers.DRUKNAGLOWEKSTRONYUPROSZCZONY(2960, surface(), page, SheetPart::Left, 1000);
                }
            }
        });
    };
    // The printer dialog accepted as it stands.
    const standin::PrinterChoice accepted{};
    const struct {
        standin::PrinterChoice choice;
        bool count;
        std::vector<int> lengths;
        std::optional<int> ownTotal;
        std::vector<Text> expected;
    } cases[] = {
        {accepted, true, {3, 2}, {}, {"Strona 1/3", "Strona 2/3", "Strona 3/3", "Strona 1/2", "Strona 2/2"}},
        {accepted, true, {2, 1, 1}, {}, {"Strona 1/2", "Strona 2/2", "Strona 1/1", "Strona 1/1"}},
        // A one-page copy before a longer one: the longer one's first page starts a stretch of its own.
        {accepted, true, {1, 3}, {}, {"Strona 1/1", "Strona 1/3", "Strona 2/3", "Strona 3/3"}},
        {accepted, true, {1, 1, 2}, {}, {"Strona 1/1", "Strona 1/1", "Strona 1/2", "Strona 2/2"}},
        {{.firstPageNumber = 10},
         true,
         {3, 2},
         {},
         {"Strona 10/12", "Strona 11/12", "Strona 12/12", "Strona 10/11", "Strona 11/11"}},
        {{.pages = "2"}, true, {3, 2}, {}, {"Strona 2/3", "Strona 2/2"}},
        {{.preview = true}, true, {2, 1}, {}, {"Strona 1/2", "Strona 2/2", "Strona 1/1"}},
        {accepted, false, {2, 1}, {}, {"Strona 1", "Strona 2", "Strona 1"}},
        // A total that the printout sets itself is left alone.
        {accepted, true, {2, 1}, 9, {"Strona 1/9", "Strona 2/9", "Strona 1/9"}},
    };
    for (const auto& [choice, count, lengths, ownTotal, expected] : cases) {
        host.set(StronaMaksLicz, count);
        script.printerDialogs = {choice};
        printCopies(lengths, ownTotal);
        EXPECT_EQ(pageLines(), expected) << expected.front().utf8();
    }
    host.set(StronaMaksLicz, true);
    // The sheets are numbered 1, 1, 2, 2, 1, 1. In the unsplit case {1, 1, 2} a repeated 1 starts
    // a new stretch, but here it is the second sheet of the same page and must not.
    printCopies({2, 1}, {}, true);
    EXPECT_EQ(pageLines(),
              (std::vector<Text>{"Strona 1/2", "Strona 1/2", "Strona 2/2", "Strona 2/2", "Strona 1/1", "Strona 1/1"}));
    // After the run, the total is the run's.
    printCopies({3, 2}, {});
    // The first copy gives the 3; the second one's 2 was valid only for its own pages.
    EXPECT_EQ(host[StronaMaks], 3);
}

/// Documents in one job that each number their pages from 1: a one-page document before a longer one.
TEST_F(PrintRuns, EachDocumentThatNumbersItsPagesAnewShowsItsOwnTotal) {
    host.set(StronaMaksLicz, true);
    output.documents.clear();
    run({}, [&] {
        host.headers.DRUKNAGLOWEKSTRONYUPROSZCZONY(2960, surface(), 1, SheetPart::Left, 1000);
        // Ends the document that the run has opened and starts another within the same job; the
        // run itself closes the second one.
        printer.DRUKARKAKONIEC(surface());
        printer.DRUKARKAPOCZATEK(surface());
        for (int page = 1; page <= 3; ++page) {
            if (page > 1) breakPage(page);
            host.headers.DRUKNAGLOWEKSTRONYUPROSZCZONY(2960, surface(), page, SheetPart::Left, 1000);
        }
    });
    std::vector<Text> lines;
    // Each document has a recording of its own, so the lines are gathered across both.
    for (const RecordingOutput::Recording& document : output.documents) {
        for (const standin::Sheet& sheet : document.sheets) lines.push_back(sheet.texts.at(0).text);
    }
    EXPECT_EQ(lines, (std::vector<Text>{"Strona 1/1", "Strona 1/3", "Strona 2/3", "Strona 3/3"}));
}

TEST_F(PrintRuns, ABatchMakesAFileOfEachDocument) {
    prepare({.batch = true});
    EXPECT_TRUE(host[lDrukPDF]);
    EXPECT_TRUE(host[oDrukPDF].isNil());
    // Ending without a begun document is accepted and makes no file: the two documents below are
    // all that is recorded.
    printer.DRUKARKAKONIEC(surface());
    printDocument("FV 1");
    EXPECT_FALSE(host[oDrukPDF].isNil());
    printDocument("FV 2");

    ASSERT_EQ(output.documents.size(), 2);
    EXPECT_EQ(output.documents[1].name, "FV 2");
    EXPECT_EQ(output.documents[1].destination, standin::Destination::PdfFile);
    EXPECT_TRUE(output.documents[0].finished && output.documents[1].finished);
}

TEST_F(PrintRuns, AForcedPdfTakesOnlyTheFilesName) {
    // The folders go, whether split by a backslash or a slash, and so does the extension in
    // capitals. What is left replaces the prepared name "FV".
    host.set(WymusWydrukDoPlikuPDF, "C:\\wysyłka/../Faktura 7.PDF");
    prepare({.name = "FV"});
    printDocument("");
    EXPECT_EQ(output.documents.at(0).name, "Faktura 7");
}

TEST_F(PrintRuns, MailGoesOutOnceAndNotWhileCounting) {
    // The counting round comes first, so a message sent by mistake there would raise the count
    // checked after the loop.
    for (const bool counting : {true, false}) {
        prepare({.name = "Nota", .mail = true, .counting = counting});
        printer.DRUKWYSLIJ({.address = "jan@example.com", .body = "Z poważaniem %podpis%"});
        printDocument("");
        // Called after the document has ended, as a printout may do; together the calls must
        // produce a single message.
        printer.DRUKARKAKONIECTYLKOWYSLIJ();
        printer.DRUKZAKONCZ();
        EXPECT_EQ(host[nDrukPDFRezultatWyslania].has_value(), !counting);
    }
    ASSERT_EQ(output.messages.size(), 1);
    EXPECT_EQ(output.messages[0].fileName, "Nota");
    // The placeholder %podpis% is replaced by the signature, or by nothing where there is none.
    EXPECT_EQ(output.messages[0].body, "Z poważaniem " + host.core.mailSignature().value_or(""));
}

TEST_F(PrintRuns, AnEmptyDocumentIsNotMailedAndAnUnreadyOutputStopsTheRun) {
    prepare({.mail = true});
    printer.DRUKARKAPOCZATEK(surface());
    // Nothing was written between begin and end, so the result is an error and no message leaves.
    printer.DRUKARKAKONIEC(surface());
    EXPECT_EQ(host[nDrukPDFRezultatWyslania], SENDMAILREZULTATWYSYLKI::Blad);
    EXPECT_THAT(output.messages, IsEmpty());

    script.outputReady = false;
    EXPECT_FALSE(printer.PRZYGOTUJDRUKARKE({.mail = true}));
    // The error from the first half must be gone: a refused preparation leaves no result at all.
    EXPECT_FALSE(host[nDrukPDFRezultatWyslania]);
}

TEST_F(PrintRuns, AnUnendedDocumentIsThrownAwayWithItsJob) {
    prepare({});
    printer.DRUKARKAPOCZATEK(surface());
    // The break after this text puts content into the document before it is given up, and it must
    // still end up unfinished.
    write("pierwsza");
    breakPage(2);
    EXPECT_EQ(library.log().openJobs, 1);
    EXPECT_EQ(library.log().openDocuments, 1);

    printer.DRUKZAKONCZ();
    // Ending a second time does nothing, so clean-up code may call it without checking first.
    printer.DRUKZAKONCZ();
    EXPECT_FALSE(output.documents.at(0).finished);
    EXPECT_EQ(library.log().openJobs, 0);
    EXPECT_EQ(library.log().openDocuments, 0);
}

TEST_F(PrintRuns, CallsOutOfOrderAreErrors) {
    prepare({});
    EXPECT_THROW(write("poza dokumentem"), Error);
    // The job was already begun in prepare, and a second begin is refused.
    EXPECT_THROW(printer.DRUKROZPOCZNIJ(), Error);
    printer.DRUKARKAPOCZATEK(surface());
    EXPECT_THROW(printer.DRUKARKAPOCZATEK(surface()), Error);
    surface().destroy();
    // Destroying the surface twice is allowed; only drawing on it afterwards is an error.
    surface().destroy();
    EXPECT_THROW(write("po końcu"), Error);
}

TEST_F(PrintRuns, TheSimplifiedHeaderIsAQuestionOfTheScript) {
    script.questions = {false};
    printer.DRUKPYTAJOUPROSZCZENIE();
    EXPECT_FALSE(host[DrukarkaUproszczonyNaglowek]);
    // The script held one answer and it is used up; this question comes out as yes.
    printer.DRUKPYTAJOUPROSZCZENIE();
    EXPECT_TRUE(host[DrukarkaUproszczonyNaglowek]);
}

}  // namespace
}  // namespace selvane::test
