/*
 * Tests two blocks attached to an invoice: the order that an advance invoice pays for, and the
 * list of the buyer's unpaid invoices. Each test adjusts the sample company's tables, builds a
 * block for one invoice, prepares it, and prints it on drawn pages or lays it out on text pages.
 * The helpers `print` and `layOut` do this for either block and set how much room the invoice
 * leaves. Other tests drive the blocks by name, as the host does, and read their fields after each
 * step.
 */
#include <gmock/gmock.h>

#include "invoice/attachments/order_block.h"
#include "invoice/attachments/unpaid_invoices.h"
#include "support/sweep.h"

namespace selvane::test {
namespace {

using namespace testing;
using DrawnPage = selvane::Page;

const DocumentKey advanceInvoice{2026, "FZ ", 3, 1};

/// The sample company's advance invoice, on an order without lines.
const char* const emptyOrder = R"json({"tables": {"ZAMOWT": []}})json";
const char* const withoutVat = R"({"company": {"vatPayer": false}})";

// The key of the sample order joins the given values, so each line added lands on the order that
// `advanceInvoice` pays for.
void addLine(Trial& trial, std::vector<Condition> values) {
    for (const Condition& part : byKey({2026, "ZO ", 3, 1})) values.push_back(part);
    trial.append(table::ZAMOWT, values);
}

// Another advance on the same order, invoiced in April. No OBROTYD record is made here, so the
// block finds no invoice number unless a test adds one.
void addAdvance(Trial& trial, int invoiceNumber, double amount) {
    std::vector<Condition> values = byKey({2026, "ZO ", 3, 1});
    values.insert(values.end(), {FZ_ROK.is(2026), FZ_SYMBOL.is("FZ"), FZ_MIESIAC.is(4), FZ_NUMER.is(invoiceNumber),
                                 DATA_ZAL.is({2026, 4, 1}), ZALICZKA.is(amount)});
    trial.append(table::ZALICZK, values);
}

/// Where the invoice leaves a block.
struct Room {
    // Heights fall as the page fills, so a smaller `y` means less room. `reserve` is the height
    // kept free at the foot, and `laterPagesY` is where the pages after the first begin.
    double y = 2900;
    double reserve = 0;
    double laterPagesY = 2900;
};

// Runs a block as the last part of an invoice. The part before it writes one word, sets the height
// and the reserve, and marks the page as used, so the block starts on a page with something on it.
// PrzygotujDoDruku comes before the first Drukuj; the flow then carries the block over to further
// pages, whose head sets only the height.
template <class Block>
void print(Trial& trial, Room room = {}) {
    trial.draw([&] {
        Block block(trial.host(), advanceInvoice);
        block.PrzygotujDoDruku();
        const auto above = [&](DrawnPage& page) {
            page.text({0, 2910, 500, 40}, "Faktura");
            page.y = room.y;
            page.reserve = room.reserve;
            page.markUsed();
            return Progress::Done;
        };
        DrawnPage page(trial.host());
        PageFlow(page, {.head = [&](DrawnPage& top) { top.y = room.laterPagesY; }}).print({above, [&](DrawnPage& on) {
                                                                                               return block.Drukuj(on,
                                                                                                                   {});
                                                                                           }});
    });
}

// The text counterpart of `print`: blank lines stand for the invoice above, so 60 of them leave 4
// of the 64 lines. DrukujIglowa returns false while something is left, and each false begins a new
// page.
template <class Block>
std::vector<textmode::Lines> layOut(Trial& trial, int linesUsed = 1) {
    Block block(trial.host(), advanceInvoice);
    block.PrzygotujDoDrukuIglowej();
    textmode::TextPages pages({.width = 96, .height = 64});
    pages.beginPage();
    pages.place(textmode::Lines(static_cast<std::size_t>(linesUsed)));
    while (!block.DrukujIglowa(pages)) pages.beginPage();
    return pages.pages();
}

/// Ruled lines as "a|b|c", without the padding; the rules and blank lines left out.
Strings cellsOf(const textmode::Lines& page) {
    // Trimming works on the ends of a cell, so blanks inside it stay, and a line without bars
    // comes out as one cell.
    Strings lines;
    for (const Text& line : page) {
        std::vector<Text> cells = line.split("|");
        for (Text& cell : cells) cell = cell.trimmed();
        if (!line.blank() && !line.contains("+-")) lines.push_back(AJOIN(cells, "|").utf8());
    }
    return lines;
}

TEST(OrderBlock, SumsEachRateOnceHighestCodeFirst) {
    Trial trial(emptyOrder, R"({"settings": {"ZamowDrukujRabat": true}, "variables": {"MagazynINDEX": true}})");
    addLine(trial, {INDEX.is("A1"), NAZWA.is("Śruba"), OPIS.is("M8"), JM.is("kg"), CENA.is(10), RABAT.is(10),
                    ILOSC.is(3), STAWKAVAT.is(7)});
    addLine(trial, {CENA.is(5), ILOSC.is(1), STAWKAVAT.is(-2)});
    // Three values of 0,02 make 0,06, whose 23% is 0,0138, so 0,01. Rounded line by line the tax
    // would be 0,00, so this rate shows that VAT is counted from the rate's sum.
    for (int i = 0; i < 3; ++i) addLine(trial, {CENA.is(0.02), ILOSC.is(1), STAWKAVAT.is(22)});
    print<DrukFakturaZam>(trial);

    EXPECT_THAT(trial.page().lines(),
                IsSupersetOf({"Data dokumentu: | 02-03-2026 | Termin realizacji: | 01-04-2026",
                              "1 | A1 / Śruba M8 | 3,000 | kg | 10,00 | 10,00% | 9,00 | 27,00 | 8%"}));
    // The rate codes run 22, 7, -2 whatever the order of the lines; code -2 prints as "np" with no
    // VAT figure.
    const Strings lines = trial.page().lines();
    EXPECT_THAT(Strings(lines.end() - 6, lines.end()),
                ElementsAre("PLN | Wartość netto | Wartość VAT | Wartość brutto", "stawka 23% | 0,06 | 0,01 | 0,07",
                            "stawka 8% | 27,00 | 2,16 | 29,16", "np | 5,00 | 5,00", "Razem | 32,06 | 2,17 | 34,23",
                            "Nie wpłacono wcześniej zaliczek"));
}

TEST(OrderBlock, StacksGrossOverNetInAGrossOrder) {
    Trial trial(emptyOrder,
                R"({"variables": {"DrukarkaDrukujPKWIUNaRachunku": true, "DrukarkaDrukujPKWIUczyEAN": 4}})");
    trial.update(table::ZAMOWD, {}, {CENA_BRT.is(true)});
    // The price is gross here: 123,00 holds 100,00 net at 23%, so two pieces make 246,00 gross
    // over 200,00 net.
    addLine(trial, {NAZWA.is("Drzwi"), SWW.is("16.23"), CENA.is(123), ILOSC.is(2), STAWKAVAT.is(22)});
    print<DrukFakturaZam>(trial);

    const Page page = trial.page();
    EXPECT_THAT(page.lines(), IsSupersetOf({"1 | Drzwi | 16.23 | 2,000 | 123,00 | 246,00 | 23%", "100,00 | 200,00"}));
    EXPECT_TRUE(page.has("PKWiU") && page.has("Kod"));
    // `amounts` gives whole hundredths, so 200'00 stands for 200,00.
    EXPECT_THAT(page.amounts("Razem"), ElementsAre(200'00, 46'00, 246'00));
}

/// The goods' own codes, for a line that has none of its own.
void addCodedLine(Trial& trial) {
    trial.append(table::TOWAR, {MAGAZYN.is("A"), INDEX.is("S8"), SWW.is("25.94"), EAN13.is("96385074")});
    addLine(trial, {MAGAZYN.is("A"), INDEX.is("S8"), NAZWA.is("Śruba"), JM.is("kg"), CENA.is(10), ILOSC.is(3),
                    STAWKAVAT.is(7)});
}

TEST(OrderBlock, TitlesAndFillsTheCodeColumnAsTheUserChose) {
    const struct {
        int code;
        const char* title;  ///< none: no code column
        const char* cell;
    } cases[]{{1, "PKWiU", "25.94"},  {2, "Kod", "96385074"},   {3, "PKOB", "25.94"},
              {5, "Symbol", "25.94"}, {6, "CN/PKWiU", "25.94"}, {7, nullptr, nullptr}};
    // A fresh trial for each code keeps the lines and settings of one case out of the next.
    for (const auto& [code, title, cell] : cases) {
        Trial trial(emptyOrder);
        trial.set(DrukarkaDrukujPKWIUNaRachunku, true);
        trial.set(DrukarkaDrukujPKWIUczyEAN, code);
        addCodedLine(trial);
        print<DrukFakturaZam>(trial);

        const Page page = trial.page();
        if (title == nullptr) {
            EXPECT_THAT(page.lines(), Contains(StartsWith("1 | Śruba | 3,000 | kg |"))) << code;
            for (const char* any : {"PKWiU", "Kod", "PKOB", "Symbol", "CN/PKWiU"}) EXPECT_FALSE(page.has(any)) << code;
            // The checks below need a title and a cell; both are null when the column is left out.
            continue;
        }
        EXPECT_TRUE(page.has(title)) << code;
        EXPECT_THAT(page.lines(), Contains(StartsWith("1 | Śruba | " + std::string(cell) + " | 3,000 | kg |"))) << code;
    }
}

TEST(OrderBlock, DoesNotRoundTheDiscountedPriceOfASellerWithoutVat) {
    Trial trial(emptyOrder, withoutVat);
    // 0,15 less 3% is 0,1455, and a thousand of them make 145,50. Rounded to 0,15 first, they
    // would make 150,00.
    addLine(trial, {NAZWA.is("Gwóźdź"), CENA.is(0.15), RABAT.is(3), ILOSC.is(1000)});
    print<DrukFakturaZam>(trial);
    EXPECT_THAT(trial.page().amounts("Gwóźdź"), ElementsAre(15, 145'50));
    EXPECT_THAT(trial.page().amounts("Razem"), ElementsAre(145'50));
}

TEST(OrderBlock, PrintsEveryLineOnce) {
    for (const char* seller : {"{}", withoutVat}) {
        expectEveryRowOnce(
            {.job = emptyOrder,
             .overrides = seller,
             .addRow =
                 [](Trial& trial, const SweepRow& row) {
                     // With a quantity of 1 the value of the line is the row's amount, which the
                     // sweep can then look for.
                     addLine(trial, {NAZWA.is(row.text), CENA.is(row.amount), ILOSC.is(1), STAWKAVAT.is(22)});
                 },
             .totalLabel = "Razem",
             .longText = 190,
             .run = [](Trial& trial, const auto& /*rows*/) { print<DrukFakturaZam>(trial); }});
    }
}

TEST(OrderBlock, WithoutLinesWaitsForItsTitleAndTotalsZero) {
    // The title needs 100 + 3 × 45; the sums of a seller without VAT would fit.
    Trial trial(emptyOrder, withoutVat);
    // 235 is exactly the height needed and still too little: the title has to have more than that.
    // The sums would need 100 + 2 × 45 = 190.
    print<DrukFakturaZam>(trial, {.y = 235});
    EXPECT_THAT(trial.page(1).texts(), ElementsAre("Faktura"));
    EXPECT_TRUE(trial.page(2).has("Do zamówienia nr: 1/03/2026"));
    EXPECT_THAT(trial.page(2).amounts("Razem"), ElementsAre(0));

    // Four lines are left on the first text page, too few for the title, so the page holds nothing
    // but blanks.
    const auto pages = layOut<DrukFakturaZam>(trial, 60);
    EXPECT_THAT(cellsOf(pages.at(0)), IsEmpty());
    EXPECT_EQ(cellsOf(pages.at(1)).at(0), "Do zamówienia nr: 1/03/2026");
}

TEST(OrderBlock, StartsItsSumsOnlyWithRoomForEveryRateRow) {
    // Title and dates take 67,5 + 45 + 20. The sums of an order without lines then need, above 100 and the form,
    // 45 for each of their rows (only the total) and two more from a VAT payer, two in all from a seller without VAT.
    const struct {
        const char* seller;
        double y;
        // The exact limit still goes to the next page. For a VAT payer 1367,5 - 132,5 = 1235
        // equals 1000 + 100 + 3 × 45; for a seller without VAT 1322,5 - 132,5 = 1190 equals 1000 +
        // 100 + 2 × 45. Half a unit more, and the sums stay on the first page.
        int sumsPage;
    } cases[] = {{"{}", 1367.5, 2}, {"{}", 1368, 1}, {withoutVat, 1322.5, 2}, {withoutVat, 1323, 1}};
    for (const auto& [seller, y, sumsPage] : cases) {
        Trial trial(emptyOrder, seller);
        print<DrukFakturaZam>(trial, {.y = y, .reserve = 1000});
        EXPECT_TRUE(trial.page(1).has("Do zamówienia nr: 1/03/2026")) << y;
        EXPECT_TRUE(trial.page(sumsPage).has("Razem")) << y;
        EXPECT_FALSE(trial.page(3 - sumsPage).has("Razem")) << y;
    }
}

TEST(OrderBlock, GetsThroughUnderAHeaderThatLeavesNoRoom) {
    Trial trial;
    addAdvance(trial, 1, 100);
    // Both the first page and the later ones begin at 200, below the 235 that the title needs, so
    // waiting for a better page would not end. The block must print all the same.
    print<DrukFakturaZam>(trial, {.y = 200, .laterPagesY = 200});
    EXPECT_THAT(trial.texts(), IsSupersetOf({"Do zamówienia nr: 1/03/2026", "stawka 8%",
                                             "Wcześniej wpłacono zaliczki:", "z dnia 01-04-2026 w wysokości 100,00"}));
}

TEST(OrderBlock, ListsTheOtherAdvancesAboveTheTransferForm) {
    Trial trial(R"({"settings": {"lFZDrukujSzczegolyZamowienia": false}})");
    // Only the first of the four advances has its invoice on record, so it prints that invoice's
    // number and date, 3 April. The others fall back on the date of their payment.
    trial.append(table::OBROTYD, {ROK.is(2026), SYMBOL.is("FZ"), MIESIAC.is(4), NUMER.is(1), FAKTURA.is("Z/1"),
                                  DATA_FAKT.is({2026, 4, 3})});
    for (int number = 1; number <= 4; ++number) addAdvance(trial, number, 1000 * number);
    // The lines end at 1292.5, 1247.5 and 1202.5; the next would pass 1000 + 230 - 45.
    print<DrukFakturaZam>(trial, {.y = 1400, .reserve = 1000});

    EXPECT_THAT(trial.page(1).texts(),
                ElementsAre("Faktura", "Do zamówienia nr: 1/03/2026", "Wcześniej wpłacono zaliczki:",
                            "Z/1 z dnia 03-04-2026 w wysokości 1 000,00", "z dnia 01-04-2026 w wysokości 2 000,00"));
    // The rest of the list goes on without repeating the title or the heading.
    EXPECT_THAT(trial.page(2).texts(), ElementsAre(EndsWith("3 000,00"), EndsWith("4 000,00")));

    // With this variable true the text of the earlier advances is empty although four are there. A
    // new block is built because the text is already set once the constructor is done.
    trial.host().put(NDIOWWZ.name, NDIOWWZ.owner, true);
    EXPECT_EQ(DrukFakturaZam(trial.host(), advanceInvoice).cWczesniejszeFakturyZaliczkowe, "");
}

TEST(OrderBlock, IsAnErrorWithoutItsPaymentOrItsOrder) {
    // ZAMOWT is not among these: an order without lines is a valid one, as `emptyOrder` shows.
    for (const char* job : {R"({"tables": {"ZALICZK": []}})", R"({"tables": {"ZAMOWD": []}})"}) {
        Trial trial(job);
        EXPECT_TRUE(DrukFakturaZam(trial.host(), advanceInvoice).lBlad) << job;
    }
    // An order that cannot be queried is not one that is not there: the block, left out, hid the failure.
    for (const char* table : {"ZALICZK", "ZAMOWD", "ZAMOWT"}) {
        Trial trial(std::string(R"({"failingQueries": [")") + table + "\"]}");
        EXPECT_THAT([&] { DrukFakturaZam(trial.host(), advanceInvoice); },
                    ThrowsMessage<Error>(HasSubstr(std::string(table) + " cannot be queried")));
    }
}

TEST(OrderBlock, OnTextPagesGroupsItsSumsByRateAlone) {
    Trial trial(emptyOrder, R"({"variables": {"MagazynDrukujIlosc": true, "NaFADrukujCeny": true}})");
    // The columns after the unit are the gross price, 9,00 × 1,08 = 9,72, then the net price and
    // the net value.
    addLine(trial, {NAZWA.is("Śruba"), JM.is("kg"), CENA.is(10), RABAT.is(10), ILOSC.is(3), STAWKAVAT.is(7)});
    addLine(trial, {NAZWA.is("Nit"), JM.is("kg"), CENA.is(100), ILOSC.is(2), STAWKAVAT.is(22)});

    const Strings lines = cellsOf(layOut<DrukFakturaZam>(trial).at(0));
    EXPECT_THAT(lines,
                IsSupersetOf({"Data dokumentu:              02-03-2026", "Termin realizacji:           01-04-2026",
                              "|1|Śruba|3,000|kg|9,72|9,00|27,00|8%|"}));
    // The row under the lines adds up the quantities, 3 + 2, and the net values, 27 + 200.
    EXPECT_THAT(lines, Contains(AllOf(HasSubstr("|5,000|"), HasSubstr("|227,00|"))));
    // Unlike on paper, the total stands above the rates and the sums are net alone.
    EXPECT_THAT(Strings(lines.end() - 5, lines.end()), ElementsAre("||netto|", "|Razem|227,00|", "|Stawka 8%|27,00|",
                                                                   "|23%|200,00|", "Nie wpłacono wcześniej zaliczek"));
}

TEST(OrderBlock, OnTextPagesShowsTheDiscountAndTheChosenCode) {
    const struct {
        const char* seller;
        int code;
        const char* head;
        const char* row;  ///< the discount keeps its figure whole, taking the room from the name
    } cases[]{
        {"{}", 3, "|L.p|Nazwa towaru / usługi|PKOB|Ilość|J.m.|Cena|Rabat|Cena|Wartość|VA|",
         "|1|Śruba|73.18|3,000|kg|10,00|10,00%|9,00|27,00|8%|"},
        {withoutVat, 6, "|L.|Nazwa towaru / usługi|CN|Ilość|J.m.|Cena|Rabat|Cena po|Wartość|",
         "|1|Śruba|73.18|3,000|kg|10,00|10,00%|9,00|27,00|"},
        {"{}", 2, "|L.p|Nazwa towaru / usługi|Kod|Ilość|J.m.|Cena|Rabat|Cena|Wartość|VA|",
         "|1|Śruba|96385074|3,000|kg|10,00|10,00%|9,00|27,00|8%|"},
        {"{}", 5, "|L.p|Nazwa towaru / usługi|Symbol|Ilość|J.m.|Cena|Rabat|Cena|Wartość|VA|",
         "|1|Śruba|73.18|3,000|kg|10,00|10,00%|9,00|27,00|8%|"},
    };
    for (const auto& [seller, code, head, row] : cases) {
        Trial trial(emptyOrder, seller);
        trial.set(ZamowDrukujRabat, true);
        trial.set(DrukarkaDrukujPKWIUNaRachunku, true);
        trial.set(DrukarkaDrukujPKWIUczyEAN, code);
        // The goods record carries just the EAN and the order line just the SWW, so the row shows
        // which of the two the chosen code reads. The titles are cut to the width of their column,
        // hence "VA" and "CN".
        trial.append(table::TOWAR, {MAGAZYN.is("A"), INDEX.is("S8"), EAN13.is("96385074")});
        addLine(trial, {MAGAZYN.is("A"), INDEX.is("S8"), NAZWA.is("Śruba"), SWW.is("73.18"), JM.is("kg"), CENA.is(10),
                        RABAT.is(10), ILOSC.is(3), STAWKAVAT.is(7)});

        const Strings lines = cellsOf(layOut<DrukFakturaZam>(trial).at(0));
        EXPECT_THAT(lines, IsSupersetOf(Strings{head, row})) << code;
    }
}

TEST(OrderBlock, AnswersTheHostByName) {
    Trial trial;
    const Input block = Input(trial.call("DRUKFAKTURAZAM"), "block").call("new", {2026, "FZ ", 3, 1});
    // Each row holds the rate code, net, VAT and gross in hundredths: 204,00 at 8% gives 16,32 and
    // 220,32. The row with a nil code is the total.
    EXPECT_EQ(block["aSumy"].value(), trial.value("[[7, 20400, 1632, 22032], [null, 20400, 1632, 22032]]"));
    EXPECT_EQ(block["aDane"][1]["nWartoscB"].number(), 22032);
    EXPECT_THROW(block.call("Drukuj", {2900, 100, 40, 45}), Error);

    // `send` lets the method change its arguments: the text goes into the pages given first, and
    // the flag comes back false. Places in the pages count from 1.
    Value onText[] = {trial.value("[[]]"), true};
    EXPECT_TRUE(block["PrzygotujDoDrukuIglowej"].object().send("DrukujIglowa", onText).isTrue());
    EXPECT_EQ(Input(onText[0], {})[1][1].text().trimmed(), "Do zamówienia nr: 1/03/2026");
    EXPECT_EQ(onText[1], Value(false));

    trial.draw([&] {
        // At 235 there is no room for the title, so Drukuj returns false and has to be called
        // again. The same block then prints from 2900 without being prepared anew and leaves the
        // height it reached in the first argument.
        Value onPaper[] = {235, 100, 40, 45};
        EXPECT_FALSE(block["PrzygotujDoDruku"].object().send("Drukuj", onPaper).isTrue());
        onPaper[0] = 2900;
        EXPECT_TRUE(block.object().send("Drukuj", onPaper).isTrue());
        EXPECT_NEAR(onPaper[0].number(), trial.host()[DrukarkaPY] - 600, 200);
    });
}

TEST(OrderBlock, WithoutItsDetailsTellsTheHostThatItsLinesArePassed) {
    Trial trial(R"({"settings": {"lFZDrukujSzczegolyZamowienia": false}})");
    const Input block = Input(trial.call("DRUKFAKTURAZAM"), "block").call("new", {2026, "FZ ", 3, 1});
    ASSERT_EQ(block["aDane"].size(), 1);
    trial.draw([&] {
        Value onPaper[] = {2900, 100, 40, 45};
        EXPECT_TRUE(block["PrzygotujDoDruku"].object().send("Drukuj", onPaper).isTrue());
    });
    // Neither lines nor sums are printed under this setting, yet the state reads as if they were:
    // the row number stands one past the single row of `aDane`, and the sums count as done.
    EXPECT_EQ(block["nWiersz"].number(), 2);
    EXPECT_TRUE(block["lSumyWydrukowane"].isTrue());
}

TEST(OrderBlock, InitAgainReadsAnotherInvoiceAndStartsAfresh) {
    Trial trial;
    const Input block = Input(trial.call("DRUKFAKTURAZAM"), "block").call("new", {2026, "FZ ", 3, 9});
    ASSERT_TRUE(block["lBlad"].isTrue()) << "no advance payment of that invoice";

    // Init returns the block itself, and success clears the error left by the constructor.
    EXPECT_EQ(block.call("Init", {2026, "FZ ", 3, 1}).value(), block.value());
    EXPECT_FALSE(block["lBlad"].isTrue());
    EXPECT_EQ(block["nNumer"].number(), 1);
    EXPECT_EQ(block["cNumerZamowienia"].text(), "1/03/2026");
    EXPECT_EQ(block["aSumy"].value(), trial.value("[[7, 20400, 1632, 22032], [null, 20400, 1632, 22032]]"));

    trial.draw([&] {
        Value onPaper[] = {2900, 100, 40, 45};
        EXPECT_TRUE(block["PrzygotujDoDruku"].object().send("Drukuj", onPaper).isTrue());
    });
    ASSERT_TRUE(block["lSumyWydrukowane"].isTrue());
    // The block has just been printed to its end. Reading the same invoice again must take the row
    // number back to 1 and replace the rows, not add to them.
    block.call("Init", {2026, "FZ ", 3, 1});
    EXPECT_EQ(block["nWiersz"].number(), 1);
    EXPECT_EQ(block["aDane"].size(), 1);

    // A failed Init leaves nothing of the invoice read before: no rows, and nil for the sums.
    block.call("Init", {2026, "FZ ", 3, 9});
    EXPECT_TRUE(block["lBlad"].isTrue());
    EXPECT_EQ(block["aDane"].size(), 0);
    EXPECT_TRUE(block["aSumy"].isNil());
}

// An invoice of the buyer OSIEDLE with its dates in March 2026; what is left to pay is `value`
// less `paid`.
void addInvoice(Trial& trial, const Text& number, int day, int dueDay, double value, double paid = 0) {
    trial.append(table::OBROTYD,
                 {SYMBOL.is("FA"), NAZWA_SKR.is("OSIEDLE"), FAKTURA.is(number), DATA_FAKT.is({2026, 3, day}),
                  TERMIN.is({2026, 3, dueDay}), WARTOSC_F.is(value), WARTOSC_Z.is(paid)});
}

TEST(UnpaidInvoices, AreListedByDateEachNumberOnceEvenUnderADocumentWithoutOne) {
    Trial trial;
    // The printed invoice loses its own number first, and the list must come out all the same.
    trial.update(table::OBROTYD, byKey(advanceInvoice), {FAKTURA.is("")});
    addInvoice(trial, "B", 9, 30, 1000, 400);
    addInvoice(trial, "A", 2, 31, 50);
    // The second "A" is later and is left out, from the total too: 50 + (1000 - 400) = 650. "B"
    // was added first but is dated later, so it comes second. The terms of 30 and 31 March lie on
    // either side of being overdue.
    addInvoice(trial, "A", 3, 10, 7);
    EXPECT_THAT(
        DrukFakturaZap::buduj(trial.host(), advanceInvoice).split("#"),
        ElementsAre("Niezapłacone faktury:", "   A z dnia 02-03-2026 w wysokości 50,00, termin płatności 31-03-2026",
                    "   B z dnia 09-03-2026 w wysokości 1 000,00, pozostało 600,00, termin płatności 30-03-2026 "
                    "(przeterminowana)",
                    "Łącznie pozostało do zapłaty: 650,00"));
}

TEST(UnpaidInvoices, SayThatAllIsPaidOrNothingAtAll) {
    EXPECT_EQ(DrukFakturaZap::buduj(Trial().host(), advanceInvoice), "Wszystkie poprzednie faktury zapłacone");
    Trial byName;
    EXPECT_EQ(Input(byName.call("DRUKFAKTURAZAP"), "class").call("buduj", {2026, "FZ ", 3, 1}).text(),
              "Wszystkie poprzednie faktury zapłacone");
    // The empty text differs from the sentence that all is paid: for such a buyer the block has
    // nothing to say.
    EXPECT_EQ(DrukFakturaZap::buduj(Trial().host(), {2026, "WZ ", 3, 1}), "") << "a one-off buyer";
    // Built, it said nothing, as if the invoice had no buyer to remind.
    Trial unread(R"({"failingQueries": ["OBROTYD"]})");
    EXPECT_THAT([&] { DrukFakturaZap::buduj(unread.host(), advanceInvoice); },
                ThrowsMessage<Error>(HasSubstr("OBROTYD cannot be queried")));
}

TEST(UnpaidInvoices, InitAgainListsAnotherInvoicesBuyer) {
    Trial trial;
    const Input block = Input(trial.call("DRUKFAKTURAZAP"), "block").call("new", {2026, "WZ ", 3, 1});
    ASSERT_EQ(block["cNiezaplaconeFaktury"].text(), "") << "a one-off buyer";
    EXPECT_EQ(
        block.call("Init", {advanceInvoice.year, advanceInvoice.symbol, advanceInvoice.month, advanceInvoice.number})
            .value(),
        block.value());
    EXPECT_EQ(block["cNiezaplaconeFaktury"].text(), "Wszystkie poprzednie faktury zapłacone");
    // The new text has not been printed yet, so the flag must be down for Drukuj to print it.
    EXPECT_FALSE(block["lNiezaplaconeFakturyWydrukowane"].isTrue());
}

TEST(UnpaidInvoices, WaitForTheNextPageWhenNotEvenTheirFirstLineFits) {
    // The list has three lines: the heading, the invoice and the total. One unit of height decides
    // whether the heading stays on the first page, where "Faktura" is the one other text; the
    // remaining lines follow on the second.
    for (const auto& [y, linesOnFirstPage] : {std::pair{1224.0, 0U}, {1225.0, 1U}}) {
        Trial trial;
        addInvoice(trial, "A", 2, 31, 50);
        print<DrukFakturaZap>(trial, {.y = y, .reserve = 1000});
        EXPECT_THAT(trial.page(1).texts(), SizeIs(1 + linesOnFirstPage));
        EXPECT_THAT(trial.page(2).texts(), SizeIs(3 - linesOnFirstPage));

        const auto pages = layOut<DrukFakturaZap>(trial, 60);
        EXPECT_THAT(cellsOf(pages.at(1)), SizeIs(3)) << "on text pages the list stays whole";
    }
}

}  // namespace
}  // namespace selvane::test
