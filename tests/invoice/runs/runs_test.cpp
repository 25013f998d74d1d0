/*
 * Calls the invoice, subscription and handing-over procedures on a simulated host and checks what
 * came out: pages, documents, mails, refusals and the mail state stored in OBROTYD. A test builds
 * a Trial from JSON that sets variables, tables, dialog answers, mail outcomes or failing queries,
 * then selects or marks documents, makes the call and reads the trial's logs. The logs of one
 * Trial add up over its calls, so cases that must not mix get a Trial of their own. The print
 * helpers also check after the call that the host is at rest.
 */
#include "host/services/services.h"
#include "host/stand_in.h"
#include "invoice/runs/single_invoice.h"
#include "run_trial.h"
#include "support/sweep.h"

namespace selvane::test {
namespace {

using namespace testing;

const Value nil;
const char* const markOne = "Zaznacz przynajmniej jedną fakturę, aby móc wykonać wydruk.";

// Prints the record that the OBROTYD area stands on, so `select` has to come first. The mode is
// the seventh argument here.
void printCurrent(Trial& trial, int copies, int mode) {
    trial.call("DRUKUJMFAKTURETERAZ", {copies, nil, nil, nil, nil, nil, mode});
    expectHostAtRest(trial);
}

TEST(OneInvoice, MakesAJobOfEachCopyUnlessAllGoAtOnce) {
    // Zero copies still print one page. Two copies are one document of two pages when all go at
    // once, and otherwise two documents of one page.
    const struct {
        int copies;
        bool atOnce;
        std::size_t documents;
        std::size_t pages;
    } cases[] = {{0, false, 1, 1}, {2, true, 1, 2}, {2, false, 2, 2}};
    for (const auto& [copies, atOnce, documents, pages] : cases) {
        Trial trial;
        trial.set(DrukujFaktureCalaOdRazu, atOnce);
        select(trial, toBudrex);
        printCurrent(trial, copies, printerMode);
        EXPECT_THAT(trial.documents(), SizeIs(documents));
        EXPECT_THAT(trial.pages(), SizeIs(pages));
        // The title has hyphens and a month of two digits, then the buyer's short name; the
        // character printer's pages show the same number as FA/1/03/2026.
        EXPECT_EQ(trial.printerLog().dialogs.at(0).name, "Faktura FA-1-03-2026 - BUDREX");
    }
}

TEST(OneInvoice, StoresHowItsMailEnded) {
    // An outcome of "Blad" and a null "mail" both end as state 3. An interrupted mail and output
    // that is not ready leave the state at 0, so such an invoice does not count as failed.
    const struct {
        const char* job;
        Sample document;
        const char* state;
    } cases[] = {{"{}", toBudrex, sent},
                 {"{}", withoutAddress, noAddress},
                 {R"({"mail": {"outcomes": ["Blad"]}})", toBudrex, failed},
                 {R"({"mail": null})", toBudrex, failed},
                 {R"({"mail": {"outcomes": ["Przerwany"]}})", toBudrex, untouched},
                 {R"({"outputReady": false})", toBudrex, untouched}};
    for (const auto& [job, document, state] : cases) {
        Trial trial(job);
        select(trial, document);
        // Three copies are asked for so that the page check below can show that mail makes do with
        // one.
        printCurrent(trial, 3, mailMode);
        EXPECT_EQ(mailStateOf(trial, document), state) << job;
        EXPECT_THAT(trial.pages(), SizeIs(Le(1U))) << "one copy, and nothing from the counting pass";
    }
}

TEST(OneInvoice, GoesToItsOwnAddressWithNothingThatCouldAddAHeader) {
    // In the raw string `\r\n` is still a JSON escape, so these line breaks arise when the job is
    // read.
    Trial trial(R"({"variables": {"cFakturaMailTemat": "%numer% %uwagiKontrahenta%", "cFakturaMailTresc": "a\r\nb"},
      "tables": {"OBROTYD": [{"ROK": 2026, "SYMBOL": "FA", "MIESIAC": 3, "NUMER": 1, "FAKTURA": "7", "NAZWA_SKR": "BUDREX",
                              "EMAIL": "ja@example.com\nBcc: x", "NAZWA_PEL": "Jan\rNowak"}]}})");
    // This text is what %uwagiKontrahenta% in the subject is replaced with.
    trial.update(table::KLIENT, {}, {OPIS.is("x\r\nBcc: y")});
    select(trial, toBudrex);
    printCurrent(trial, 1, mailMode);

    const MailMessage& message = trial.mails().at(0).message;
    EXPECT_EQ(message.address.trimmed(), "ja@example.com Bcc: x");
    EXPECT_EQ(message.recipientName.trimmed(), "Jan Nowak");
    // %numer% gives 7. In the contractor's text `\r` and `\n` become a space each, hence the two
    // spaces after x.
    EXPECT_EQ(message.subject, "7 x  Bcc: y");
    // The body keeps its line break: there it is plain text, while in a header field it would
    // begin a new line.
    EXPECT_EQ(message.body, "a\r\nb");
    EXPECT_EQ(message.fileName, "Faktura 7");
}

TEST(OneInvoice, IsMailedToItsBuyerWhenTheDocumentHasNoAddress) {
    // GMINA is a known contractor, whose own address and name are used. NIKT is not found, so both
    // stay empty, even though the document itself names "Urząd Gminy", and the mail is still made.
    const struct {
        const char* buyer;
        const char* job;
        const char* address;
        const char* name;
    } cases[] = {{"GMINA", "{}", "urzad@zrodlowice.example", "Gmina Źródłowice"}, {"NIKT", "{}", "", ""}};
    for (const auto& [buyer, job, address, name] : cases) {
        SCOPED_TRACE(job);
        // The row has no EMAIL, which is what makes the run turn to the buyer's record.
        Trial trial(R"({"tables": {"OBROTYD": [{"ROK": 2026, "SYMBOL": "FA", "MIESIAC": 3, "NUMER": 1, "FAKTURA": "7",
                                                "NAZWA_PEL": "Urząd Gminy"}]}})",
                    job);
        trial.update(table::OBROTYD, toBudrex.key(), {NAZWA_SKR.is(buyer)});
        select(trial, toBudrex);
        printCurrent(trial, 1, mailMode);
        // An ASSERT leaves the test on failure, so the index below is not used on an empty list.
        ASSERT_THAT(trial.mails(), SizeIs(1));
        EXPECT_EQ(trial.mails()[0].message.address.trimmed(), address);
        EXPECT_EQ(trial.mails()[0].message.recipientName.trimmed(), name);
    }

    // Mailed, it went to nobody in the name that the document gives.
    Trial unread(R"({"failingQueries": ["KLIENT"]})");
    select(unread, toBudrex);
    printCurrent(unread, 1, mailMode);
    EXPECT_THAT(unread.mails(), IsEmpty());
    // A query that fails is not the same as a buyer who is not found: the document is refused and
    // no mail is made.
    EXPECT_THAT(unread.refusals(), ElementsAre(StartsWith("KLIENT cannot be queried; document ")));
    expectHostAtRest(unread);
}

TEST(OneInvoice, GoesToTheFiscalPrinterIfThereIsOne) {
    for (const bool present : {true, false}) {
        Trial trial;
        trial.standIn().services().facts().fiscalPrinter = present;
        select(trial, toGmina);
        printCurrent(trial, 0, fiscalMode);
        const auto& prints = trial.standIn().services().fiscalPrints();
        ASSERT_EQ(prints.size(), present ? 1U : 0U);
        // Without a printer the list is empty, and `!present` keeps `prints[0]` from being read.
        // The zero copies are handed on as they are, not raised to one as on paper.
        EXPECT_TRUE(!present || (prints[0].key.number == 5 && prints[0].copies == 0));
        EXPECT_THAT(trial.printerLog().passes, IsEmpty());
    }
}

TEST(InvoiceByKey, IsSavedWithItsPersonsAndTheWorkingSettings) {
    // The calls below pass no number of copies, so the two pages of each file come from this
    // setting.
    Trial trial(R"({"workingSettings": {"IloscDrukowanychFaktur": 2}})");
    // The current record is a different document, so a run that went by it and not by its key
    // would print the wrong one.
    select(trial, receipt);
    trial.call("DRUKUJMFAKTUREKONKRETNADOPDF", {"plik.pdf", 2026, "FA ", 3, 1});
    // A key that matches no document runs on the empty record, in as many copies.
    trial.call("DRUKUJMFAKTUREKONKRETNADOPDF", {"brak.pdf", 2026, "FA ", 3, 99});
    // The documents take the names of the files without ".pdf".
    EXPECT_THAT(documentsOf(trial), ElementsAre("plik: 2", "brak: 2"));
    EXPECT_THAT(trial.page().texts(), IsSupersetOf({"Marek Wójcik", "Anna Jaworska"}));
    EXPECT_TRUE(trial.host()[WymusWydrukDoPlikuPDF].isNil());
    expectHostAtRest(trial);
}

TEST(InvoiceByKey, OnlyTracesAFailureToGoBackToTheCallersArea) {
    Trial trial;
    Host& host = trial.host();
    // Opens an area for the caller, which is selected when `withDocument` begins and is therefore
    // the one to go back to.
    host.tables.OTWORZZBIOR(table::TOWAR, 1);
    const Area callers = Area::selected(host);
    withDocument(host, {2026, "FA ", 3, 1}, [&](const Area& /*document*/) {
        callers.select();
        // Closes the caller's area from within, so that the work itself succeeds and the way back
        // fails.
        host.tables.ZAMKNIJZBIOR();
    });
    // The failure ends as a trace. An exception that left `withDocument` would fail the test
    // before this line.
    EXPECT_THAT(trial.traces(), ElementsAre(Value("Wystapil problem z wydrukiem faktury")));
}

// Goes by the marks in the list, not by the current record. The mode is the fifth argument here,
// not the seventh as in `printCurrent`.
void printMarked(Trial& trial, const std::vector<Sample>& marked, int mode, int copies = 1) {
    trial.call("DRUKUJFAKTURWIELETERAZ", {listWith(trial, marked), copies, nil, nil, mode});
    expectHostAtRest(trial);
}

TEST(MarkedInvoices, ShareDocumentsUpToTheLimitEachOnItsOwnPages) {
    // The limit of 3 counts invoices, not copies. The goods received note is not printed and takes
    // no place, so the first document holds FA with 2 copies, WZ with 1 and FP with 2, which makes
    // 5 pages. The FZ invoice is the fourth and opens a second document.
    Trial trial(R"({"variables": {"DrukarkaMaksEgzemplarzyNaRaz": 3, "DrukujFaktureCalaOdRazu": false}})");
    printMarked(trial, {goodsReceived, toGmina, receipt, proForma, {"FZ", 3, 1}}, printerMode, 2);
    // The receipt has one copy. The first document has no name of its own, and takes the stand-in's.
    EXPECT_THAT(documentsOf(trial), ElementsAre("Wydruk: 5", StartsWith("Faktura FZ FZ-1-03-2026 - OSIEDLE")));
    // The variable has to be false after the run as it was before, although copies shared a
    // document.
    EXPECT_FALSE(trial.host()[DrukujFaktureCalaOdRazu]);
    expectSoundPages(trial);
}

TEST(MarkedInvoices, EndWithoutAPageBreakWhenOtherDocumentsAreMarkedToo) {
    Trial trial(R"({"variables": {"StronaMaksLicz": false}})");
    printMarked(trial, {goodsReceived, toBudrex, toGmina}, printerMode);
    // The one break stands between the two invoices. The goods received note is marked but not
    // printed, and adds none.
    EXPECT_EQ(trial.printerLog().pageBreaks, 1);
}

TEST(MarkedInvoices, EachCountTheirOwnPages) {
    Trial trial;
    printMarked(trial, {toBudrex, longInvoice}, printerMode);
    EXPECT_TRUE(trial.page(1).has("Strona 1/1"));
    // The first invoice has one page, so the second one's total is all pages but that one: with 4
    // pages in all it would read "Strona 1/3".
    EXPECT_TRUE(trial.page(2).has("Strona 1/" + std::to_string(trial.pages().size() - 1)));
}

/// The page numbers of all pages, in the order printed.
Strings pageNumbersOf(const Trial& trial) {
    Strings numbers;
    for (const Page& page : trial.pages()) numbers.push_back(textOf(page.item("Strona")));
    return numbers;
}

TEST(InvoiceRuns, GiveEachCopyItsOwnTotalOfPages) {
    // The transfer form on the first copy takes the room of the sums, which go on to a second page.
    const char* const formOnTheFirst = R"({"settings": {"DrukujPrzelewNaFakturze": 2},
        "variables": {"DrukujFaktureCalaOdRazu": true}})";
    // Three ways to the same copies: the current document, one marked document, and a batch of
    // two.
    const std::function<void(Trial&)> runs[]{
        [](Trial& trial) { printCurrent(trial, 2, printerMode); },
        [](Trial& trial) { printMarked(trial, {toBudrex}, printerMode, 2); },
        [](Trial& trial) {
            printMarked(trial, {toBudrex, toGmina}, printerMode, 2);
        },
    };
    // The first copy has two pages and the second one. A total over both copies would give 1/3,
    // 2/3 and 3/3 instead.
    const Strings expected[]{{"Strona 1/2", "Strona 2/2", "Strona 1/1"},
                             {"Strona 1/2", "Strona 2/2", "Strona 1/1"},
                             {"Strona 1/2", "Strona 2/2", "Strona 1/1", "Strona 1/2", "Strona 2/2", "Strona 1/1"}};
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        Trial trial(formOnTheFirst);
        // Needed by the first run; the marked ones go by their list.
        select(trial, toBudrex);
        runs[i](trial);
        EXPECT_EQ(pageNumbersOf(trial), expected[i]) << "run " << i;
    }
}

TEST(InvoiceRuns, GiveEachCopyItsOwnTotalOfPagesAlsoWhenEachCopyIsAJobOfItsOwn) {
    // The run's totals and the printer library's, which each job's first page takes up, are the same.
    Trial trial(R"({"settings": {"DrukujPrzelewNaFakturze": 2}, "variables": {"DrukujFaktureCalaOdRazu": false}})");
    select(trial, toBudrex);
    printCurrent(trial, 3, printerMode);
    // Three copies make 2 + 1 + 1 = 4 pages in three documents, as the transfer form is on the
    // first copy alone.
    EXPECT_EQ(pageNumbersOf(trial), (Strings{"Strona 1/2", "Strona 2/2", "Strona 1/1", "Strona 1/1"}));
    EXPECT_EQ(trial.documents().size(), 3);
}

TEST(MarkedInvoices, BecomeAFileEachAlsoWhenPdfIsChosenInTheDialog) {
    // The PDF mode makes files by itself, and the printer mode comes to the same through the
    // dialog's answer. Neither may put both invoices into one file.
    for (const int mode : {pdfMode, printerMode}) {
        Trial trial(R"({"dialogs": [{"pdf": true}]})");
        printMarked(trial, {toBudrex, toGmina}, mode);
        EXPECT_THAT(documentsOf(trial),
                    ElementsAre("Faktura FA-1-03-2026 - BUDREX: 1", "Faktura FA-5-03-2026 - GMINA: 1"));
    }
}

TEST(MarkedInvoices, ShowTheirPdfOnlyWhenOneRowIsMarked) {
    // The rows marked decide, not the invoices printed: the goods received note gives no file, yet
    // with it marked the PDF is not shown.
    for (const auto& marked : {std::vector{toBudrex}, {toBudrex, goodsReceived}}) {
        Trial trial;
        printMarked(trial, marked, pdfMode);
        EXPECT_EQ(trial.host()[lDrukPDFPokazujPDF], marked.size() == 1);
    }
}

TEST(MarkedInvoices, AreOneJobOfTheCharacterPrinterWhateverTheLimit) {
    // A limit of 1 would give each invoice a document of its own on the page printer. The
    // character printer still gets one job with a page for each.
    Trial trial(R"({"variables": {"DrukarkaMaksEgzemplarzyNaRaz": 1, "IglowaWysokoscZMarginesem": 200}})");
    printMarked(trial, {toBudrex, toGmina}, textMode);
    ASSERT_THAT(trial.textJobs(), SizeIs(1));
    // A text page is a list of lines, so the outer matcher goes over pages and the inner one over
    // lines.
    EXPECT_THAT(trial.textJobs()[0].pages,
                ElementsAre(Contains(HasSubstr("FA/1/03/2026")), Contains(HasSubstr("FA/5/03/2026"))));
    EXPECT_THAT(trial.printerLog().passes, IsEmpty());
}

TEST(MarkedInvoices, AreRefusedWithoutAnInvoiceYetStayQueued) {
    Trial trial;
    // The invoice gets a symbol that the run does not print, and has to be looked up as `{"FA+",
    // 3, 5}` from here on.
    trial.update(table::OBROTYD, toGmina.key(), {SYMBOL.is("FA+")});
    // Begins as "2 wczoraj", so that the check for "1" below shows both that the state is set anew
    // and that the old note is cleared.
    trial.update(table::OBROTYD, goodsReceived.key(),
                 {SENDMAIL.is(SENDMAILSTANDOKUMENTU::Wyslany), SM_INFO.is("wczoraj")});
    printMarked(trial, {goodsReceived, {"FA+", 3, 5}}, mailMode);
    // Neither marked row can be printed, so the run refuses as if nothing had been marked, but
    // only after queueing them.
    EXPECT_THAT(trial.refusals(), ElementsAre(markOne));
    EXPECT_EQ(mailStateOf(trial, goodsReceived), queued);
    EXPECT_EQ(mailStateOf(trial, toBudrex), untouched);
}

TEST(MarkedInvoices, LeaveTheHostAsItWasAfterAnError) {
    // A number stands where the subject's text belongs, and the runs throw on it, even in these
    // modes, which send no mail.
    Trial trial(R"({"variables": {"DrukujFaktureCalaOdRazu": false, "cFakturaMailTemat": 7}})");
    // The list is made outside `EXPECT_THROW`, so that an error in marking is not taken for the
    // one expected.
    const Value list = listWith(trial, {toBudrex});
    // Both modes use one trial, so the second also starts from the host as the first error left
    // it.
    for (const int mode : {pdfMode, fiscalMode}) {
        EXPECT_THROW(trial.call("DRUKUJFAKTURWIELETERAZ", {list, 1, nil, nil, mode}), Error);
        EXPECT_FALSE(trial.host()[DrukujFaktureCalaOdRazu]);
        expectHostAtRest(trial);
    }
}

/// What a run printed: each document, then the lines of each page; or each text job's pages.
std::vector<Strings> printedBy(const Trial& trial) {
    // The document names and page counts come first, so two runs with equal pages that are split
    // differently do not compare equal.
    std::vector<Strings> printed{documentsOf(trial)};
    for (const Page& page : trial.pages()) printed.push_back(page.lines());
    for (const TextJob& job : trial.textJobs()) printed.insert(printed.end(), job.pages.begin(), job.pages.end());
    return printed;
}

TEST(MarkedInvoices, PassOverAnInvoiceWhoseOtherQueryCannotBeRunWithNothingOfItPrinted) {
    // Only the advance invoice asks for its order's advances. Passed over, it leaves the batch as if it had not been
    // marked: no page of it, and no page break or feed before or after it, on a printer that shares a document too.
    const Sample advance{"FZ", 3, 1};
    const char* const job = R"({"variables": {"DrukarkaMaksEgzemplarzyNaRaz": 3, "StronaMaksLicz": true}})";
    const struct {
        // The advance invoice stands once between two others and once at the end, where a break
        // made ahead of it would be left over.
        std::vector<Sample> marked;
        std::vector<Sample> printed;
    } cases[] = {{{toBudrex, advance, toGmina}, {toBudrex, toGmina}}, {{toBudrex, advance}, {toBudrex}}};
    for (const int mode : {printerMode, pdfMode, textMode}) {
        for (const auto& [marked, printed] : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << marked.size() << " marked");
            // Both trials have the same job, and this one alone has failing queries. The other
            // marks just the invoices that should remain, so its output is the measure.
            Trial failing(job, R"({"failingQueries": ["ZALICZK"]})");
            printMarked(failing, marked, mode);
            Trial whole(job);
            printMarked(whole, printed, mode);
            EXPECT_THAT(failing.refusals(),
                        ElementsAre("ZALICZK cannot be queried; document FZ/1/03/2026 is passed over"));
            EXPECT_EQ(printedBy(failing), printedBy(whole));
            // Two runs that printed nothing would be equal as well, which this rules out.
            EXPECT_THAT(failing.pages().size() + failing.textJobs().size(), Gt(0U));
        }
    }
}

/// The third invoice does not exist.
const char* const subscribed = R"([["BUDREX", 0, 0, "FA ", 1, 3, 2026], ["HOLZWERK", 0, 0, "FA ", 4, 3, 2026],
                                   ["DEKARZ", 0, 0, "FA ", 99, 3, 2026], ["GMINA", 0, 0, "FA ", 5, 3, 2026]])";

// Marks and rows belong together by position. A row holds the contractor first and the symbol,
// number, month and year last, so the number comes before the month, unlike in `Sample`.
void printSubscribed(Trial& trial, const char* marks, int mode) {
    trial.call("DRUKUJABONAMENTFAKTURYWYDRUK", {trial.value(marks), trial.value(subscribed), 0, "Piotr Nikiel", mode});
    expectHostAtRest(trial);
}

TEST(SubscriptionInvoices, PassOverWhatIsUnmarkedMissingOrNotFound) {
    Trial trial;
    // There are three marks for four rows. BUDREX is marked and found, HOLZWERK is unmarked,
    // DEKARZ is marked but not found, and GMINA has no mark, which counts as unmarked. One mail
    // remains.
    printSubscribed(trial, "[[true], [false], [true]]", mailMode);
    ASSERT_THAT(trial.mails(), SizeIs(1));
    EXPECT_EQ(trial.mails()[0].message.address.trimmed(), "biuro@budrex.example");
    EXPECT_THAT(trial.page().texts(), IsSupersetOf({"Marek Wójcik", "Piotr Nikiel"}));
    EXPECT_THAT((Strings{mailStateOf(trial, toBudrex), mailStateOf(trial, toHolzwerk), mailStateOf(trial, toGmina)}),
                ElementsAre(sent, untouched, untouched));

    // The fifth mark has no row, so it marks nothing and the run is refused.
    printSubscribed(trial, "[[false], [false], [false], [false], [true]]", mailMode);
    EXPECT_THAT(trial.refusals(), ElementsAre(markOne));
}

TEST(SubscriptionInvoices, StayQueuedFromAnInterruptionOnDespiteTheCountingPass) {
    // The first mail goes out and the second is interrupted. GMINA's is then not tried, which
    // leaves two mails.
    Trial trial(R"({"mail": {"outcomes": ["Wyslany", "Przerwany"]}})");
    printSubscribed(trial, "[[true], [true], [true], [true]]", mailMode);
    // The counting pass goes over the invoices before the real one, and must neither use up a mail
    // outcome nor store a state.
    EXPECT_THAT(trial.printerLog().passes, ElementsAre(PrintMode::CountForPrinter, PrintMode::Printer));
    EXPECT_THAT(trial.mails(), SizeIs(2));
    // Interrupted here, an invoice stays at 1 and can be sent later, while a single invoice that
    // is interrupted stays at 0.
    EXPECT_THAT((Strings{mailStateOf(trial, toBudrex), mailStateOf(trial, toHolzwerk), mailStateOf(trial, toGmina)}),
                ElementsAre(sent, queued, queued));
    EXPECT_THAT(trial.notices(),
                ElementsAre("Przerwano wysyłanie faktur.\r\rFaktury zostały zaznaczone do wysłania i można "
                            "je wysłać w oknie wysyłania faktur."));
}

TEST(SubscriptionInvoices, ShareAPrintersDocumentButNotAFile) {
    // One answer for each of the two runs: the first goes to the printer, the second to PDF.
    Trial trial(R"({"dialogs": [{}, {"pdf": true}]})");
    for (int run = 0; run < 2; ++run) printSubscribed(trial, "[[true], [false], [true], [true]]", printerMode);
    // Holds the documents of both runs: one shared by two invoices, then a file for each. The
    // third row is marked but not found and leaves no page.
    EXPECT_THAT(documentsOf(trial), ElementsAre("Wydruk faktur na podstawie abonamentu: 2",
                                                "Faktura FA-1-03-2026 - BUDREX: 1", "Faktura FA-5-03-2026 - GMINA: 1"));
}

TEST(SubscriptionInvoices, EndWithoutAPageBreakWhenTheLastMarkedIsNotFound) {
    Trial trial(R"({"variables": {"StronaMaksLicz": false}})");
    printSubscribed(trial, "[[true], [false], [true]]", printerMode);
    EXPECT_THAT(documentsOf(trial), ElementsAre("Wydruk faktur na podstawie abonamentu: 1"));
    // The break belongs between two printed invoices, so the one that is not found after BUDREX
    // must not cause it.
    EXPECT_EQ(trial.printerLog().pageBreaks, 0);
}

TEST(HandingOver, QueuesWhatCanBeLockedAndSendsNothing) {
    Trial trial;
    const Value list = listWith(trial, {receipt, toGmina});
    {
        const Query held(trial.host(), table::OBROTYD, toGmina.key());
        // Holds GMINA's record during the call, which therefore leaves it at 0. The lock is
        // declared after its query and so is released before the query ends.
        const RecordLock lock(held);
        trial.call("PRZEKAZDOWYSLANIA_WIELEFAKTUR", {list});
    }
    // HOLZWERK and DEKARZ are marked. The first is queued, and the second has no document to
    // queue.
    trial.call("PRZEKAZDOWYSLANIA_ABONAMENTFAKTURY",
               {trial.value("[[false], [true], [true]]"), trial.value(subscribed)});
    EXPECT_THAT((Strings{mailStateOf(trial, receipt), mailStateOf(trial, toGmina), mailStateOf(trial, toBudrex),
                         mailStateOf(trial, toHolzwerk)}),
                ElementsAre(queued, untouched, untouched, queued));
    EXPECT_THAT(trial.mails(), IsEmpty());
    expectHostAtRest(trial);
}

TEST(HandingOver, NamesEachSubscribedInvoiceThatCannotBeQueried) {
    Trial trial(R"({"failingQueries": ["OBROTYD"]})");
    trial.call("PRZEKAZDOWYSLANIA_ABONAMENTFAKTURY",
               {trial.value("[[false], [true], [true]]"), trial.value(subscribed)});
    // Number 99 does not exist, but with the query failing that cannot be known, so it is named
    // like number 4.
    EXPECT_THAT(trial.refusals(), ElementsAre("OBROTYD cannot be queried; document FA/4/03/2026 is passed over",
                                              "OBROTYD cannot be queried; document FA/99/03/2026 is passed over"));
    expectHostAtRest(trial);
}

TEST(SubscriptionSheet, SaysItsCycleInWords) {
    // Cycles 1 to 4 have words. With 0 the line is the bare label, without the " | " of a second
    // column.
    const std::pair<int, const char*> cases[] = {{1, " | raz na 14 dni"},
                                                 {2, " | każdego 25-tego dnia miesiąca"},
                                                 {3, " | ostatniego dnia miesiąca"},
                                                 {4, " | ostatniego dnia kwartału"},
                                                 {0, ""}};
    for (const auto& [cycle, words] : cases) {
        // The sheet reads its fields from the window in its first argument, so the cycle is put
        // there as the answer of `pobierzDana`.
        Trial trial(demoJob("invoiceruns/subscription_sheet"),
                    R"({"args": {"1": {"oTypCyklicznosci": {"pobierzDana": )" + std::to_string(cycle) + "}}}}");
        trial.run();
        EXPECT_THAT(trial.page().lines(), IsSupersetOf(Strings{std::string("Typ cykliczności:") + words,
                                                               "2 | Usługi Dekarskie Grzegorz Ślęzak | 25-03-2026",
                                                               "ul. Dębowa 19, 63-300 Pleszew"}));
    }
}

TEST(SubscriptionSheet, PrintsEveryContractorOnce) {
    const auto run = [](Trial& trial, const std::vector<SweepRow>& rows) {
        // A window with just the fields the sheet asks for. Its `aArray` starts empty and gets a
        // row of two columns for each contractor in the sweep.
        const Value window = trial.value(R"({"oNazwa": {"pobierzDana": "A"}, "oNazwaSzablonu": {"pobierzDana": "B"},
            "oOpis": {"pobierzDana": ""}, "oTypCyklicznosci": {"pobierzDana": 3},
            "Przegladarka": {"jestPusta": false, "aArray": []}})");
        for (const SweepRow& row : rows) {
            Input(window, {})["Przegladarka"]["aArray"].value().array().push_back(Value::arrayOf({row.text, ""}));
        }
        trial.call("DRUKUJABONAMENTABONAMENT", {window});
        // Without contractors the run has to end before it opens a print dialog.
        EXPECT_EQ(trial.printerLog().dialogs.empty(), rows.empty());
    };
    expectEveryRowOnce({.longText = 0, .run = run});
}

TEST(SubscriptionEnvelopes, GoToTheMarkedContractorsKnownOrNot) {
    Trial trial;
    const Value contractors = trial.value(R"([["BUDREX"], ["DEKARZ"], ["NIKT"], ["GMINA"]])");
    // DEKARZ and NIKT are marked, BUDREX is not, and GMINA has no mark. NIKT is unknown but still
    // gets an envelope, hence two pages.
    trial.call("DRUKUJABONAMENTKOPERTY", {trial.value("[[false], [true], [true]]"), contractors});
    ASSERT_THAT(documentsOf(trial), ElementsAre("Wydruk kopert: 2"));
    EXPECT_TRUE(trial.page(1).has("ul. Dębowa 19"));

    trial.call("DRUKUJABONAMENTKOPERTY", {trial.value("[[false]]"), contractors});
    EXPECT_THAT(trial.refusals(),
                ElementsAre("Zaznacz przynajmniej jednego kontrahenta, aby móc wykonać wydruk koperty dla niego."));
    // The one dialog is that of the first call; the refused one opened none.
    EXPECT_THAT(trial.printerLog().dialogs, SizeIs(1));
}

TEST(SubscriptionEnvelopes, NameEachContractorThatCannotBeQueried) {
    Trial trial(R"({"failingQueries": ["KLIENT"]})");
    const Value contractors = trial.value(R"([["BUDREX"], ["DEKARZ"], ["NIKT"]])");
    trial.call("DRUKUJABONAMENTKOPERTY", {trial.value("[[false], [true], [true]]"), contractors});
    // An unknown contractor gets an envelope, but one whose query fails is passed over, as nothing
    // is known of him. BUDREX is unmarked and so is not named.
    EXPECT_THAT(trial.refusals(), ElementsAre("KLIENT cannot be queried; contractor DEKARZ is passed over",
                                              "KLIENT cannot be queried; contractor NIKT is passed over"));
    // With both marked contractors passed over, not even an empty page may come out.
    EXPECT_THAT(trial.pages(), IsEmpty());
    expectHostAtRest(trial);
}

}  // namespace
}  // namespace selvane::test
