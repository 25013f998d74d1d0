/*
 * Checks in which jobs the copies of an invoice reach the printer and what their pages carry.
 * Tests that call print() run the host call set up by InvoiceTrial, with arguments and settings
 * overridden in JSON; those that call printCopies take the caller's part themselves and open the
 * job when the composer does not. Both then read pages, documents and notices back from the trial.
 * The last tests cover a batch in one job, a bad setting and an empty table.
 */
#include "host/printer/printer_library.h"
#include "invoice/composer/composer.h"
#include "invoice_trial.h"
#include "layout/print_run.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// A run that leaves the jobs to the composer when that is what the settings ask for.
void printCopies(InvoiceTrial& trial, InvoiceComposition composition) {
    Host& host = trial.host();
    trial.area(table::OBROTYD).select();
    runPasses(host, {}, [&] {
        composition.paper = host.printer.DRUKARKAPAPERSIZE();
        host.printer.PRZYGOTUJPOLEWYDRUKU(composition.paper, {});
        // Exactly one side has to open the job: this run when the copies share one, otherwise the
        // composer for each copy. The answer is kept in a variable because opening before the
        // drawing and closing after it must follow the same decision.
        const bool commonJob = !printsCopiesAsOwnJobs(host, composition.copies, composition.sharedJob);
        if (commonJob) {
            openJob(host, composition.paper);
            openDocument(host);
        }
        DRUKUJMFAKTURETERAZSAMAFAKTURA(host, composition);
        if (commonJob) closeJob(host);
        return composition.paper;
    });
    // Holds for both ways of opening, so a job left open by the run or by the composer shows up
    // here.
    EXPECT_EQ(trial.printerLog().openJobs, 0);
}

const char* const oneByOne = R"({"variables": {"DrukujFaktureCalaOdRazu": false}})";

TEST(Copies, OnlyTheFirstIsTheOriginalAndCarriesTheMeansToPay) {
    InvoiceTrial trial("FA", {WARTOSC_F.is(12.3)}, R"({"args": {"2": 2, "3": true}})");
    trial.set(DrukujPrzelewNaFakturze, 2);
    trial.set(DrukujPrzelewQRNaFakturze, true);
    trial.print();

    ASSERT_THAT(trial.pages(), SizeIs(3));
    EXPECT_TRUE(trial.page(1).has("Oryginał") && trial.page(1).has("Faktura F/1"));
    EXPECT_EQ(trial.page(2).box("Kod QR przelewu").left, 1600);
    // The copy has no form, and fits on one page.
    EXPECT_TRUE(trial.page(2).has("Strona 2/2"));
    EXPECT_TRUE(trial.page(3).has("Kopia") && trial.page(3).has("Strona 1/1"));
    // One form and one code in all, and the lines above found them on pages 1 and 2, so the second
    // copy has neither.
    EXPECT_EQ(trial.occurrences("Faktura F/1") + trial.occurrences("Kod QR przelewu"), 2);
    // The duplicate line, asked for by argument 3, stands on each of the three pages and not once
    // per copy.
    EXPECT_EQ(trial.occurrences("DUPLIKAT NA PRAWACH ORYGINAŁU z dnia 31-03-2026"), 3);
}

/// The page numbers of all pages, in the order printed.
Strings pageNumbersOf(const InvoiceTrial& trial) {
    Strings numbers;
    for (const Page& page : trial.pages()) numbers.push_back(textOf(page.item("Strona")));
    return numbers;
}

// Numbers and totals start again with each copy: three copies give four pages here, two for the
// first and one for each of the others. The second case prints the copies as separate jobs and
// must number them just the same.
TEST(Copies, CalledByTheHostEachShowTheirOwnTotalOfPages) {
    const struct {
        const char* overrides;
        int lines;
        Strings expected;
    } cases[]{
        // The form and its code on the first copy take the room of the sums, which go on to a page of their own.
        {R"({"args": {"2": 3}})", 0, {"Strona 1/2", "Strona 2/2", "Strona 1/1", "Strona 1/1"}},
        {R"({"args": {"2": 3}, "variables": {"DrukujFaktureCalaOdRazu": false}})",
         0,
         {"Strona 1/2", "Strona 2/2", "Strona 1/1", "Strona 1/1"}},
        // Remarks that fill two pages; on the first copy the form pushes the sums on to a third.
        {R"({"args": {"2": 2}})", 60, {"Strona 1/3", "Strona 2/3", "Strona 3/3", "Strona 1/2", "Strona 2/2"}},
    };
    for (const auto& [overrides, lines, expected] : cases) {
        InvoiceTrial trial("FA", {WARTOSC_F.is(12.3), OPIS.is(numberedLines("N", lines))}, overrides);
        trial.set(DrukujPrzelewNaFakturze, 2);
        trial.set(DrukujPrzelewQRNaFakturze, true);
        trial.print();
        EXPECT_EQ(pageNumbersOf(trial), expected) << overrides << " " << lines;
    }
}

// The account added here stands beside the one that InvoiceTrial gives every document. With two of
// them neither form nor code is printed, although both settings ask for them.
TEST(Copies, TwoAccountsLeaveNoFormAndNoCode) {
    InvoiceTrial trial("FA", {VOK_KONTO.is("33 4444")},
                       R"({"args": {"2": 2}, "settings": {"DrukowanaFakturaOryginalKopia": 2}})");
    trial.set(DrukujPrzelewNaFakturze, 2);
    trial.set(DrukujPrzelewQRNaFakturze, true);
    trial.print();
    EXPECT_EQ(trial.occurrences("Faktura F/1") + trial.occurrences("Kod QR przelewu"), 0);
    EXPECT_EQ(trial.occurrences("Oryginał"), 2);
}

TEST(Copies, GoToThePrinterOneByOneWithANoticeBetween) {
    InvoiceTrial trial("FA", {}, oneByOne);
    printCopies(trial, {.copies = 3});
    EXPECT_THAT(trial.documents(), SizeIs(3));
    // Three copies have two gaps between them, hence two notices. Output to PDF or mail needs no
    // sheet put in and gives none.
    const auto notice = HasSubstr("Proszę umieścić następną kartkę.");
    EXPECT_THAT(trial.notices(), ElementsAre(notice, notice));

    InvoiceTrial pdf("FA", {}, oneByOne);
    printCopies(pdf, {.copies = 2, .pdfOrMail = true});
    EXPECT_THAT(pdf.notices(), SizeIs(0));
}

TEST(Copies, CalledByTheHostOneByOneAreJobsOfTheirOwnInsideNoneOfTheHosts) {
    InvoiceTrial trial("FA", {}, R"({"args": {"2": 3}, "variables": {"DrukujFaktureCalaOdRazu": false}})");
    trial.print();
    EXPECT_THAT(trial.documents(), SizeIs(3));
    EXPECT_THAT(trial.notices(), SizeIs(2));
}

// Two copies are asked for and the variable splits copies into jobs, yet only one page comes out.
// The run and the composer must agree on this: if each left the job to the other, nothing would be
// printed.
TEST(Copies, AReceiptCutToOneCopyStillGetsAJob) {
    InvoiceTrial trial("WZ", {LPARA.is(true)}, oneByOne);
    printCopies(trial, {.copies = 2});
    EXPECT_THAT(trial.pages(), SizeIs(1));
}

TEST(Copies, EachIsSubjectToThePageSelection) {
    // Forty lines of remarks make each copy two pages long. So "3,1" finds no page 3 and gives
    // page 1 of both copies, and "1-2" without odd pages leaves page 2 of both.
    const std::pair<const char*, std::vector<int>> cases[]{{R"({"pages": "3,1"})", {1, 1}},
                                                           {R"({"pages": "2"})", {2, 2}},
                                                           {R"({"pages": "1-2", "oddPages": false})", {2, 2}}};
    for (const auto& [dialog, expected] : cases) {
        InvoiceTrial trial("FA", {OPIS.is(numberedLines("N", 40))}, std::string(R"({"dialogs": [)") + dialog + "]}");
        printCopies(trial, {.copies = 2});
        std::vector<int> printed;
        for (const Page& page : trial.pages()) printed.push_back(page.number());
        EXPECT_EQ(printed, expected) << dialog;
    }
}

TEST(Batch, EveryDocumentButTheLastEndsItsPage) {
    InvoiceTrial trial;
    trial.draw([&] {
        // This call has to end its page although the job goes on, or the second invoice would land
        // on the same sheet. The second sheet is numbered 1 because each document counts its own
        // pages.
        DRUKUJMFAKTURETERAZSAMAFAKTURA(trial.host(), {.sharedJob = true, .lastDocument = false});
        DRUKUJMFAKTURETERAZSAMAFAKTURA(trial.host(), {.sharedJob = true});
    });
    ASSERT_THAT(trial.pages(), SizeIs(2));
    EXPECT_EQ(trial.page(2).number(), 1);
}

TEST(Invoice, ABadSettingIsNamedAndLeavesTheHostAtRest) {
    InvoiceTrial trial("FA", {OPIS.is("Uwaga")}, R"({"settings": {"WielkoscCzcionkiFakturyUwagi": -5}})");
    // run() is used instead of print(), whose check of the host would not be reached after a
    // throw; it is made separately below.
    EXPECT_THAT([&] { trial.run(); }, testing::ThrowsMessage<Error>(HasSubstr("WielkoscCzcionkiFakturyUwagi")));
    expectHostAtRest(trial);
}

TEST(Invoice, OfAnEmptyTableIsOneBlankInvoice) {
    // Built on Trial itself, because the constructor of InvoiceTrial adds a document and the table
    // has to stay empty.
    Trial trial(invoiceJob);
    trial.run();
    ASSERT_THAT(trial.pages(), SizeIs(1));
    EXPECT_TRUE(trial.page(1).has("razem: 0,00 PLN"));
    EXPECT_THAT(trial.refusals(), testing::IsEmpty());
    expectHostAtRest(trial);
}

}  // namespace
}  // namespace selvane::test
