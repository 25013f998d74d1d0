/*
 * Prints text invoices on a simulated host and compares the resulting lines, pages and jobs with
 * expected text. The layout tests fill a content by hand, total its table and print it, so exact
 * columns can be checked without reading a document. The printout tests go the whole way from
 * database records through DRUKARKAIGLOWAFAKTURA, while the class tests drive content and table
 * objects by name and read their members back as host values. Every test builds its own trial, so
 * settings and jobs do not carry over to another test; within one trial the finished jobs pile up.
 */
#include "invoice/text/invoice_trial.h"

namespace selvane::test {
namespace {

using namespace textmode;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Printed lines arrive as UTF-8 bytes, but trimming, lower case and widths need characters:
// "żółty" takes five columns and eight bytes.
Text asText(const std::string& line) {
    return Text::fromUtf8(line);
}

// The layout tests depend on these details: "Data zakończenia" is long enough to wrap at width 60,
// "Marża" has no value and so prints without a colon, and the left signature is empty. The table
// gets one summed column and no rows, and is left for the caller to total.
TrescFaktury handmade() {
    TrescFaktury content;
    content.aFirma = {"Sprzedawca", {"Młyn"}};
    content.aKontrahent = {"Nabywca", {"Jan Kos", "Koło"}};
    content.aInformacje = {{"Faktura nr", "7"}, {"Data zakończenia", "01-02-2026"}, {"Marża", ""}};
    content.aInformacjeDodatkowe = {{"Forma", "gotówka"}};
    content.cNaglowek = {"Oryginał", "Kopia"};
    content.aPodpisy = {{{}, {"Anna Maria Jaworska", "wystawił"}}};
    content.oTabela->NaglowekTabeliDodaj({.title = "Wartość", .summed = true});
    return content;
}

/// The first page, without trailing blanks.
Strings printHandmade(int width) {
    Trial trial;
    trial.set(IglowaSzerokoscZMarginesem, width);
    const TrescFaktury content = handmade();
    // The table is reached through a pointer, so it can be totalled although the content is const.
    // Both users of handmade() do this before they print.
    content.oTabela->PodliczSumy(trial.host(), {});
    DRUKARKAIGLOWADRUKUJ(trial.host(), content, {});
    Strings lines;
    for (const std::string& line : trial.textLines()) lines.push_back(asText(line).trimmedRight().utf8());
    return lines;
}

TEST(TextInvoiceLayout, WideHeadAndSignatures) {
    // Sixty columns split into 30 for the parties, a gap of 3 and 27 for the details. "Data
    // zakończenia:" has 17 characters and its date 10, which would fill all 27 with no blank
    // between them, so the label breaks over two lines and the date stands on the second.
    const Strings lines = printHandmade(60);
    EXPECT_THAT(Strings(lines.begin(), lines.begin() + 13),
                ElementsAre("                                                    Strona 1", "",
                            "Sprzedawca____________________   Faktura nr:               7",
                            "Młyn                             Data",
                            "                                 zakończenia:     01-02-2026",
                            "                                 Marża", "", "                       Oryginał/Kopia", "",
                            "Nabywca_______________________", "Jan Kos",
                            "Koło                             Forma:              gotówka", ""));
    // The name and the caption are centred on the rule of 21 characters, which starts after 33
    // blanks: the name of 19 starts one column later, the caption of 8 six columns later. The
    // empty left signature prints no rule.
    EXPECT_THAT(Strings(lines.end() - 7, lines.end()),
                ElementsAre("", "", "", "", "                                  Anna Maria Jaworska",
                            "                                 _____________________",
                            "                                       wystawił"));
}

TEST(TextInvoiceLayout, NarrowHead) {
    // At 42 columns the blocks stand one under another at full width, and the date now fits beside
    // its label. The range starts at the third line because the page number and a blank line come
    // first.
    const Strings lines = printHandmade(42);
    EXPECT_THAT(
        Strings(lines.begin() + 2, lines.begin() + 16),
        ElementsAre("Sprzedawca________________________________", "Młyn", "",
                    "Nabywca___________________________________", "Jan Kos", "Koło", "",
                    "Faktura nr:                              7", "Data zakończenia:               01-02-2026", "Marża",
                    "Forma:                             gotówka", "", "              Oryginał/Kopia", ""));
}

TEST(TextInvoiceLayout, SignaturesWaitWholeForAPageWithALineToSpare) {
    // Prints the same content on a fresh trial and returns its pages. The usable height varies per
    // call, and the height of the paper itself is a separate setting.
    const auto pages = [](int height, int paperHeight = 72) {
        Trial trial;
        trial.set(IglowaSzerokoscZMarginesem, 60);
        trial.set(IglowaWysokoscZMarginesem, height);
        trial.set(IglowaWysokosc, paperHeight);
        const TrescFaktury content = handmade();
        content.oTabela->PodliczSumy(trial.host(), {});
        DRUKARKAIGLOWADRUKUJ(trial.host(), content, {});
        return trial.textJobs().at(0).pages;
    };
    // A height of 100 holds the whole invoice, so this page gives the true number of lines, from
    // which the limits below are derived.
    const std::vector<Strings> one = pages(100);
    ASSERT_THAT(one, testing::SizeIs(1));
    // A blank line, three more, the name, the rule and the caption.
    const int height = static_cast<int>(one[0].size());
    const Strings signatures(one[0].end() - 7, one[0].end());
    EXPECT_THAT(signatures[4], HasSubstr("Anna Maria Jaworska"));

    // With n lines in all, a height of n + 1 still gives one page, but n does not: the signatures
    // need a free line below them. They then move as a block, so the first page ends up exactly
    // seven lines shorter and the second ends with the same seven.
    EXPECT_THAT(pages(height + 1), testing::SizeIs(1));
    const std::vector<Strings> two = pages(height);
    ASSERT_THAT(two, testing::SizeIs(2));
    EXPECT_EQ(two[0].size(), one[0].size() - 7);
    EXPECT_EQ(Strings(two[1].end() - 7, two[1].end()), signatures);
    // A paper height of -1 stands for continuous paper, where the spare line is not asked for and
    // the height that gave two pages gives one.
    EXPECT_THAT(pages(height, -1), testing::SizeIs(1)) << "continuous paper";
}

TEST(TextInvoicePrintout, EveryItemOnceAndNoLineTooWideOnAnyPaper) {
    constexpr int items = 30;
    TextInvoiceTrial trial;
    for (int i = 1; i <= items; ++i) {
        // The name carries the item's number, "@01" to "@30", for the search below. The
        // description repeats 3, 6, 9 or 0 times in turn, so rows range from no description at all
        // to one of 99 characters, which has to wrap on the narrower papers.
        trial.addLine("@" + STRZERO(i, 2), 1, 10, {OPIS.is(Text("opis żółty ").repeated(i % 4 * 3))});
    }
    trial.set(FakturaDrukujWartoscVAT, false);
    for (const int width : {32, 40, 42, 43, 80, 136}) {
        for (int height = 20; height <= 100; height += 3) {
            trial.set(IglowaSzerokoscZMarginesem, width);
            trial.set(IglowaWysokoscZMarginesem, height);
            trial.call("DRUKARKAIGLOWAFAKTURA", {1});
            int next = 1;
            int dueLines = 0;
            // The trial keeps the jobs of the earlier sizes too, so the pages of this size are in
            // the last one.
            for (const Strings& page : trial.textJobs().back().pages) {
                for (const std::string& utf8 : page) {
                    const Text line = asText(utf8);
                    ASSERT_LE(widthOf(line), width) << utf8;
                    // A name is recognised by the column border before it, so continuation lines
                    // are not counted. Comparing with a running number catches a lost, repeated or
                    // misplaced item, and next must finish at 31.
                    if (line.contains("|@")) {
                        EXPECT_TRUE(line.contains("|@" + STRZERO(next++, 2))) << utf8;
                    }
                    // Thirty items at 10.00 make 300.00 net, and 23% adds 69.00. The bool adds 0
                    // or 1, so the count proves that the amount is neither dropped nor repeated at
                    // a page break.
                    dueLines += line.contains("do zapłaty: 369,00 PLN");
                }
            }
            EXPECT_EQ(next, items + 1) << width << " x " << height;
            EXPECT_EQ(dueLines, 1) << width << " x " << height;
        }
    }
    expectHostAtRest(trial);
}

TEST(TextInvoicePrintout, CopiesDifferInTheirCaptionAlone) {
    const auto captions = [](const char* setting, int copies) {
        // The setting is pasted into the JSON as it is, so "1" arrives as a number and the quoted
        // "text" as a string. The fifteen items make the invoice run to two pages.
        TextInvoiceTrial trial("FA", {},
                               R"({"settings": {"DrukowanaFakturaOryginalKopia": )" + std::string(setting) + "}}");
        for (int i = 0; i < 15; ++i) trial.addLine("A", 1, 1);
        trial.call("DRUKARKAIGLOWAFAKTURA", {copies});
        Lines found;
        for (const std::string& line : trial.textLines()) {
            const Text text = asText(line).trimmed();
            if (text.startsWith("Strona") || text.contains("Oryginał") || text.contains("Kopia")) found.push_back(text);
        }
        return AJOIN(found, " ");
    };
    // Page numbers start again with every copy. Setting 1 names both captions on a single copy,
    // the string setting gives the original first and then the copy, 2 and 3 fix one caption, 4
    // prints none, and zero copies print nothing.
    EXPECT_EQ(captions("1", 1), "Strona 1 Oryginał/Kopia Strona 2 Oryginał/Kopia");
    EXPECT_EQ(captions(R"("text")", 2), "Strona 1 Oryginał Strona 2 Oryginał Strona 1 Kopia Strona 2 Kopia");
    EXPECT_EQ(captions("2", 2), "Strona 1 Oryginał Strona 2 Oryginał Strona 1 Oryginał Strona 2 Oryginał");
    EXPECT_EQ(captions("3", 1), "Strona 1 Kopia Strona 2 Kopia");
    EXPECT_EQ(captions("4", 1), "Strona 1 Strona 2");
    EXPECT_EQ(captions("1", 0), "");
}

TEST(TextInvoicePrintout, AttachmentsTakeTheirPlacesOnSheetsOfAnyHeight) {
    const Lines inOrder{"do zamówienia nr", "do zapłaty:", "wystawienia faktury", "poprzednie faktury", "dziękujemy"};
    for (int height = 30; height <= 120; height += 5) {
        Trial trial(demoJob("textinvoice/advance"), R"({"settings": {"lDrukujStopkeFakturyNaDole": true}})");
        trial.set(IglowaWysokoscZMarginesem, height);
        trial.run();
        // All lines of all pages go into one lower-case string, so the order of the parts can be
        // checked even where a page break falls between them.
        Text all;
        for (const std::string& line : trial.textLines()) all += asText(line).lower();
        std::size_t from = 0;
        for (const Text& part : inOrder) {
            // Each search starts where the previous part was found, so a part that is printed too
            // early is not found and fails the test.
            from = all.find(part, from);
            ASSERT_NE(from, Text::npos) << part << " at height " << height;
        }
    }
    EXPECT_FALSE(TextInvoiceTrial("FZ").content().oZamowienieNaFakturze) << "an advance without an order";
}

TEST(TextInvoicePrintout, AsksForWhatEachSampleInvoiceWasBookedAt) {
    Trial trial("{}",
                R"({"select": {"$area": "OBROTYD", "where": {"SYMBOL": ["FA", "KFA", "FZ", "FP", "RR", "WZ"]}}})");
    for (const Record& document : trial.area(table::OBROTYD).fromTop()) {
        // The call receives just the number of copies, while the expected amount comes from the
        // loop's record, so that record has to be the current one when the invoice is printed.
        trial.call("DRUKARKAIGLOWAFAKTURA", {1});
        // The amount is written with a decimal comma, and the closing blank keeps a longer number
        // from matching.
        const Text due = "do zapłaty: " + decimalText(document[WARTOSC_F], 2).replaced(".", ",") + " ";
        Strings lines;
        for (const Strings& page : trial.textJobs().back().pages) lines.insert(lines.end(), page.begin(), page.end());
        EXPECT_THAT(lines, Contains(testing::StartsWith(due.utf8()))) << document[FAKTURA];
    }
    // Without this a selection that finds no documents would pass, as the loop would check
    // nothing.
    EXPECT_GE(trial.textJobs().size(), 10U);
}

TEST(TextInvoicePrintout, ABatchHoldsTheJobItself) {
    TextInvoiceTrial trial;
    CharacterPrinter& printer = trial.host().characterPrinter;
    // The batch is opened here, outside the invoice calls, whose last argument tells them that a
    // job is already running. Nothing counts as a job until IGLOWAKONIEC closes it, and then both
    // invoices are there, each numbered from page 1.
    ASSERT_TRUE(printer.IGLOWASTART());
    for (int i = 0; i < 2; ++i) trial.call("DRUKARKAIGLOWAFAKTURA", {1, Value(), Value(), Value(), Value(), true});
    EXPECT_THAT(trial.textJobs(), IsEmpty());
    printer.IGLOWAKONIEC();
    EXPECT_THAT(trial.textLines(), Contains(HasSubstr("Strona 1")).Times(2));
}

TEST(TextInvoicePrintout, ARefusalIsSilentAndAnErrorLeavesNoJob) {
    // An output that is not ready ends the call quietly: no exception, no job and no refusal
    // message, and the host is left as it was found.
    TextInvoiceTrial refused("FA", {}, R"({"outputReady": false})");
    refused.call("DRUKARKAIGLOWAFAKTURA", {1});
    EXPECT_THAT(refused.textJobs(), IsEmpty());
    EXPECT_THAT(refused.refusals(), IsEmpty());
    expectHostAtRest(refused);

    TextInvoiceTrial failed;
    // A content that was created but never given to Stworz cannot be printed, and neither can a
    // value that is no object. Both raise an Error before any job comes into being.
    const Value unbuilt = failed.call("TRESCFAKTURY").object()->send("new", {});
    EXPECT_THROW(failed.call("DRUKARKAIGLOWADRUKUJ", {unbuilt, 1}), Error);
    EXPECT_THROW(failed.call("DRUKARKAIGLOWADRUKUJ", {"text", 1}), Error);
    EXPECT_THAT(failed.textJobs(), IsEmpty());
    expectHostAtRest(failed);
}

// Goes the way host code does: calling the class function by name returns the class object, and
// sending it "new" returns the instance.
Input newObject(Trial& trial, Name className, Value::Array arguments = {}) {
    return Input(trial.call(className), "class").call("new", std::move(arguments));
}

TEST(TextInvoiceClasses, TheHostBuildsChangesAndPrintsAContent) {
    TextInvoiceTrial trial;
    trial.addLine("Mąka", 2, 10);
    const Input content = newObject(trial, "TRESCFAKTURY");
    EXPECT_TRUE(content["aWystawca"].isNil());
    // An empty block reads as an array with a nil title, whereas an issuer's block that was never
    // filled is nil itself.
    EXPECT_EQ(content["aFirma"].value(), trial.value("[null]"));
    // The methods return the object they were called on, which is what makes chaining work. The
    // title goes in front even though the line was added first.
    EXPECT_EQ(content.call("WystawcaDodaj", {"Biuro"}).call("WystawcaTytul", {"Wystawca"}).value(), content.value());
    EXPECT_EQ(content["aWystawca"].value(), trial.value(R"(["Wystawca", "Biuro"])"));

    // The issuer's block was filled before Stworz and "Biuro" is still expected on paper, so
    // building the content must keep it.
    content.call("Stworz", {true}).call("InformacjeDodaj", {"Pilne"});
    content.object().assign("aPodpisy", trial.value(R"([["Lewy", ""], ["Prawy", ""]])"));
    EXPECT_TRUE(content["oNiezaplaconeFaktury"].isNil());
    // The key is that of the trial's own document, with its symbol padded by a blank.
    content.object().assign("oNiezaplaconeFaktury", newObject(trial, "DRUKFAKTURAZAP", {2026, "FA ", 3, 2}).value());
    content["oNiezaplaconeFaktury"].object().assign("cNiezaplaconeFaktury", "Zaległości");
    content["oTabela"].call("OpisDodaj", {"z młyna"});
    trial.call("DRUKARKAIGLOWADRUKUJ", {content.value(), 1});
    // The date is the trial's "today", not the document's 10 March, and 24,60 is 2 x 10.00 plus
    // 23%.
    for (const char* text :
         {"ORYGINAŁU z dnia 31-03-2026", "Pilne", "Biuro", "z młyna", "24,60 PLN", "Lewy", "Zaległości"}) {
        EXPECT_THAT(trial.textLines(), Contains(HasSubstr(text)));
    }
}

TEST(TextInvoiceClasses, TheHostWritesAndClearsTheIssuersBlock) {
    TextInvoiceTrial trial;
    trial.addLine("Mąka", 2, 10);
    const Input content = newObject(trial, "TRESCFAKTURY");
    content.call("Stworz", {true});
    // A block must read back exactly as written, with a title or with nil in its place. The second
    // one stays in the content and is the one printed.
    for (const char* block : {R"(["Wystawił", "Biuro Rachunkowe", "Kalisz"])", R"([null, "Biuro Rachunkowe"])"}) {
        content.object().assign("aWystawca", trial.value(block));
        EXPECT_EQ(content["aWystawca"].value(), trial.value(block));
    }
    trial.call("DRUKARKAIGLOWADRUKUJ", {content.value(), 1});
    EXPECT_THAT(trial.textLines(), Contains(HasSubstr("Biuro Rachunkowe")));

    content.object().assign("aWystawca", Value());
    EXPECT_TRUE(content["aWystawca"].isNil());
    EXPECT_THROW(content.object().assign("aWystawca", trial.value(R"([null, 7])")), Error) << "a line that is no text";
}

TEST(TextInvoiceClasses, TheHostFillsTheBlocksByName) {
    TextInvoiceTrial trial;
    const Input content = newObject(trial, "TRESCFAKTURY");
    content.call("Firma", {"Sprzedawca"})
        .call("Kontrahent", {"BUDREX", "Nabywca"})
        .call("KontrahentOdbiorca", {"BUDREX", "Odbiorca"})
        .call("Naglowek", {"Oryginał", "Kopia"});
    // Host arrays count from 1, so in a party's block the title is element 1, the name 2 and the
    // address 3.
    EXPECT_EQ(content["cNaglowek"].value(), trial.value(R"(["Oryginał", "Kopia"])"));
    EXPECT_EQ(content["aKontrahent"][1].text(), "Nabywca");
    EXPECT_EQ(content["aKontrahent"][2].text(), "Przedsiębiorstwo Budowlane BUDREX-PROSNA Spółka z o.o.");
    EXPECT_EQ(content["aKontrahent"][3].text(), "62-800 Kalisz, ul. Murarska 8");
    // The contractor has no recipient of its own.
    EXPECT_EQ(content["aKontrahentOdbiorca"].value(), trial.value(R"(["", ""])"));
    EXPECT_EQ(content["aFirma"][1].text(), "Sprzedawca");
    EXPECT_GT(content["aFirma"].size(), 2);

    const Input table = newObject(trial, "IGLOWATABELATRESC");
    table.call("UwagiDodaj", {1, "Uwaga", "Towar odebrano osobiście"});
    // The notes are entered before the table is assigned, so reading them through the content
    // shows that this very table took the place of the old one. The last check rules out a match
    // of two empty lists.
    content.object().assign("oTabela", table.value());
    EXPECT_EQ(content["oTabela"]["aUwagi"].value(), table["aUwagi"].value());
    EXPECT_FALSE(table["aUwagi"].isEmpty());
}

TEST(TextInvoiceClasses, TheHostFillsAndReadsATable) {
    Trial trial;
    const Input table = newObject(trial, "IGLOWATABELATRESC");
    table.object().assign("zVatem", true);
    // Adding a column returns its number, which is passed straight on to make "K" the key that
    // rows are grouped by.
    table.call("TabelaSegreguj", {table.call("NaglowekTabeliDodaj", {"K", -5}).value()});
    for (const char* title : {"N", "V", "B"}) table.call("NaglowekTabeliDodaj", {title, 200, true});
    // The second argument, -5, is stored as 1.
    EXPECT_EQ(table["aNaglowekTabeli"][1].value(), trial.value(R"(["K", 1, false, false, 0, -1])"));
    // Titles are matched with regard to case, and 0 means that there is no such column.
    EXPECT_EQ(table.call("NrKolumny", {"V"}).integer(), 3);
    EXPECT_EQ(table.call("NrKolumny", {"v"}).integer(), 0);

    // No row has to be started before the first write. Column 1 sets the row's key, 7, and the
    // amount in column 2 is then added to that key's group; column 5 lies beyond the four that
    // exist.
    table.call("TabelaDodaj", {1, 7}).call("TabelaDodaj", {2, "100", 100});
    EXPECT_THROW(table.call("TabelaDodaj", {5, "x"}), Error);
    const Date day(2026, 3, 10);
    // Key 7 is replaced by 22, hence the label of 23% on a group still keyed 7. In the ready sums
    // the total comes first in each list and the group second: the group's gross is 123, but its
    // VAT is blank, so the total stays at 100.
    table.call("PodliczSumy", {false, day, day, trial.value("[7, 22]"), trial.value("[true, false]"), 5});
    EXPECT_EQ(table["aSuma"][1].value(), trial.value(R"([[0, "Razem"], [7, "Stawka 23%"]])"));
    EXPECT_EQ(table["aSumaGotowa"].value(), trial.value(R"([["N", "V", "B"], [[100, 100], [0, ""], [100, 123]]])"));
    EXPECT_EQ(table.call("StworzUwagiNaPodstawieSum", {true, "", 1, 0})[1].text(), "razem: 100,00 PLN");

    // Writing back what was just read must change nothing, so the reading and writing forms of
    // these members have to agree.
    for (const char* member : {"aNaglowekTabeli", "aTabela", "aSuma", "aSumaGotowa", "aUwagi"}) {
        const Value before = table[member].value();
        table.object().assign(member, before);
        EXPECT_EQ(table[member].value(), before) << member;
    }
    // Sums that the host writes are the ones that the amount due is told from; none written, none worked out.
    table.object().assign("aSumaGotowa", trial.value(R"([["N", "V", "B"], [[50, 50], [0, ""], [50, 61.5]]])"));
    EXPECT_EQ(table.call("StworzUwagiNaPodstawieSum", {true, "", 1, 0})[1].text(), "razem: 50,00 PLN");
    // An empty array is kept as "no sums", so the amount due raises an Error instead of showing
    // zero.
    table.object().assign("aSumaGotowa", Value::arrayOf({}));
    EXPECT_EQ(table["aSumaGotowa"].value(), Value::arrayOf({}));
    EXPECT_THROW(table.call("StworzUwagiNaPodstawieSum", {true, "", 1, 0}), Error);

    // With its running totals gone, the table must refuse an amount for a summed column.
    table.object().assign("aSumy", Value::arrayOf({}));
    EXPECT_THROW(table.call("TabelaDodaj", {2, "1", 1}), Error);
}

}  // namespace
}  // namespace selvane::test
