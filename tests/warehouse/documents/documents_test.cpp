/*
 * Prints warehouse documents from a header and lines set up in a trial, and checks the amounts,
 * texts and positions on the page. The header and the lines have to be in place before printing.
 * The amounts are chosen so that rounding at another step, or taking a net price for a gross one,
 * would change a printed figure. The last tests go through the dispatcher, which picks the
 * printout by the document's symbol, and through calls that must fail.
 */
#include "fixture.h"

namespace selvane::test {
namespace {

using namespace testing;

TEST(Receipt, TakesVatOutOfEachRatesGrossSum) {
    DocumentTrial trial(receipt);
    trial.header({CENA_BRT.is(true), OPIS.is("Na paletach")});
    trial.line("Nawóz", 1, 54, 7);
    // The discounted price is rounded before it is multiplied: 9.99 less 15% is 8.4915, so 8,49,
    // and three make 25,47. The VAT within that sum is 25.47 * 23 / 123 = 4,76, which leaves 20,71
    // net. Rate 22 is printed as 23% and rate 7 as 8%, while 19 stays as it is.
    trial.line("Klej", 3, 9.99, 22, {RABAT.is(15)});
    trial.line("Obca stawka", 1, 119, 19);
    const Page page = trial.print();

    EXPECT_THAT(page.line("Klej"), ElementsAre("2", "Klej", "3,000", "8,49", "23%", "25,47"));
    EXPECT_THAT(page.amounts("stawka 23%"), ElementsAre(20'71, 4'76, 25'47));
    EXPECT_THAT(page.amounts("stawka 19%"), ElementsAre(100'00, 19'00, 119'00));
    EXPECT_GT(page.box("stawka 23%").top, page.box("stawka 8%").top);
    EXPECT_TRUE(page.has("razem: 198,47"));
    EXPECT_EQ(page.box("Na paletach").top, page.box("Wartość netto").top);
}

TEST(Receipt, ACorrectionSumsEachTableAndPutsANoteUnderIt) {
    DocumentTrial trial(receiptCorrection);
    trial.header({OPIS.is("Pierwsza||Druga"), Field<Text>{"POWOD_KOR"}.is("Zła stawka")});
    // A changed name with no change of quantity or price is not a correction to print, so neither
    // name may appear in either table.
    trial.line("Nowa nazwa", 0, 7, 22, was(1, 7, 22, {NAZWA_RZ.is("Stara nazwa")}));
    // The quantity is the change, not the new state: 10 less 2 leaves 8, worth 80,00. The rate
    // changes as well, from 23% to 8%, so the VAT goes from 23,00 to 6,40, a difference of -16,60,
    // and the gross from 123,00 to 86,40.
    trial.line("Nawóz", -2, 10, 7, was(10, 10));
    const Page page = trial.print();

    EXPECT_FALSE(page.contains("nazwa"));
    EXPECT_THAT(page.amounts("Razem", 1), ElementsAre(100'00));
    EXPECT_THAT(page.amounts("Razem", 2), ElementsAre(80'00));
    EXPECT_THAT(page.amounts("Razem", 3), ElementsAre(-20'00, -16'60, -36'60));
    EXPECT_EQ(page.box("Pierwsza").top, page.box("Razem", 1).bottom);
    EXPECT_EQ(page.box("Druga").top, page.box("Razem", 2).bottom);
    EXPECT_EQ(page.box("Zła stawka").top, page.box("Powód korekty:").bottom);
}

TEST(Receipt, ACorrectionWithoutLinesStillHasBothTablesWithTheirNotes) {
    // Lines that cannot be queried are no lines: such a receipt is refused (tests/common/document_query_test.cpp).
    DocumentTrial trial(receiptCorrection);
    trial.header({OPIS.is("Pierwsza||Druga")});
    const Page page = trial.print();
    EXPECT_THAT(page.texts(), IsSupersetOf({"Było:", "Pierwsza", "Winno być:", "Druga"}));
    // With no rows between them, the note overlaps the box of its caption by 5, and the second
    // caption overlaps the first note by as much.
    EXPECT_EQ(page.box("Pierwsza").top, page.box("Było:").bottom - 5);
    EXPECT_EQ(page.box("Winno być:").top, page.box("Pierwsza").bottom + 5);
    EXPECT_EQ(page.box("Druga").top, page.box("Winno być:").bottom - 5);
}

TEST(Receipt, ANonPayerGetsOneSumAndSignsOnTheLeft) {
    DocumentTrial trial(receipt, withoutVat);
    trial.set(lPZDrukujWartoscWZlotowkach, true);
    trial.header({WALUTA.is("EUR"), KURS.is(4.25)});
    trial.line("Deska", 2, 10);
    const Page page = trial.print();

    EXPECT_FALSE(page.has("VAT"));
    // Two at 10,00 make 20,00 EUR, which at 4.25 is 85,00 PLN. The setting adds the value in złoty
    // to the sum and to the amount in words.
    EXPECT_EQ(page.after("Razem", 2), "20,00 (85,00 PLN)");
    EXPECT_TRUE(page.has("słownie: dwadzieścia 00/100 EUR (osiemdziesiąt pięć 00/100 PLN)"));
    EXPECT_TRUE(page.has("Zastosowano kurs 1 EUR = 4.2500 PLN"));
    EXPECT_EQ(page.box("do wystawienia dokumentu").left, 0);
}

TEST(InternalDocument, IgnoresDiscountsAndKeepsItsTotalNet) {
    for (const bool vatPayer : {true, false}) {
        DocumentTrial trial(internalIssue, vatPayer ? "{}" : withoutVat);
        trial.set(lRWPWDrukujBrutto, true);
        trial.header({CENA_BRT.is(true)});
        trial.line("Farba", 3, 9.99, 22, {RABAT.is(50)});
        const Page page = trial.print();

        using Amounts = std::vector<Grosze>;
        // The entered 9,99 is taken as net although the header marks prices as gross, and the 50%
        // discount has no effect. The gross value comes from the net value, 29.97 * 1.23 = 36,86;
        // three times the rounded gross price of 12,29 would give 36,87.
        EXPECT_EQ(page.amounts("Farba"), vatPayer ? Amounts({9'99, 12'29, 29'97, 36'86}) : Amounts({9'99, 29'97}));
        EXPECT_TRUE(page.has("razem: 29,97"));
    }
}

TEST(InternalDocument, PutsItsNotesTotalAndSignaturesUnderTheTable) {
    DocumentTrial trial(internalIssue);
    trial.header({OPIS.is("Malowanie biura.\r\nDo zwrotu: 2 wiadra.")});
    trial.line("Farba", 2, 98.5);
    const Page page = trial.print();

    EXPECT_EQ(page.box("Malowanie biura.").top, page.box("Razem").bottom - 5);
    const double total = page.box("razem: 197,00").bottom;
    // The second line of the description belongs to the block under the table, and the total
    // stands below it. The amount in words, the signatures and their rules are all measured from
    // the total, so they move along with it.
    EXPECT_EQ(total, page.box("Do zwrotu: 2 wiadra.").bottom - 95);
    EXPECT_EQ(page.box("słownie: sto dziewięćdziesiąt siedem 00/100 PLN").bottom, total - 50);
    const Rect issuer = page.box("do wystawienia dokumentu");
    const Rect receiver = page.box("do przyjęcia dokumentu");
    EXPECT_EQ(std::pair(issuer.left, issuer.bottom), std::pair(1075.0, total - 350));
    EXPECT_EQ(std::pair(receiver.left, receiver.bottom), std::pair(0.0, total - 350));
    EXPECT_TRUE(page.hasRule({1275, total - 250}, {1900, total - 250}));
    EXPECT_TRUE(page.hasRule({200, total - 250}, {825, total - 250}));
}

TEST(Production, NumbersProductsAndTheirMaterialsApart) {
    DocumentTrial trial(production);
    const std::pair<const char*, double> lines[] = {{"A", -1}, {"B", 2}, {"C", -1}, {"D", 0}, {"E", 1}, {"F", -3}};
    for (const auto& [name, quantity] : lines) trial.line(name, quantity, 10.004);
    const Page page = trial.print();

    Strings numbers;
    for (const auto& [name, quantity] : lines) numbers.push_back(page.line(name).front());
    // Products, with a quantity above zero, are numbered through: B is 1 and E is 2. Materials
    // start again at 1 after each product, so C and D are 1 and 2 and F is 1. A quantity of 0
    // counts as a material, and a material ahead of the first product gets 0.
    EXPECT_THAT(numbers, ElementsAre("0", "1", "1", "2", "2", "1"));
    EXPECT_EQ(page.box("A").bottom - page.box("B").top, 45);
    EXPECT_EQ(page.box("B").bottom - page.box("C").top, 10);
    // The quantities add up to -2, and -2 * 10.004 = -20.008 rounds to -20,01. Rounding each line
    // first would give -20,00.
    EXPECT_TRUE(page.has("słownie: minus dwadzieścia 01/100 PLN"));
}

TEST(Production, RulesNoColumnsThroughAMaterialsNote) {
    DocumentTrial trial(production);
    trial.line("Piasek", -1, 10, 22, {OPIS.is("Z hałdy")});
    trial.line("Cement", -1, 10);
    const Page page = trial.print();
    // The height checked lies within the note's row. Only the outer edges and the rule after the
    // number column may cross it, as other rules would cut through the text.
    EXPECT_THAT(page.columnRules(page.box("Z hałdy").bottom + 20), ElementsAre(0, 75, 2100));
}

TEST(Order, RoundsVatLineByLineAndTakesTheAdvancesOff) {
    DocumentTrial trial(order, R"({"settings": {"ZamowDrukujRabat": true, "ZamowDrukujNettoIBrutto": true}})");
    trial.header({WALUTA.is("EUR")});
    trial.line("Deska", 20, 100, 22, {RABAT.is(10)});
    // Each 0.02 bears less than half a grosz of VAT, so its gross stays 0,02 and the order totals
    // 2 214,06. VAT on the summed net of 1 800,06 would give 2 214,07.
    for (int added = 0; added < 3; ++added) trial.line("Wkręt", 1, 0.02);
    // The two advances add up to 2264,06, which is 50,00 more than the order. The overpayment is
    // printed as a negative amount and is not cut off at zero.
    for (const double advance : {1000.0, 1264.06}) trial.append(table::ZALICZK, ofDocument({ZALICZKA.is(advance)}));
    const Page page = trial.print();

    EXPECT_THAT(page.line("Deska"), ElementsAre("1", "Deska", "100,00", "123,00", "10,00%", "90,00", "110,70", "20,000",
                                                "1 800,00", "2 214,00", "23%"));
    EXPECT_THAT(page.texts(), IsSupersetOf({"Wszystkie kwoty podane w EUR", "razem: 2 214,06",
                                            "wpłacono zaliczki: 2264,06 EUR", "pozostało do zapłaty: -50,00 EUR"}));
}

TEST(Order, NamesItsPartiesByItsSymbolAndItsLanguage) {
    Trial customers(demoJob("warehousedocuments/order"));
    customers.run();
    EXPECT_THAT(customers.texts(), IsSupersetOf({"Nabywca", "Odbiorca", "Nr zamówienia kontrahenta:"}));

    Trial suppliers(demoJob("warehousedocuments/order_in_english"));
    suppliers.run();
    EXPECT_THAT(suppliers.texts(), AllOf(Contains("Supplier"), Contains("Page 1/1"), Not(Contains("Nazwa"))));

    // A null stands for no language chosen, after which no print dialog may come up.
    DocumentTrial cancelled(order, R"({"languages": [null]})");
    cancelled.run();
    EXPECT_THAT(cancelled.printerLog().dialogs, IsEmpty());
}

TEST(OrderAndOffer, RoundTheDiscountedPriceEachToItsOwnDecimals) {
    // The discounted price is 8.4915. The order keeps four decimals, so 100 pieces make 849,15;
    // the offer rounds to 8,49 first and gets 849,00.
    for (const auto& [printout, value] : {std::pair{order, 849'15}, {offer, 849'00}}) {
        DocumentTrial trial(printout, R"({"variables": {"MagazynIMPP": 4, "MagazynIMPP_Wydruk": 2}})");
        trial.line("Klej", 100, 9.99, 22, {RABAT.is(15)});
        EXPECT_THAT(trial.print().amounts("Razem"), ElementsAre(value));
    }
}

TEST(OrderAndOffer, ShowTheEnteredSideOrASingleOneWithoutVat) {
    DocumentTrial gross(offer);
    gross.header({CENA_BRT.is(true)});
    gross.line("Klej", 1, 123);
    const Page page = gross.print();
    EXPECT_TRUE(page.contains("Cena brutto"));
    EXPECT_FALSE(page.contains("netto"));
    EXPECT_FALSE(page.has("Termin realizacji:"));

    DocumentTrial nonPayer(order, withoutVat);
    nonPayer.line("Klej", 2, 123);
    EXPECT_THAT(nonPayer.print().line("Klej"), ElementsAre("1", "Klej", "123,00", "2,000", "246,00"));
    EXPECT_THAT(nonPayer.texts(), IsSupersetOf({"Cena", "Wartość", "VAT", "Termin realizacji:", "razem: 246,00"}));
}

TEST(OrderAndOffer, WithoutLinesAreOnlyTheirClosingBlock) {
    EXPECT_THAT(DocumentTrial(offer).print().texts(), ElementsAre("Anna Jaworska", "(sporządził)"));

    // Lines that cannot be read are no lines: the order is refused, as one whose header cannot be read is.
    DocumentTrial unread(order, R"({"failingQueries": ["ZAMOWT"]})");
    // The order does have a line, so the refusal comes from the failed query and not from an empty
    // order.
    unread.fillerLines(1);
    unread.run();
    EXPECT_THAT(unread.refusals(), ElementsAre(HasSubstr("ZAMOWT cannot be queried; document ")));
    EXPECT_THAT(unread.pages(), IsEmpty());
}

TEST(Dispatcher, ChoosesThePrintoutByTheSymbol) {
    const std::pair<const char*, const char*> titles[] = {
        {"PR", "Produkcja PR"},
        {" PZ", "Przyjęcie"},
        {"RR", "Przyjęcie"},
        {"KPZ", "Korekta przyjęcia"},
        {"KRR", "Korekta przyjęcia"},
        {"WZ", "Wydanie WZ"},
        {"WZ+", "Wydanie WZ"},
        {"KWZ", "Korekta WZ"},
        {"BO", "Bilans Otwarcia"},
        {"RW", "Rozchód Wewnętrzny"},
        {"PW", "Przychód Wewnętrzny"},
        {"MM-", "Przesunięcie do innego magazynu"},
        {"MM+", "Przesunięcie z innego magazynu"},
    };
    // A space ahead of the symbol does not matter, and WZ+ prints as WZ does. Corrections are told
    // by the leading K.
    for (const auto& [symbol, title] : titles) {
        DocumentTrial trial(production);
        trial.append(table::OBROTYD, ofDocument({}, symbol));
        trial.call("DRUKUJMDOKUMENTKONKRETNY", {2026, symbol, 3, 1});
        EXPECT_THAT(trial.texts(), Contains(title));
        expectHostAtRest(trial);
    }
}

TEST(Dispatcher, IsSilentAboutAnythingElse) {
    DocumentTrial trial(production);
    for (const char* symbol : {"FA", "pz"}) trial.append(table::OBROTYD, ofDocument({}, symbol));
    // The comparison heeds case: pz is not taken for PZ. An unknown symbol leads to neither a
    // dialog nor a refusal.
    for (const char* symbol : {"FA ", "pz ", "WZ "}) trial.call("DRUKUJMDOKUMENTKONKRETNY", {2026, symbol, 3, 1});
    EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
    EXPECT_THAT(trial.refusals(), IsEmpty());
    expectHostAtRest(trial);
}

TEST(Documents, BadArgumentsAndDataLeaveTheHostAtRest) {
    DocumentTrial trial(order, R"({"variables": {"MagazynIMPP": "dwa"}})");
    trial.fillerLines(1);
    // The setting holds a text where a number is needed, and the error has to name it. The same
    // trial is then used for the next call, so the host must already be at rest here.
    EXPECT_THAT([&] { trial.run(); }, ThrowsMessage<Error>(HasSubstr("MagazynIMPP")));
    expectHostAtRest(trial);
    EXPECT_THAT([&] { trial.call("DRUKUJMWZ"); }, ThrowsMessage<Error>(HasSubstr("argument 1")));
    EXPECT_THAT([] { Trial().call("DRUKUJMPR"); }, ThrowsMessage<Error>(HasSubstr("no work area")));
}

}  // namespace
}  // namespace selvane::test
