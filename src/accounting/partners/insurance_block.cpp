/*
 * Prints a partner's insurance figures for a year as one table that is kept whole, and reads those
 * figures from the input. columns() drives both the header and the month rows, so a caption and
 * its cells share one x. The totals and the vertical rules repeat these x values in lists of their
 * own; moving a column means changing them all. page.y is the shared cursor: each part starts
 * where the one before left it, and rules are drawn upwards from the row just finished.
 */
#include "accounting/partners/sheet_blocks.h"

namespace selvane::partners {
namespace {

/// The block never breaks; it needs this much room below its title.
constexpr double threshold = 860;
constexpr double rowHeight = 50;
constexpr double tableWidth = 1800;

enum class CellKind { Amount, Flag };

/// A column of the monthly table, in the order of drawing, which is not quite that of the rules: the labour fund
/// stands apart from the other insurances.
struct InsuranceColumn {
    double x = 0;
    double captionWidth = 200;
    std::vector<std::pair<double, const char*>> caption;  ///< Each line's offset from the header's top.
    CellKind kind = CellKind::Amount;
    // Just one of the two pointers is set, and kind tells which. printMonth follows the pointer
    // that kind names without a check, so a column with the wrong kind would go through a null
    // one.
    double MonthInsurance::*amount = nullptr;
    bool MonthInsurance::*flag = nullptr;
};

InsuranceColumn amountColumn(double x, std::vector<std::pair<double, const char*>> caption,
                             double MonthInsurance::*amount) {
    // Kind and caption width keep their defaults, Amount and 200, which is why only flag columns
    // state a width.
    return {.x = x, .caption = std::move(caption), .amount = amount};
}

InsuranceColumn flagColumn(double x, double width, std::vector<std::pair<double, const char*>> caption,
                           bool MonthInsurance::*flag) {
    return {.x = x, .captionWidth = width, .caption = std::move(caption), .kind = CellKind::Flag, .flag = flag};
}

const std::vector<InsuranceColumn>& columns() {
    using M = MonthInsurance;
    // Built on the first call and shared by all later ones.
    static const std::vector<InsuranceColumn> all{
        amountColumn(150, {{-21, "Podstawa wymiaru"}, {-41, "składki na ubezp."}, {-61, "społeczne"}}, &M::socialBase),
        flagColumn(350, 60, {{-31, "Emery"}, {-51, "talne"}}, &M::pension),
        flagColumn(410, 60, {{-31, "Ren"}, {-51, "towe"}}, &M::disability),
        flagColumn(470, 60, {{-31, "Choro"}, {-51, "bowe"}}, &M::sickness),
        flagColumn(530, 60, {{-31, "Wypad"}, {-51, "kowe"}}, &M::accident),
        amountColumn(590, {{-31, "Ubezpieczenie"}, {-51, "społeczne"}}, &M::socialContributions),
        flagColumn(790, 50, {{-31, "Ręcz-"}, {-51, "nie"}}, &M::socialByHand),
        amountColumn(840, {{-21, "Ubezpieczenie"}, {-41, "społeczne do"}, {-61, "odliczenia"}}, &M::socialToDeduct),
        flagColumn(1040, 60, {{-41, "FP"}}, &M::labourFund),
        amountColumn(1100, {{-21, "Podstawa wymiaru"}, {-41, "składki na ubezp."}, {-61, "zdrowotne"}}, &M::healthBase),
        amountColumn(1300, {{-31, "Ubezpieczenie"}, {-51, "zdrowotne"}}, &M::healthContribution),
        flagColumn(1500, 50, {{-31, "Ręcz-"}, {-51, "nie"}}, &M::healthByHand),
        amountColumn(1550, {{-21, "Ubezpieczenie"}, {-41, "zdrowotne do"}, {-61, "odliczenia"}}, &M::healthToDeduct),
    };
    return all;
}

/// The four contributions that are totalled, each at the x of its total.
const std::vector<std::pair<double, double MonthInsurance::*>> totalled{
    {590, &MonthInsurance::socialContributions},
    {840, &MonthInsurance::socialToDeduct},
    {1300, &MonthInsurance::healthContribution},
    {1550, &MonthInsurance::healthToDeduct},
};

void printSetting(Page& page, const Text& label, const Text& value) {
    page.text({10, page.y, 600, 31}, label);
    page.text({610, page.y, 690, 41}, value);
    page.y -= 40;
}

void printSettings(Page& page, const Record& partner) {
    const Text code = partner[KOD_T_UB];
    // Splits the code after the fourth and the fifth character: "123456" is printed as "1234-5-6".
    printSetting(page, "Kod tytułu ubezpieczenia:", code.mid(0, 4) + "-" + code.mid(4, 1) + "-" + code.mid(5, 1));
    printSetting(page, "Składki zapłacone i odliczane:",
                 partner[SKLADKI] ? "w tym samym miesiącu" : "10-tego następnego miesiąca");
    // With Ryczalt set the block has two settings instead of three and is 40 shorter.
    if (!page.host()[Ryczalt]) {
        printSetting(page, "Składki ZUS:", partner[PKPiR] ? "księgowane do PKPiR" : "odliczane od dochodu w PIT-5");
    }
}

void printHeader(Page& page) {
    page.greyBox({0, page.y - 60}, {tableWidth, page.y});
    page.text({0, page.y - 41, 150, 25}, "Miesiąc", centred);
    for (const InsuranceColumn& column : columns()) {
        // The offsets run down from the header's top and average -41 in each column, whether the
        // caption has one, two or three lines, so all captions share one middle.
        for (const auto& [offset, line] : column.caption) {
            page.text({column.x, page.y + offset, column.captionWidth, 25}, line, centred);
        }
    }
    page.y -= 60;
}

// Leaves y alone; printBlock moves it on after each month.
void printMonth(const Page& page, const Text& name, const MonthInsurance& month) {
    Host& host = page.host();
    page.text({10, page.y - 51, 150, 35}, name);
    for (const InsuranceColumn& column : columns()) {
        if (column.kind == CellKind::Flag) {
            // The member access binds before the pointer to member, so this reads the month's
            // field that the column points at.
            page.text({column.x, page.y - 41, 50, 21}, month.*column.flag ? "TAK" : "NIE", centred);
        } else {
            // 10 less than the column's 200 keeps right-aligned figures off the next rule.
            page.text({column.x, page.y - 51, 190, 35}, host.ZLOTY(month.*column.amount), rightAligned);
        }
    }
}

/// The totals add the rounded amounts of the months, and carry no label.
void printTotals(Page& page, const YearInsurance& year) {
    page.greyBox({0, page.y - rowHeight}, {tableWidth, page.y});
    for (const auto& [x, amount] : totalled) {
        double total = 0;
        for (const MonthInsurance& month : year) total += ZAOKRAGLIJ(month.*amount);
        page.text({x, page.y - 51, 190, 35}, page.host().ZLOTY(total), rightAligned);
    }
    page.y -= rowHeight;
    // y is already at the bottom of the row, so the rules go up by one row height. There are fewer
    // than in the months, as most cells here are empty.
    for (const double x : {590, 790, 1040, 1100, 1500}) page.line({x, page.y}, {x, page.y + rowHeight});
}

void printBlock(Page& page, const Record& partner, const YearInsurance& year) {
    page.text({0, page.y, 2100, 65}, "ZUS i ubezpieczenie zdrowotne");
    page.y -= 60;
    printSettings(page, partner);
    // Takes back most of the 40 that the last setting moved down, so the header starts 10 below
    // that setting's line.
    page.y += 30;
    printHeader(page);
    // The frame holds twelve rows of 50 and the totals row: 600 + 50.
    page.greyBox({0, page.y - 650}, {tableWidth, page.y});
    for (std::size_t month = 0; month < year.size(); ++month) {
        // The list of month names counts from 1, the vector from 0.
        printMonth(page, page.host()[Miesiace][static_cast<int>(month) + 1].text(), year[month]);
        page.y -= rowHeight;
    }
    for (const double x : {150, 350, 410, 470, 530, 590, 790, 840, 1040, 1100, 1300, 1500, 1550}) {
        // From below the last month up through the header: 12 * 50 + 60 = 660. This and the frame
        // above are right only for exactly twelve months.
        page.line({x, page.y}, {x, page.y + 660});
    }
    printTotals(page, year);
    page.y -= 140;
}

}  // namespace

MonthInsurance MonthInsurance::read(const Input& row) {
    // The figures are bound by position, from 2 to 14, so a column added to the input in between
    // would shift all that follow. The labour fund is read at 7, before the amounts, though it is
    // drawn much later.
    return {.socialBase = row[2].number(),
            .pension = row[3].logical(),
            .disability = row[4].logical(),
            .sickness = row[5].logical(),
            .accident = row[6].logical(),
            .labourFund = row[7].logical(),
            .socialContributions = row[8].number(),
            .socialByHand = row[9].logical(),
            .socialToDeduct = row[10].number(),
            .healthBase = row[11].number(),
            .healthContribution = row[12].number(),
            .healthByHand = row[13].logical(),
            .healthToDeduct = row[14].number()};
}

YearInsurance readYearInsurance(const Input& rows) {
    // Rows are addressed from 1 to 12. Fewer are rejected before any is read, and further rows are
    // ignored, so the year holds twelve months.
    if (rows.size() < 12) rows.reject("expected twelve months of insurance figures");
    YearInsurance year;
    for (int month = 1; month <= 12; ++month) year.push_back(MonthInsurance::read(rows[month]));
    return year;
}

Section insuranceBlock(const Record& partner, const YearInsurance& year) {
    // The 860 covers the longest form: 60 for the title, 3 * 40 for the settings less 30, 60 for
    // the header, 600 for the months and 50 for the totals. The closing 140 is not part of it.
    // year is held by reference and must outlive the section, while partner is captured by value.
    return keptWhole(threshold, [partner, &year](Page& page) { printBlock(page, partner, year); });
}

}  // namespace selvane::partners
