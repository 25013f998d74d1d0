/*
 * Checks the text-mode printing of tables and sums by comparing whole lines of characters. The
 * table tests fill one content object through add(), and print() sends it through a printer page
 * by page until the printer reports that it is done. The sums tests settle a single amount first,
 * then either take the finished blocks by index or let a printer place them on pages of a chosen
 * height. Settings and column changes have to come before the call that prints.
 */
#include "invoice/text/table/table_printer.h"

#include <gmock/gmock.h>

#include "support/checks.h"

namespace selvane::test {
namespace {

using namespace textmode;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;

Strings inUtf8(const Lines& lines) {
    Strings all;
    for (const Text& line : lines) all.push_back(line.utf8());
    return all;
}

TEST(TextTableWidths, FillTheLine) {
    // A negative number stands for a hidden column of that width.
    const auto widths = [](int line, std::initializer_list<double> declared) {
        std::vector<Column> columns;
        for (const double width : declared) columns.push_back({.width = std::abs(width), .hidden = width < 0});
        return characterWidths(columns, line);
    };
    // Three columns need four rules, which leaves 36 of 40 characters. The shares 3.6, 21.6 and
    // 10.8 are cut to 3, 21 and 10, and the 2 left over go to the widest column.
    EXPECT_THAT(widths(40, {100, 600, 300}), ElementsAre(3, 23, 10));
    // A hidden column gets 0 and needs no rule: 33 less three rules is 30, shared 7 to 3.
    EXPECT_THAT(widths(33, {700, -900, 300}), ElementsAre(21, 0, 9));
    EXPECT_THAT(widths(14, {100, 100}), ElementsAre(6, 5));
    // The narrow columns are raised from 0 to 1. That makes 1 + 1 + 9, one more than the 10 at
    // hand, and the widest column gives it back.
    EXPECT_THAT(widths(14, {1, 1, 1000}), ElementsAre(1, 1, 8));
    EXPECT_THAT(widths(11, {1, 1, 1, 100, 100}), ElementsAre(1, 1, 1, 1, 1));
    // A visible column keeps one character even if the table then outgrows its line: three columns
    // and four rules make 7.
    EXPECT_THAT(widths(5, {100, 600, 300}), ElementsAre(1, 1, 1));
    EXPECT_THAT(widths(40, {-100}), ElementsAre(0));
}

/// On a line of 33 the columns are 2, 14, 6 and 6 wide.
class TextTable : public testing::Test {
protected:
    // Five rules leave 28 characters for declared widths of 280 in all. 2.1, 13.7, 6.1 and 6.1 are
    // cut to 2, 13, 6 and 6, and the one left over makes the name column 14.
    TextTable() {
        trial.set(IglowaSzerokoscZMarginesem, 33);
        content.NaglowekTabeliDodaj({.title = "Lp", .width = 21, .align = Align::Right});
        content.NaglowekTabeliDodaj({.title = "Nazwa", .width = 137});
        content.NaglowekTabeliDodaj(
            {.title = "Ilość", .width = 61, .summed = true, .align = Align::Right, .decimals = 0});
        content.NaglowekTabeliDodaj(
            {.title = "Suma", .width = 61, .summed = true, .align = Align::Right, .decimals = 2});
    }

    // Adds a row with quantity 1. The row has to be begun before its cells are filled: its number
    // is the count of rows in the table at hand, with the new one included.
    void add(const Text& name, double value, const Text& description = "") {
        content.TabelaNastepnyWiersz();
        content.TabelaDodaj({1}, static_cast<int>(content.rows(content.nTabela).size()));
        content.TabelaDodaj({2}, name);
        content.TabelaDodaj({3}, "1", 1);
        // Given as the text to show and as the number to add up.
        content.TabelaDodaj({4}, trial.host().ZLOTY(value), value);
        content.OpisDodaj(description);
    }

    // Returns the lines of each page. One printer serves all pages of a call, because it has to
    // know where it stopped, but each call makes a new one, so a test can print the same content
    // at several heights. The limit of 50 pages ends the loop if the printer never reports that it
    // is done.
    std::vector<Strings> print(int height, bool continuous = false) {
        TextPages pages({.width = 33, .height = height, .continuous = continuous});
        IglowaTabelaDruk printer(trial.host(), content);
        do pages.beginPage();
        while (!printer.DrukujTabele(pages) && pages.pages().size() < 50);
        std::vector<Strings> all;
        for (const Lines& page : pages.pages()) all.push_back(inUtf8(page));
        return all;
    }

    Trial trial;
    IglowaTabelaTresc content{2};
};

TEST_F(TextTable, RulesRowsDescriptionsSumsAndRemarks) {
    add("Żółć gęślą jaźń", 10.5, "Łódź, paleta");
    add("Śruba", 2);
    content.UwagiDodaj(1, {"Uwaga", "Pilne"});
    // The first name has 15 characters for a column of 14 and wraps at a space. A description runs
    // across the three columns after the number: 14 + 6 + 6 and the two rules between them make
    // 28.
    EXPECT_THAT(print(60), ElementsAre(ElementsAre("+--+--------------+------+------+",  //
                                                   "|Lp|    Nazwa     |Ilość | Suma |",  //
                                                   "+--+--------------+------+------+",  //
                                                   "| 1|Żółć gęślą    |     1| 10,50|",  //
                                                   "|  |jaźń          |      |      |",  //
                                                   "|  |Łódź, paleta                |",  //
                                                   "| 2|Śruba         |     1|  2,00|",  //
                                                   "+--+--------------+------+------+",  //
                                                   "   |    Razem     |     2| 12,50|",  //
                                                   "   +--------------+------+------+",  //
                                                   "Uwaga:                           ",  //
                                                   "Pilne                            ")));
}

TEST_F(TextTable, OneSummedColumnGivesNoSumsAndNoneAnEmptyBox) {
    trial.set(DrukarkaLiniePionowe, false);
    content.aNaglowekTabeli[2].summed = false;
    add("A", 1);
    EXPECT_THAT(print(60)[0], ElementsAre(testing::_, testing::_, testing::_, "  1 A                   1   1,00 ",
                                          "+--+--------------+------+------+"));
    content.aNaglowekTabeli[3].summed = false;
    const Strings lines = print(60)[0];
    // Skips the three header lines and the row.
    EXPECT_THAT(Strings(lines.begin() + 4, lines.end()),
                ElementsAre("+--+--------------+------+------+", "   +---------------------       "));
}

TEST_F(TextTable, TheLabelKeepsToTheRoomLeftOfTheSums) {
    // The columns become 2, 4, 6 and 16 wide. The label has five letters, too many for the name
    // column, so it takes the number column as well: 2 + 1 + 4 characters.
    content.aNaglowekTabeli[1].width = 41;
    content.aNaglowekTabeli[3].width = 157;
    add("A", 1);
    EXPECT_THAT(print(60)[0], Contains("| Razem |     1|            1,00|"));
}

TEST_F(TextTable, AFigureTooWideForItsColumnTakesRoomFromTheProse) {
    // With three decimals the sum reads 240,000 like its cell, 7 characters for a column of 6. The
    // amount needs 8, so the name column shrinks to 14 - 1 - 2 = 11.
    content.aNaglowekTabeli[2].decimals = 3;
    content.TabelaNastepnyWiersz();
    content.TabelaDodaj({1}, 1);
    content.TabelaDodaj({2}, "Deska");
    content.TabelaDodaj({3}, "240,000", 240);
    content.TabelaDodaj({4}, "1 234,50", 1234.5);
    EXPECT_THAT(print(60), ElementsAre(ElementsAre("+--+-----------+-------+--------+",  //
                                                   "|Lp|   Nazwa   | Ilość |  Suma  |",  //
                                                   "+--+-----------+-------+--------+",  //
                                                   "| 1|Deska      |240,000|1 234,50|",  //
                                                   "+--+-----------+-------+--------+",  //
                                                   "   |   Razem   |240,000|1 234,50|",  //
                                                   "   +-----------+-------+--------+")));
}

TEST_F(TextTable, RowsFillThePageButTheEndLeavesALineAndTotalsAllPages) {
    for (int i = 0; i < 7; ++i) add("A", 1.5);
    // Three header lines, the rows, and three lines of the end.
    EXPECT_THAT(print(14), ElementsAre(SizeIs(13)));
    // The end would fill the last line, so it moves to a second page under a repeated header: 3 +
    // 7 and 3 + 3 lines.
    EXPECT_THAT(print(13), ElementsAre(SizeIs(10), SizeIs(6)));
    const auto pages = print(6);
    // Three rows fit under each header, which leaves one for page 3. The 2 lines free there are
    // too few for the end. Page 4 takes it although header and end fill all 6 lines, since a
    // further page would give no more room.
    EXPECT_THAT(pages, ElementsAre(SizeIs(6), SizeIs(6), SizeIs(4), SizeIs(6)));
    EXPECT_EQ(pages.back()[4], "   |    Razem     |     7| 10,50|");
    // A page too low for its header still takes one row, so seven rows and the end make 8 pages.
    EXPECT_THAT(print(1), SizeIs(8));
}

TEST_F(TextTable, ADescriptionGoesOnUnderTheNextHeader) {
    add("A", 1, "a\r\nb\r\nc");
    const auto pages = print(6);
    // Page 1 holds the header, the row and two description lines, page 2 the header and the third
    // line. The end finds too little room there and follows on page 3.
    ASSERT_THAT(pages, ElementsAre(SizeIs(6), SizeIs(4), SizeIs(6)));
    EXPECT_THAT(pages[1][3], HasSubstr("|c "));
    EXPECT_THAT(print(-1, true), ElementsAre(SizeIs(10)));
}

TEST_F(TextTable, EachTableOfACorrectionHasItsCaptionAndSums) {
    add("A", 5);
    content.Tabela(2);
    add("A", 3);
    const Strings lines = print(60)[0];
    // Each table takes 8 lines: the caption, three of header, the row and three of the end.
    ASSERT_THAT(lines, SizeIs(16));
    EXPECT_THAT(lines[0], HasSubstr("Było:"));
    EXPECT_THAT(lines[6], EndsWith("  5,00|"));
    EXPECT_THAT(lines[8], HasSubstr("Winno być:"));
    EXPECT_THAT(lines[14], EndsWith("  3,00|"));
}

class TextSums : public testing::Test {
protected:
    // Enters one amount and has the sums worked out. With VAT the amount is a net one beside its
    // rate, and VAT and gross are left to PodliczSumy; without VAT it goes straight into the
    // fourth column, the gross one.
    void settle(bool withVat, double net, bool proForma = false) {
        content.zVatem = withVat;
        content.TabelaSegreguj(content.NaglowekTabeliDodaj({}));
        for (const char* title : {"Netto", "VAT", "Brutto"})
            content.NaglowekTabeliDodaj({.title = title, .summed = true});
        // The rate entered as 22 shows as 23% in the blocks, and the VAT on 1001 is 230.23
        // accordingly.
        content.TabelaDodaj({1}, withVat ? CellContent(22) : "Razem");
        content.TabelaDodaj({withVat ? 2 : 4}, "", net);
        content.PodliczSumy(trial.host(), {.rates = {Date(2026, 3, 10)}, .proForma = proForma});
    }

    Strings block(int width, const SumsStyle& style, std::size_t index = 0) {
        return inUtf8(sumsBlocks(trial.host(), content, {.width = width}, style).at(index));
    }

    Trial trial;
    IglowaTabelaTresc content;
};

TEST_F(TextSums, AForeignCurrencyGetsASecondBlockAtThePriceOfOneUnit) {
    settle(true, 1001);
    const SumsStyle style{.columns = SumColumns::NetVatGross, .currency = "HUF", .rate = 1.5};
    EXPECT_THAT(block(80, style), ElementsAre("+--------+----------+----------+----------+",  //
                                              "|  HUF   |  Netto   |   VAT    |  Brutto  |",  //
                                              "+--------+----------+----------+----------+",  //
                                              "|Razem   |  1 001,00|    230,23|  1 231,23|",  //
                                              "+--------+----------+----------+----------+",  //
                                              "|23%     |  1 001,00|    230,23|  1 231,23|",  //
                                              "+--------+----------+----------+----------+"));
    // The rate is taken as the price of 100 HUF: 1001 * 1.5 / 100 = 15.015, shown as 15,02.
    EXPECT_EQ(block(136, style, 1)[5], "|Stawka 23%   |       15,02|        3,45|       18,47|");
    // On a narrow line the amounts keep their 10 characters and the label is cut to four.
    EXPECT_EQ(block(40, {.columns = SumColumns::NetGross})[3], "|Raze|  1 001,00|  1 231,23|");
    EXPECT_EQ(block(80, {})[3], "|Razem   |  1 001,00|");
}

TEST_F(TextSums, AnAmountWiderThanItsColumnWidensTheColumn) {
    settle(true, 1234567.89);
    EXPECT_THAT(block(80, {}),
                ElementsAre("+--------+------------+", "|        |   Netto    |", "+--------+------------+",
                            "|Razem   |1 234 567,89|", "+--------+------------+", "|23%     |1 234 567,89|",
                            "+--------+------------+"));
}

TEST_F(TextSums, WithoutVatThereIsOneColumnWhateverIsAskedFor) {
    settle(false, 10);
    const SumsStyle style{.columns = SumColumns::NetVatGross, .currency = "EUR", .rate = 4};
    EXPECT_THAT(block(80, style), ElementsAre("+--------+----------------------+", "|Razem   |                 10,00|",
                                              "+--------+----------------------+"));
    // 10 EUR at a rate of 4 make 40,00 in the second block.
    EXPECT_THAT(block(136, style, 1)[1], testing::MatchesRegex(R"(\|Razem \(PLN\)  \| +40,00\|)"));
    EXPECT_THAT(block(40, style)[0], SizeIs(40));
}

TEST_F(TextSums, AProFormaWithoutVatShowsOnlyTheTotalAndClosesOnce) {
    trial.set(FakturaProformaZVAT, false);
    settle(true, 10, true);
    EXPECT_THAT(block(80, {}), ElementsAre("+--------+----------+", "|        |  Netto   |", "+--------+----------+",
                                           "|Razem   |     10,00|", "+--------+----------+"));
}

TEST_F(TextSums, BlocksAndRemarksWaitWholeAndLeaveALineFree) {
    settle(true, 10);
    const auto pagesWith = [](int height) { return TextPages({.width = 80, .height = height}, {Lines(2)}, false); };
    IglowaTabelaDruk printer(trial.host(), content);
    const SumsStyle euro{.currency = "EUR", .rate = 4};

    TextPages tight = pagesWith(10);
    // A blank line and the 7 lines of a block would bring the page from 2 to 10 lines and leave
    // none free, so nothing is printed. The block is not used up: the same printer places it on
    // the higher page below.
    EXPECT_FALSE(printer.DrukujSumy(tight, euro));
    EXPECT_EQ(tight.used(), 2);
    TextPages pages = pagesWith(11);
    EXPECT_FALSE(printer.DrukujSumy(pages, euro));
    EXPECT_EQ(pages.used(), 10);
    pages.beginPage();
    EXPECT_TRUE(printer.DrukujSumy(pages, euro));
    // A blank line and the top rule come first. The block is 21 characters wide and stands at the
    // right edge: 59 + 21 = 80.
    EXPECT_EQ(pages.pages()[1][2], blanks(59) + "|  PLN   |  Netto   |");

    const Remarks remarks{{"", "a"}, {"Uwagi", "b"}};
    std::size_t next = 0;
    // The second block has left 3 of 11 lines. The first remark fits, but the next one needs 3
    // lines with its blank line and title, so next keeps its index for the following call.
    EXPECT_FALSE(DrukujUwagi(trial.host(), pages, remarks, next));
    EXPECT_EQ(next, 1U);
    pages.beginPage();
    EXPECT_TRUE(DrukujUwagi(trial.host(), pages, remarks, next));
    EXPECT_THAT(pages.pages()[2], ElementsAre("", "Uwagi:" + blanks(74), "b" + blanks(79)));
}

}  // namespace
}  // namespace selvane::test
