/*
 * Checks the printout of a single entered document by its sections: contractor, book or rental
 * entry, VAT register, dates, remarks, notes and signature. The sample purchase is printed with
 * some of its window's fields overridden, each under a number as its key. The helpers join that
 * JSON as text, so the pieces passed in must be valid JSON. After the run a page is asked for the
 * text after a caption, the items of a line or the box of a text. Heights are exact differences,
 * with y growing upwards, and the last tests lengthen the notes until blocks move to further
 * pages.
 */
#include <gmock/gmock.h>

#include "support/checks.h"

namespace selvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The sample purchase, with some of its window's fields replaced: `{"9": {"PobierzDana": ""}}`.
std::string changedFields(const std::string& fields, const std::string& more = "") {
    // The fields replace members of the first argument. `more` holds members that stand beside
    // args, such as variables or company, and comes without outer braces.
    return R"({"args": {"1": )" + fields + "}" + (more.empty() ? "" : ", " + more) + "}";
}

/// The first page.
Page printed(const std::string& fields, const std::string& more = "") {
    // The page is returned by value, since the trial that printed it ends with this function.
    Trial trial(demoJob("accountingdocuments/entered_document"), changedFields(fields, more));
    trial.run();
    return trial.page(1);
}

/// Of a rental or lump-sum account, and a company that pays no VAT, so that the entry takes the document's amount.
std::string recordAccount(const std::string& rentalKind, int bookCode) {
    // The rental kind is spliced in as it stands, so the text null can be passed for an account
    // that is no rental.
    return R"({"3": {"nNajemTyp": )" + rentalKind + R"(, "nKsiega": )" + std::to_string(bookCode) +
           R"(, "opis": "Najem placu"}})";
}

/// The sample with notes of that many numbered lines: "Linia notatki 1" and on.
Trial withNotes(int lines) {
    std::string notes;
    // The backslashes are doubled so that the text keeps the escapes, and the JSON reader turns
    // them into CR and LF. Raw line breaks are not allowed inside a JSON string. The last line
    // ends in a break too.
    for (int line = 1; line <= lines; ++line) notes += "Linia notatki " + std::to_string(line) + "\\r\\n";
    return Trial(demoJob("accountingdocuments/entered_document"),
                 changedFields(R"({"17": {"PobierzDana": ")" + notes + R"("}})"));
}

TEST(EnteredDocument, PrintsTheSampleOnOnePage) {
    Trial trial(demoJob("accountingdocuments/entered_document"));
    trial.run();
    ASSERT_EQ(trial.pages().size(), 1U);
    const Page page = trial.page(1);
    EXPECT_EQ(page.after("Kolumna PKPiR"), "10");
    EXPECT_EQ(page.after("Kwota"), "12 250,00");
    // The VAT of a rate without deduction is shown but not added up.
    EXPECT_THAT(page.line("23% samochody"), ElementsAre("23% samochody", "450,00", "103,50"));
    EXPECT_THAT(page.line("Razem"), ElementsAre("Razem", "12 250,00", "2 714,00"));
    // The gross still holds the VAT that was not added up: 12 250,00 + 2 714,00 + 103,50 = 15
    // 067,50.
    EXPECT_THAT(page.line("Brutto"), ElementsAre("Brutto", "15 067,50"));
    EXPECT_FALSE(page.has("8%")) << "a rate without amounts is left out";
    EXPECT_EQ(page.after("Miesiąc zaliczenia do ewidencji zakupów"), "Marzec");
    EXPECT_FALSE(page.has("% odliczenia VAT"));
    EXPECT_EQ(page.after("Zaliczenie nieodliczonego VAT do KUP"), "Tak");
    // The signature line lies 180 below where the last date line left y, and its name stands on it.
    EXPECT_EQ(page.box("Anna Jaworska").bottom, page.box("Zaliczenie nieodliczonego VAT do KUP").bottom - 130);
    expectHostAtRest(trial);
}

TEST(EnteredDocument, GivesTheContractorsTaxNumberWithoutPrefixUnlessTheTransactionIsPlain) {
    EXPECT_TRUE(printed("{}").has("NIP: 827-903-35-58"));
    // Transaction type 1 is the plain one: the number keeps its PL and has no dashes, while the
    // sample prints it with dashes and without the prefix.
    const Page plain = printed(R"({"34": {"pobierzTypTransakcji": 1, "PobierzZawartosc": "Zakup krajowy"}})");
    EXPECT_TRUE(plain.has("NIP: PL 8279033558"));
}

TEST(EnteredDocument, LeavesOutAContractorThatIsNotKnown) {
    // An empty short name and one that belongs to no contractor are treated alike.
    for (const char* shortName : {"", "NIEZNANY"}) {
        SCOPED_TRACE(shortName);
        const Page page = printed(R"({"4": {"PobierzDana": ")" + std::string(shortName) + R"("}})");
        EXPECT_FALSE(page.has("Kontrahent"));
        // The book section starts 20 below the date line, so the missing contractor block leaves
        // no empty room behind.
        EXPECT_EQ(page.box("Podatkowa Księga Przychodów i Rozchodów").top, page.box("z dnia").bottom - 20);
    }
    const Page known = printed("{}");
    // The block starts 20 below the date line, its title standing on the block's first line.
    EXPECT_EQ(known.box("Kontrahent").bottom, known.box("z dnia").bottom - 20 - 55);
}

TEST(EnteredDocument, ListsTheBookColumnsWhenTwoHoldAmounts) {
    // Column 2 gets an amount beside the one that the sample has already. With two of them the
    // line for a single column gives way to a list of descriptions and amounts.
    Trial trial(demoJob("accountingdocuments/entered_document"), R"({"args": {"3": {"pozycjaKolumnyPKPiR": {
        "2": {"Drukuj": true, "pobierzDana": 250, "Opis": "Koszty uboczne zakupu"}}}}})");
    trial.run();
    const Page page = trial.page(1);
    EXPECT_FALSE(page.has("Kolumna PKPiR"));
    EXPECT_THAT(page.line("Zakup towarów handlowych i materiałów"),
                ElementsAre("Zakup towarów handlowych i materiałów", "12 250,00"));
    EXPECT_THAT(page.line("Koszty uboczne zakupu"), ElementsAre("Koszty uboczne zakupu", "250,00"));
    EXPECT_THAT(page.line("Razem wydatki"), ElementsAre("Razem wydatki", "0,00")) << "a sum column is listed";
    EXPECT_FALSE(page.has("Wynagrodzenia")) << "a column that is not shown";
}

TEST(EnteredDocument, NumbersTheBookColumnByTheMonthOfTheEvent) {
    // Layout 1 holds from the start and layout 3 from 1 March 2026, so the same code 14 is column
    // 14 for an event in February and column 13 for one in March.
    const std::string layouts = R"("company": {"bookLayout": [{"layout": 1}, {"from": "2026-03-01", "layout": 3}]},
                                   "variables": {"RokKsiegowy": 2026})";
    const auto column = [&](const char* eventDate) {
        return printed(R"({"3": {"nKsiega": 14}, "7": {"PobierzDana": ")" + std::string(eventDate) + R"("}})", layouts)
            .after("Kolumna PKPiR");
    };
    EXPECT_EQ(column("2026-02-27"), "14");
    EXPECT_EQ(column("2026-03-02"), "13");
}

TEST(EnteredDocument, PrintsTheDeductibleShareOfCostsOnly) {
    const auto share = [](int bookCode, int percent) {
        const Page page = printed(R"({"3": {"nKsiega": )" + std::to_string(bookCode) + R"(}, "37": {"PobierzDana": )" +
                                  std::to_string(percent) + "}}");
        // An empty result means that the line is missing, as after() is asked only when the
        // caption is there.
        return page.has("zaliczenie do KUP") ? page.after("zaliczenie do KUP") : "";
    };
    EXPECT_EQ(share(10, 75), "75,00 %");
    // A share of 100 is not printed. Codes 7 and 8 do not count as costs, so their 75 is left out
    // as well.
    EXPECT_EQ(share(10, 100), "");
    EXPECT_EQ(share(7, 75), "");
    EXPECT_EQ(share(8, 75), "");
}

TEST(EnteredDocument, ShowsARentalEntryWhateverTheBookSays) {
    const struct {
        const char* kind;
        const char* operation;
    } cases[] = {{"1", "Przychód"}, {"2", "Koszt"}, {"3", ""}};
    // Kind 3 is still printed as a rental, but with no name for the operation.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Code 10 and the lump-sum variable are both set, and the rental section has to be printed
        // in spite of them.
        const Page page = printed(recordAccount(c.kind, 10), R"("variables": {"Ryczalt": true})");
        EXPECT_TRUE(page.has("Najem, podnajem, dzierżawa"));
        EXPECT_FALSE(page.has("Podatkowa Księga Przychodów i Rozchodów"));
        EXPECT_TRUE(page.has("operacji"));
        // A VAT payer with a register books the net amount of the VAT lines.
        const Strings values = page.line("Najem placu");
        EXPECT_EQ(values.back(), "12 250,00");
        // An empty cell gives no item, so the line has four values without an operation and five
        // with one. Index 3 holds the operation only in the longer line; in the shorter one it is
        // the amount.
        EXPECT_EQ(values.size(), std::string(c.operation).empty() ? 4U : 5U);
        if (values.size() == 5) {
            EXPECT_EQ(values[3], c.operation);
        }
    }
}

TEST(EnteredDocument, ShowsALumpSumEntryWithItsRate) {
    const std::string withoutVat = R"("variables": {"Ryczalt": true}, "company": {"vatPayer": false})";
    // With null as the rental kind the lump-sum book is used. Code 5 has no rate and prints NPR,
    // while code 17 below prints 8,5%.
    const Page npr = printed(recordAccount("null", 5), withoutVat);
    EXPECT_TRUE(npr.has("Ewidencja Przychodów"));
    EXPECT_TRUE(npr.has("Data zdarzenia") && npr.has("wpisu"));
    // The amount is the document's whole 15 067,50, where the rental test, whose company pays VAT,
    // has the net 12 250,00.
    EXPECT_THAT(npr.line("Najem placu"),
                ElementsAre("16-03-2026", "Najem placu", "Zakup cementu i zaprawy na magazyn", "NPR", "15 067,50"));
    EXPECT_THAT(printed(recordAccount("null", 17), withoutVat).line("Najem placu"), Contains("8,5%"));
}

TEST(EnteredDocument, PrintsNoBookSectionForAnAccountWithoutBook) {
    // Neither a rental kind nor a book code is given, so both kinds of book section are left out.
    const Page page = printed(recordAccount("null", 0));
    EXPECT_FALSE(page.has("Podatkowa Księga Przychodów i Rozchodów"));
    EXPECT_FALSE(page.has("Ewidencja Przychodów"));
    // Under the contractor block only the gaps of 20 and 30, and then the remarks' 50.
    EXPECT_EQ(page.box("Uwagi:").top, page.box("BDO: 000927316").bottom - 20 - 30 - 50);
}

TEST(EnteredDocument, PrintsOnlyTheGrossLineOutsideTheVatRegister) {
    // Three ways to stay outside the register: the company pays no VAT, or the text of field 10
    // says that the document is not subject to it or that no account is chosen. Only the first
    // changes the caption from Brutto to Razem.
    const struct {
        const char* why;
        std::string fields;
        std::string more;
        const char* grossCaption;
    } cases[] = {
        {"no VAT payer", "{}", R"("company": {"vatPayer": false})", "Razem"},
        {"not subject", R"({"10": {"PobierzZawartosc": "<Nie podlega VAT>"}})", "", "Brutto"},
        {"no account", R"({"10": {"PobierzZawartosc": "<Wybierz odpowiednie konto księgowe>"}})", "", "Brutto"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Page page = printed(c.fields, c.more);
        EXPECT_FALSE(page.has("Dokument rejestru VAT"));
        EXPECT_FALSE(page.has("Data wpływu"));
        // The line is looked up by its amount, because the caption differs between the cases.
        EXPECT_THAT(page.line("15 067,50"), ElementsAre(c.grossCaption, "15 067,50"));
    }
}

TEST(EnteredDocument, ShowsNeitherRatesNorDatesWithoutARegisterNumber) {
    // The register number is 0 while the register's text stays as in the sample. The name, the
    // transaction and the marking are still printed, but no rates or dates.
    const Page page = printed(R"({"10": {"PobierzDana": 0}, "50": {"PobierzDana": "MK"}})");
    EXPECT_TRUE(page.has("Rejestr Zakupy towarów handlowych"));
    EXPECT_TRUE(page.has("Transakcja Zakup krajowy"));
    EXPECT_TRUE(page.has("Oznaczenie dowodu nabycia - MK"));
    EXPECT_FALSE(page.has("Netto"));
    EXPECT_FALSE(page.has("Data wpływu"));
}

TEST(EnteredDocument, JoinsTheMarkingsOfTheEvidence) {
    // Both markings are trimmed and joined by a comma, which is left out when either is empty.
    // Register 1 words the line for a sale and register 2 for a purchase. Two empty markings give
    // no line at all.
    const struct {
        const char* first;
        const char* second;
        int vatRegister;
        const char* line;
    } cases[] = {
        {"", "", 2, ""},
        {"", "MK", 2, "Oznaczenie dowodu nabycia - MK"},
        {"WEW", "", 2, "Oznaczenie dowodu nabycia - WEW"},
        {" WEW ", " MK ", 1, "Oznaczenie dowodu sprzedaży - WEW, MK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Page page =
            printed(R"({"10": {"PobierzDana": )" + std::to_string(c.vatRegister) + R"(}, "50": {"PobierzDana": ")" +
                    c.first + R"("}, "51": {"PobierzZawartosc": ")" + c.second + R"("}})");
        // contains looks for a part of a text, so it would find the line in either wording.
        EXPECT_EQ(page.contains("Oznaczenie dowodu"), *c.line != '\0');
        if (*c.line != '\0') {
            EXPECT_TRUE(page.has(c.line));
        }
    }
}

TEST(EnteredDocument, DatesASaleAndLeavesAMonthWithoutNameEmpty) {
    // Builds a sale in register 1 with an empty date of receipt; only the month changes between
    // the calls.
    const auto dates = [](int month) {
        return R"({"10": {"PobierzDana": 1, "PobierzZawartosc": "Sprzedaż"}, "26": {
            "pobierzDateSprzedazy": "2026-03-14", "pobierzDateObowiazkuPodatkowego": "2026-03-16",
            "pobierzDateOtrzymania": {"$date": ""}, "pobierzMiesiacDostawy": )" +
               std::to_string(month) + "}}";
    };
    const Page page = printed(dates(3));
    EXPECT_EQ(page.after("Data sprzedaży"), "14-03-2026");
    EXPECT_EQ(page.after("Data obowiązku podatkowego"), "16-03-2026");
    EXPECT_EQ(page.after("Miesiąc zaliczenia do ewidencji sprzedaży"), "Marzec");
    EXPECT_FALSE(page.has("Data wpływu"));
    EXPECT_FALSE(page.has("Zaliczenie nieodliczonego VAT do KUP")) << "a line of purchases";

    // The two numbers just outside 1 to 12. The caption is still printed, but nothing stands after
    // it.
    for (const int month : {0, 13}) {
        const Page outside = printed(dates(month));
        EXPECT_THAT(outside.line("Miesiąc zaliczenia do ewidencji sprzedaży"),
                    ElementsAre("Miesiąc zaliczenia do ewidencji sprzedaży"));
    }
}

TEST(EnteredDocument, PrintsThePurchaseLinesAsTheBookAndDeductionAsk) {
    // The deduction is spliced in as a number. The flag beside it says not to count the VAT as a
    // cost, so true prints Nie, where the sample prints Tak.
    const auto page = [](const std::string& deduction, const std::string& more = "") {
        return printed(R"({"26": {"oOdliczenieVAT": {"PobierzDana": )" + deduction +
                           R"(}, "oNieZaliczajDoKup": {"PobierzDana": true}}})",
                       more);
    };
    const Page half = page("50");
    EXPECT_EQ(half.after("% odliczenia VAT"), "50,00 %");
    EXPECT_EQ(half.after("Zaliczenie nieodliczonego VAT do KUP"), "Nie");
    // Under the lump sum the line about costs is gone, although the flag is set as before.
    EXPECT_FALSE(page("100", R"("variables": {"Ryczalt": true})").has("Zaliczenie nieodliczonego VAT do KUP"));
}

TEST(EnteredDocument, PrintsRemarksOnOneLineAndNotesWhole) {
    const std::string remarks(400, 'u');
    // In the raw string the escapes reach the JSON reader unchanged and become two line breaks,
    // which together lower the text by 110, or 55 each.
    const Page page = printed(R"({"9": {"PobierzDana": ")" + remarks + R"("},
        "17": {"PobierzDana": "Pierwsza\r\nDruga\r\nTrzecia"},
        "18": {"getData": "tak", "PobierzDana": "Prace nad nową zaprawą"}})");
    // The remarks are a single item of 400 characters, so the whole text finds their box.
    EXPECT_EQ(page.box(remarks).top, page.box("Uwagi:").bottom);
    EXPECT_EQ(page.box("Notatki:").top, page.box(remarks).bottom) << "remarks do not lower y";
    // A CR takes back the text height of 45, while the empty piece before the LF takes a step of 50.
    EXPECT_EQ(page.box("Trzecia").bottom, page.box("Pierwsza").bottom - 110);
    EXPECT_EQ(page.box("Opis kosztów działalności badawczo-rozwojowej:").top, page.box("Trzecia").bottom - 50);
    EXPECT_TRUE(page.has("Prace nad nową zaprawą"));
    // getData decides by itself: when it is empty, the description is not printed even though its
    // text is given.
    EXPECT_FALSE(printed(R"({"18": {"getData": "", "PobierzDana": "Prace"}})").has("Prace"));
}

TEST(EnteredDocument, MarksACorrectionAndNamesTheRateOfAForeignCurrency) {
    const Page page = printed(R"({"28": {"PobierzDana": true}, "13": {"PobierzDana": "EUR"},
        "15": {"PobierzDana": 4.2675, "pobierzTabele": "046/A/NBP/2026", "pobierzDateTabeli": "2026-03-09"}})");
    EXPECT_THAT(page.line("Dokument korygujący"), ElementsAre("Dokument korygujący", "Tak"));
    // The rate is printed with a point and its four decimals, unlike the amounts, which have a
    // comma.
    EXPECT_TRUE(page.has("Zastosowano kurs 1 EUR = 4.2675 PLN (Tabela 046/A/NBP/2026 z dnia 09-03-2026)"));
    EXPECT_FALSE(printed("{}").contains("Zastosowano kurs"));
}

TEST(EnteredDocument, MovesABlockThatWouldLeaveTheFieldToANewPage) {
    // Twenty lines of notes still fit on the first page, but the VAT register block below them
    // does not. It has to move as a whole, and the dates and the signature follow it.
    Trial trial = withNotes(20);
    trial.run();
    ASSERT_EQ(trial.pages().size(), 2U);
    for (const Page& page : trial.pages()) {
        // The print field ends at 0, so an item with a lower bottom would have left it.
        for (const TextItem& item : page.items()) EXPECT_GE(item.field.bottom, 0) << item.text;
    }
    const Page first = trial.page(1);
    const Page second = trial.page(2);
    EXPECT_TRUE(first.has("Linia notatki 1") && first.has("Linia notatki 20"));
    EXPECT_FALSE(first.has("Dokument rejestru VAT"));
    EXPECT_TRUE(second.has("Strona 2/2")) << "the company header heads the page";
    for (const char* text :
         {"Dokument rejestru VAT", "Razem", "Brutto", "Data wpływu", "Podpis osoby sporządzającej dokument"}) {
        EXPECT_TRUE(second.has(text)) << text;
    }
    expectSoundPages(trial);
}

TEST(EnteredDocument, GoesOnWithNotesLongerThanAPage) {
    // Seventy lines are more than a page holds, so the notes are split between pages instead of
    // being moved as one block.
    Trial trial = withNotes(70);
    trial.run();
    ASSERT_EQ(trial.pages().size(), 3U);
    const auto count = [&](const std::string& text) {
        int found = 0;
        for (const Page& page : trial.pages()) found += page.count(text);
        return found;
    };
    // The caption is not repeated on the page where the notes go on.
    EXPECT_EQ(count("Notatki:"), 1);
    for (int line = 1; line <= 70; ++line) {
        EXPECT_EQ(count("Linia notatki " + std::to_string(line)), 1) << line;
    }
    // The notes do not fit under the book section, so they start on a page of their own.
    EXPECT_FALSE(trial.page(1).contains("Linia notatki"));
    EXPECT_TRUE(trial.page(2).has("Notatki:") && trial.page(2).has("Linia notatki 1"));
    // As in a block that fits: 50 down to the first line, which hangs 50 below that, for a caption 55 high.
    EXPECT_EQ(trial.page(2).box("Linia notatki 1").bottom, trial.page(2).box("Notatki:").bottom - 45);
    // The end of the notes and the signature share the last page, so the sections after the notes
    // go on below them.
    EXPECT_TRUE(trial.page(3).has("Linia notatki 70") && trial.page(3).has("Strona 3/3"));
    EXPECT_TRUE(trial.page(3).has("Podpis osoby sporządzającej dokument"));
    for (const Page& page : trial.pages()) {
        for (const TextItem& item : page.items()) EXPECT_GE(item.field.bottom, 0) << item.text;
    }
    expectSoundPages(trial);
}

}  // namespace
}  // namespace selvane::test
