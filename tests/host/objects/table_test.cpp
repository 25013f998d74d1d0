#include <gmock/gmock.h>

#include "support/trial.h"

namespace selvane::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

const Text longName = "Wiertarko-wkrętarka akumulatorowa z dwoma akumulatorami i ładowarką";

class TableTest : public testing::Test {
protected:
    // Dodaj writes into the row begun last, so NastepnyWiersz has to come first. Cells that are
    // not given stay empty.
    void addRow(const std::vector<std::pair<ColumnId, Value>>& cells) {
        table->NastepnyWiersz();
        for (const auto& [column, content] : cells) table->Dodaj(column, content);
    }

    // Adds a head cell two rows high and, with both spans 0, the covered place below it. The next
    // cell given for head row 2 then comes beside that place and not under this column. The id
    // returned is that of the visible cell.
    ColumnId addOverBothRows(TableColumn column) {
        column.rowSpan = 2;
        const ColumnId id = table->NaglowekDodaj(column);
        table->NaglowekDodaj({.headRow = 2, .columnSpan = 0, .rowSpan = 0});
        return id;
    }

    /// Draws the head and all rows from y 2000, checks the heights foretold, and returns those of the rows.
    std::vector<double> drawAll() {
        std::vector<double> heights;
        trial.draw([&] {
            double y = table->DrukujNaglowek(0, 2000, 40);
            EXPECT_EQ(y, 2000 - table->headHeight(40));
            for (int row = 1; row <= table->rowCount(); ++row) {
                // The height is asked for before the row is drawn, as a caller does who must know
                // whether the row still fits. Rows count from 1.
                heights.push_back(table->rowHeight(row, 40));
                const double below = table->DrukujWiersz(row, 0, y, 40);
                EXPECT_EQ(y - below, heights.back());
                y = below;
            }
        });
        return heights;
    }

    // The table is made from the trial's host, so `trial` must be declared first; it is then also
    // destroyed last.
    Trial trial;
    std::unique_ptr<DRUKARKATABELA> table = trial.host().printerObjects.newTable();
};

TEST_F(TableTest, ScalesThePrintedColumnsToTheField) {
    const ColumnId first = table->NaglowekDodaj({.title = "A", .width = 1000});
    const ColumnId omitted = table->NaglowekDodaj({.title = "Ukryta", .width = 500, .omitted = true});
    const ColumnId last = table->NaglowekDodaj({.title = "B", .width = 3000});
    addRow({{first, "a"}, {omitted, "ukryte"}, {ColumnId{}, "znikąd"}, {last, "b"}});

    trial.draw([&] {
        // Only the printed widths count: 1000 + 3000 = 4000 is scaled to 2110, so A takes 527.5
        // and B the remaining 1582.5. The second argument is what comes back for a column that is
        // not printed, be it omitted or an empty id.
        EXPECT_EQ(table->PolozenieKolumny(last, -1), 527.5);
        EXPECT_EQ(table->SzerokoscKolumny(last, -1), 1582.5);
        EXPECT_EQ(table->PolozenieKolumny(omitted, -1), -1);
        EXPECT_EQ(table->SzerokoscKolumny({}, 200), 200);
        const double y = table->DrukujWiersz(1, 110, table->DrukujNaglowek(110, 2000, 40), 40);
        table->DodrukujZamkniecie(110, y, y - 80);
        // There is only one row, so row 2 is an error and not an empty line.
        EXPECT_THROW(table->DrukujWiersz(2, 0, y, 40), Error);
    });

    EXPECT_THAT(trial.page().lines(), ElementsAre("A | B", "a | b"));
    // From 110 the field is 2000 wide, which gives A 500 and B 1500. Head and row take 40 each, so
    // the closing strip runs from 1920 to 1840 and 1880 lies within it.
    EXPECT_THAT(trial.page().columnRules(1880), ElementsAre(110, 610, 2110));
    EXPECT_TRUE(trial.page().hasRule({110, 1840}, {2110, 1840}));
}

TEST_F(TableTest, WrapsProseButNeverAnAmountOrADate) {
    const ColumnId address = table->NaglowekDodaj({.width = 400, .align = Align::Address});
    const ColumnId date = table->NaglowekDodaj({.width = 60, .align = Align::Centre});
    const ColumnId amount = table->NaglowekDodaj({.width = 60, .align = Align::Right});
    // Fills the widths up to 2110, so that the columns keep the widths given: 400 + 60 + 60 +
    // 1590.
    table->NaglowekDodaj({.width = 1590});
    addRow({{date, Date(2026, 3, 5)}, {amount, "-1 234 567,89 EUR"}});
    // Each # begins a new line, which makes three lines or 120; the blanks at the end add none.
    addRow({{address, "Alfa#Polna 1#00-950 Łódź   "}});
    addRow({{address, "Zaliczka na sumę 12 345 678,90"}});
    addRow({{address, Text("W").repeated(60)}});

    const std::vector<double> heights = drawAll();

    const Page page = trial.page();
    // The date and the amount stay on one line though their columns are only 60 wide. The sentence
    // takes two lines with its amount in one piece, and the word of 60 letters is broken over more
    // than three.
    EXPECT_THAT(heights, ElementsAre(40, 120, 80, testing::Gt(120)));
    EXPECT_THAT(page.line("05-03-2026"), ElementsAre("05-03-2026", "-1 234 567,89 EUR"));
    EXPECT_TRUE(page.has("Polna 1"));
    EXPECT_TRUE(page.has("12 345 678,90"));
    EXPECT_EQ(std::ranges::count(page.prose(), 'W'), 60);
}

TEST_F(TableTest, DrawsAllLinesOfACellAtOneSizeAndHyphenatesABrokenWord) {
    const ColumnId code = table->NaglowekDodaj({.width = 300});
    const ColumnId prose = table->NaglowekDodaj({.width = 120, .align = Align::Prose});
    const ColumnId taxNumber = table->NaglowekDodaj({.width = 170});
    table->NaglowekDodaj({.width = 1520});
    // The word has no hyphen of its own, so each one found at the end of a piece was added by the
    // break.
    const Text word = "Wewnątrzwspólnotowa";
    addRow({{code, "Najem lokalu użytkowego przy ul. Składowej 14a"}, {prose, word}, {taxNumber, "PL 827-903-35-58"}});
    std::vector<std::pair<double, double>> spans;
    trial.draw([&] {
        for (const ColumnId column : {code, prose}) {
            const double left = table->PolozenieKolumny(column, -1);
            spans.push_back({left, left + table->SzerokoscKolumny(column, -1)});
        }
    });
    drawAll();

    const Page page = trial.page();
    EXPECT_TRUE(page.has("PL 827-903-35-58"));
    std::vector<Strings> cells;
    for (const auto& [left, right] : spans) {
        std::vector<TextItem> lines;
        std::ranges::copy_if(page.items(), std::back_inserter(lines),
                             [&left = left, &right = right](const TextItem& item) {
                                 return left <= item.field.left && item.field.right <= right;
                             });
        // With a single line in the cell the comparison of sizes below would prove nothing.
        ASSERT_GT(lines.size(), 1U);
        cells.emplace_back();
        for (const TextItem& line : lines) {
            cells.back().push_back(textOf(line));
            EXPECT_DOUBLE_EQ(line.fontSize, lines.front().fontSize) << textOf(line);
            EXPECT_DOUBLE_EQ(line.stretch, lines.front().stretch) << textOf(line);
        }
    }

    const Strings& pieces = cells.at(1);
    std::string joined;
    // Takes the added hyphen off all pieces but the last; joined again they must give the word
    // with no letter lost or doubled.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        EXPECT_TRUE(pieces[i].ends_with("-")) << pieces[i];
        joined += pieces[i].substr(0, pieces[i].size() - 1);
    }
    EXPECT_EQ(joined + pieces.back(), word.utf8());
}

TEST_F(TableTest, LeavesNoOneLetterWordAtTheEndOfALine) {
    const Text prose = "Dostawa z montażem w budynku i na placu u klienta, z rozładunkiem w hali";
    // Eight columns from 200 to 550 break the same prose at different places. Together they are
    // 3000 wide, so each is scaled down to fit.
    for (double width = 200; width <= 550; width += 50) {
        const ColumnId column = table->NaglowekDodaj({.width = width, .align = Align::Prose});
        // The row is begun once, after the first column; the later columns are added while it is
        // already there.
        if (table->rowCount() == 0) table->NastepnyWiersz();
        table->Dodaj(column, prose);
    }

    drawAll();

    const Strings texts = trial.page().texts();
    EXPECT_GT(texts.size(), 16U);
    for (const std::string& line : texts) {
        const std::size_t blank = line.rfind(' ');
        // Sizes are in bytes: "Dostawa z" has 9 with its last blank at 7, and the difference of 2
        // fails. The one-letter words of this prose are all ASCII, so a byte is a letter here.
        EXPECT_TRUE(blank == std::string::npos || line.size() - blank > 2) << line;
    }
}

TEST_F(TableTest, StacksAPairInOneColumn) {
    table->IloscWierszy(2);
    const ColumnId name = addOverBothRows({.title = "Nazwa", .width = 1610, .align = Align::Prose});
    const ColumnId net = table->NaglowekDodaj({.title = "netto", .width = 500, .summed = true});
    const ColumnId gross = table->NaglowekDodaj({.headRow = 2, .title = "brutto", .width = 500, .summed = true});
    addRow({{name, "Śruba"}, {net, 100}, {gross, 123}});

    // Net and gross share a column but not a line, so the row is two lines high. The sums below
    // are stacked in the same way: 1000 - 80 = 920.
    EXPECT_THAT(drawAll(), ElementsAre(80));
    EXPECT_THAT(trial.page().within({1610, 0, 2110, 2000}), ElementsAre("netto", "brutto", "100,00", "123,00"));

    trial.draw([&] {
        table->DrukujSumyDodaj(1);
        EXPECT_EQ(table->DrukujSumy(0, 1000, 40), 920);
    });
    EXPECT_THAT(trial.page(2).within({1610, 0, 2110, 2000}), ElementsAre("100,00", "123,00"));
}

TEST_F(TableTest, SpansCaptionsOverASecondRowThatIsGivenInOneRun) {
    table->IloscWierszy(2);
    table->NaglowekDodaj({.title = "Adresat", .width = 1110, .rowSpan = 2});
    table->NaglowekDodaj({.title = "Opłata", .width = 500, .columnSpan = 2});
    // The place that "Opłata" covers is given all the same, with spans of 0. The same goes below
    // for the place under "Adresat".
    table->NaglowekDodaj({.width = 500, .columnSpan = 0, .rowSpan = 0});
    table->NaglowekDodaj({.headRow = 2, .width = 1110, .columnSpan = 0, .rowSpan = 0});
    table->NaglowekDodaj({.headRow = 2, .title = "zł", .width = 500});
    table->NaglowekDodaj({.headRow = 2, .title = "gr", .width = 500});

    drawAll();

    const Page page = trial.page();
    // Two captions and the two cells under "Opłata" make four boxes; a covered place gets none.
    EXPECT_EQ(page.boxes().size(), 4U);
    EXPECT_TRUE(page.hasBox({0, 1920, 1110, 2000}));
    EXPECT_TRUE(page.hasBox({1110, 1960, 2110, 2000}));
    EXPECT_THAT(page.within({1110, 1920, 1610, 1960}), ElementsAre("zł"));
    EXPECT_THAT(page.within({1610, 1920, 2110, 1960}), ElementsAre("gr"));
}

TEST_F(TableTest, RunsALongNameAsABandAndASentenceOverEmptyCells) {
    const ColumnId name = table->NaglowekDodaj({.width = 610, .align = Align::Prose});
    const ColumnId quantity = table->NaglowekDodaj({.width = 500, .align = Align::Right, .itemLine = 2});
    table->NaglowekDodaj({.width = 500, .itemLine = 2});
    const ColumnId rate = table->NaglowekDodaj({.width = 500, .itemLine = 2, .underNameBand = true});
    addRow({{name, "Śruba"}, {quantity, 7}});
    addRow({{name, longName}, {quantity, 8}});
    addRow({{rate, "23%"}});
    // Goes into the row begun last. It starts at the quantity, runs on over the empty column
    // beside it and ends at the rate, which has a value.
    table->addSpanning(quantity, "pozycja nie znajdowała się na fakturze");

    // Only the long name needs a line to itself, with the columns of itemLine 2 on the line below;
    // the short one shares its line with the quantity.
    EXPECT_THAT(drawAll(), ElementsAre(40, 80, 40));

    const Page page = trial.page();
    EXPECT_THAT(page.lines(),
                ElementsAre("Śruba | 7", longName.utf8(), "8", "pozycja nie znajdowała się na fakturze | 23%"));
    // Below a head of 40 the second row runs from 1920 to 1840. Its band, at 1900, has no column
    // rules, and its lower line, at 1860, has all of them. In the third row, at 1820, the rule at
    // 1110 is missing because the sentence runs across it.
    EXPECT_THAT(page.columnRules(1900), testing::IsEmpty());
    EXPECT_THAT(page.columnRules(1860), Pointwise(DoubleNear(1e-6), {610, 1110, 1610}));
    EXPECT_THAT(page.columnRules(1820), Pointwise(DoubleNear(1e-6), {610, 1610}));
}

TEST_F(TableTest, DrawsARowAsItIsNowThoughItWasMeasuredBeforeItChanged) {
    const ColumnId name = table->NaglowekDodaj({.width = 610, .align = Align::Prose});
    const ColumnId note = table->NaglowekDodaj({.width = 1500});
    addRow({{name, "Śruba"}});
    std::vector<double> drawn;
    trial.draw([&] {
        // This measures row 1 before it is cleared and filled anew under the same number. A height
        // or line breaks kept from here would draw the long name wrongly.
        EXPECT_EQ(table->rowHeight(1, 40), 40);
        table->Czysc();
        addRow({{name, longName}});
        drawn.push_back(2000 - table->DrukujWiersz(1, 0, 2000, 40));
        EXPECT_EQ(table->rowHeight(1, 40), 80);
        table->Dodaj(note, "zwrot");
        drawn.push_back(1900 - table->DrukujWiersz(1, 0, 1900, 40));
        // The two lines are measured again for the new line height: 2 * 30 = 60.
        EXPECT_EQ(table->rowHeight(1, 30), 60);
    });

    EXPECT_THAT(drawn, ElementsAre(80, 80));
    const std::string first = "Wiertarko-wkrętarka akumulatorowa z dwoma";
    const std::string second = "akumulatorami i ładowarką";
    EXPECT_THAT(trial.page().lines(), ElementsAre(first, second, first + " | zwrot", second));
}

TEST_F(TableTest, CarriesSumsWithoutDoublingThem) {
    table->NaglowekDodaj({.width = 1610});
    const ColumnId amount = table->NaglowekDodaj({.width = 500, .summed = true});
    for (const double value : {1000.10, -0.35}) {
        table->NastepnyWiersz();
        // The text is no number, so the sums can come only from the value given after it.
        table->Dodaj(amount, "w walucie", value);
    }
    const auto sumsAfter = [&](const std::function<void()>& change, double height) {
        trial.draw([&] {
            change();
            EXPECT_DOUBLE_EQ(table->sumsHeight(40), height);
            EXPECT_DOUBLE_EQ(table->DrukujSumy(0, 1000, 40), 1000 - height);
        });
        return trial.page(-1).lines();
    };

    EXPECT_THAT(sumsAfter([&] { table->DrukujSumyDodaj(1); }, 40), ElementsAre("Razem | 1 000,10"));
    // Drawing the sums changes nothing in them: a second time they are the same.
    EXPECT_THAT(sumsAfter([] {}, 40), ElementsAre("Razem | 1 000,10"));
    table->DrukujSumyNastepnaStrona();
    // The page's sum has already been carried by the first call, so the second must not add it
    // again.
    table->DrukujSumyNastepnaStrona();
    // 1 000,10 is carried and -0,35 is new on this page, which gives 999,75. The two lines above
    // the total add 56 to its 40.
    EXPECT_THAT(sumsAfter([&] { table->DrukujSumyDodaj(2); }, 96),
                ElementsAre("Suma strony | -0,35", "Z przeniesienia | 1 000,10", "Razem | 999,75"));
    EXPECT_THAT(sumsAfter([&] { table->DrukujSumyWyczysc(); }, 40), ElementsAre("Razem | 0,00"));
}

TEST_F(TableTest, WithoutASummedColumnSumsThoseGivenValues) {
    const ColumnId amount = table->NaglowekDodaj({.width = 500, .decimals = 3});
    const ColumnId count = table->NaglowekDodaj({.width = 500});
    addRow({{count, 4}});
    EXPECT_EQ(table->sumsHeight(40), 0);

    // A value given apart from the text makes the column a summed one; the plain 4 in the other
    // column is still left out.
    table->Dodaj(amount, "", 2.5);
    table->DrukujSumyDodaj(1);
    trial.draw([&] { table->DrukujSumy(0, 1000, 40); });

    EXPECT_THAT(trial.page().lines(), ElementsAre("Razem", "2,500"));
}

class SelfPrintedTableTest : public TableTest {
protected:
    void print(int rows) {
        table->cNazwa = "Spis";
        table->lPodpis = true;
        table->dodajFiltr("Magazyn główny");
        const ColumnId number = table->NaglowekDodaj({.title = "L.p", .width = 100, .align = Align::Right});
        const ColumnId name = table->NaglowekDodaj({.title = "Nazwa", .width = 400, .align = Align::Prose});
        const ColumnId value = table->NaglowekDodaj({.title = "Wartość", .width = 1600, .summed = true});
        for (int row = 1; row <= rows; ++row) {
            // Every seventh name is long, so rows differ in height and pages do not all hold the
            // same number of them. 1.005 is printed as 1,01.
            addRow({{number, row}, {name, row % 7 == 0 ? longName : "Śruba"}, {value, 1.005}});
        }
        table->drukuj();
    }
};

TEST_F(SelfPrintedTableTest, PrintsEveryRowOnceAndAddsUpWhatItPrints) {
    trial.script().printerDialogs.push_back({.preview = true});
    print(150);

    ASSERT_GE(trial.pages().size(), 3U);
    int rows = 0;
    for (const Page& page : trial.pages()) {
        for (const TextItem& item : page.items()) EXPECT_GE(item.field.bottom, 0) << item.text;
        // A page without the head adds nothing to `rows`, so rows printed on such a page would
        // make the count fall short of 150.
        if (!page.has("Nazwa")) continue;
        EXPECT_TRUE(page.has("Spis") && page.has("Magazyn główny"));
        rows += page.count("1,01");
        // `rows` runs on from page to page, as the total does. Amounts are in hundredths and add
        // up as printed: two rows give 202, where the unrounded values would give 201.
        EXPECT_THAT(page.amounts("Razem"), ElementsAre(rows * 101));
    }
    EXPECT_EQ(rows, 150);
    EXPECT_TRUE(trial.page(-1).has("(sporządził)"));
}

TEST_F(SelfPrintedTableTest, PrintsOnePageWithoutRows) {
    print(0);

    ASSERT_EQ(trial.documents().size(), 1U);
    EXPECT_EQ(trial.documents().front().name, "Spis");
    EXPECT_EQ(trial.pages().size(), 1U);
    // Without rows there is still one page, with a total of zero.
    EXPECT_THAT(trial.page().amounts("Razem"), ElementsAre(0));
}

}  // namespace
}  // namespace selvane::test
