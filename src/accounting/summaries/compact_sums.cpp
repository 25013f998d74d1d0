#include "accounting/summaries/book_figures.h"
#include "accounting/taxbook/column_head.h"
#include "layout/cell.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/signature.h"

namespace selvane::summaries {
namespace {

using taxbook::Caption;
using taxbook::ColumnHead;
using taxbook::HeadBands;
using taxbook::Units;

constexpr double monthWidth = 300;
constexpr double columnWidth = 220;
constexpr double inventoryX = 2500;
constexpr double incomeX = 2720;
/// The text height in the head's units.
constexpr double textStep = 26;

struct ColumnSum {
    double amount = 0;
    bool total = false;  ///< Of the revenue, or of the expenses.
};

struct Figures {
    std::vector<ColumnSum> sums;
    double income = 0;
};

struct MonthLines {
    Text name;
    Figures first;
    std::optional<double> closingInventory;
    std::optional<Figures> cumulative;
};

/// The sums stand at the host's numbers of their columns, and `length` tells whether research costs are among them.
Figures readFigures(const Input& sums, const Input& income, int length) {
    if (sums.size() < static_cast<int>(BookColumn::Other)) sums.reject("expected the sums of at least 16 columns");
    const bool withResearch = length >= static_cast<int>(BookColumn::Research);
    Figures figures{.income = income.orElse(0.0)};
    for (const BookColumn column :
         columnsOf(withResearch ? taxbook::BookKind::WithResearch : taxbook::BookKind::Plain)) {
        figures.sums.push_back({.amount = sums[static_cast<int>(column)].orElse(0.0),
                                .total = column == BookColumn::TotalRevenue || column == BookColumn::TotalExpenses});
    }
    return figures;
}

MonthLines readMonth(Host& host, const Input& month, const CompactSumsOptions& options) {
    const Input own = month["aKolumny"];
    const auto fromJanuary = [&] {
        return readFigures(month["aKolumnyNarastajaco"], month["nDochodNarastajaco"], own.size());
    };
    MonthLines lines;
    lines.name = Month::read(month["nMiesiac"]).name(host);
    lines.first = options.monthly ? readFigures(own, month["nDochod"], own.size()) : fromJanuary();
    lines.closingInventory = numberIfAny(month["nInwentaryzacja"]);
    if (options.monthly && options.cumulative) lines.cumulative = fromJanuary();
    return lines;
}

ColumnHead compactHead(const HeadBands& bands) {
    const Caption research{
        54, {"Koszty działalności", "badawczo-rozwojowej,", "o których mowa", "w art. 26e ustawy", "o podatku"}};
    // One text height from line to line: the bands' step would still let these two touch.
    const Caption inventory{.depth = 110, .lines = {"Inwentaryzacja", "końcowa"}, .lineStep = textStep};

    ColumnHead head{.bands = bands};
    head.columns.push_back({0, 0, monthWidth, Caption{118, {"Miesiąc"}}});
    head.addAmountColumns(monthWidth, columnWidth, {118, {"wynagrodzenia w", "gotówce i w", "naturze"}});
    head.columns.push_back({16, inventoryX - columnWidth, inventoryX, research, Units::Money});
    head.columns.push_back({0, inventoryX, incomeX, inventory, Units::MoneyWithinCaption});
    head.columns.push_back({0, incomeX, incomeX + columnWidth, Caption{118, {"Dochód"}}, Units::MoneyWithinCaption});
    return head;
}

/// It stands on top of the head in the room that the title leaves under the page header, which is too low for a
/// caption of two lines over the amount at any font size: the amount and its units stand over the column of the
/// closing inventories, the caption beside them over the column before.
void printOpeningInventory(const Page& page, const HeadBands& bands, double amount) {
    const double height = bands.textHeight;
    const double captionX = inventoryX - columnWidth;
    page.greyBox({captionX, page.y}, {inventoryX + columnWidth, page.y + 2 * height});
    page.text({captionX, page.y + height, columnWidth, height}, "Inwentaryzacja", centred);
    page.text({captionX, page.y, columnWidth, height}, "początkowa", centred);
    bands.printUnitsCell(page, inventoryX, columnWidth, page.y + bands.units * bands.unit + height);
    page.text({inventoryX, page.y, columnWidth - 5, height}, page.host().ZLOTY(amount), rightAligned);
}

/// The lines of the months. Each is drawn with y on its lower edge.
class LinePrinter {
public:
    LinePrinter(Page& page, const HeadBands& bands) : page_(page), host_(page.host()), bands_(bands) {}

    void print(const MonthLines& month) {
        startLine(0, month.name, month.first.sums);
        if (month.closingInventory) printAmount(inventoryX, host_.ZLOTY(*month.closingInventory), {});
        printAmount(incomeX, host_.ZLOTY(month.first.income), bold);
        if (month.cumulative) {
            rule(Stroke::Hairline);
            startLine(30, "narastająco", month.cumulative->sums);
            printAmount(incomeX, amountOrBlank(host_, month.cumulative->income), bold);
        }
        rule(Stroke::Thin);
    }

private:
    void startLine(double labelX, const Text& label, const std::vector<ColumnSum>& sums) {
        page_.y -= 35 * bands_.unit;
        page_.text({labelX, page_.y, monthWidth, bands_.textHeight}, label);
        double x = monthWidth;
        for (const auto& [amount, total] : sums) {
            printAmount(x, amountOrBlank(host_, amount), {.bold = total});
            x += columnWidth;
        }
    }

    void printAmount(double x, const Text& amount, TextStyle style) const {
        style.align = Align::Right;
        page_.text({x, page_.y, columnWidth, bands_.textHeight}, amount, style);
    }

    void rule(Stroke stroke) const { page_.rule(page_.y, 0, landscape.size.width, stroke); }

    Page& page_;
    Host& host_;
    HeadBands bands_;
};

}  // namespace

void DRUKUJSUMYKOMPAKTOWE(Host& host, const std::vector<Input>& months, const CompactSumsOptions& options) {
    std::vector<MonthLines> lines;
    for (const Input& month : months) lines.push_back(readMonth(host, month, options));
    const Text sums = !options.monthly && options.cumulative ? "Sumy narastająco" : "Sumy";
    const Text title = "Podatkowa Księga Przychodów i Rozchodów - " + sums + " " + STRTRIM(host[RokKsiegowy]) + " rok";

    printRun(host, {.name = title, .field = landscape}, [&](Page& page) {
        const HeadBands bands = HeadBands::scaled(taxbook::scaledTextHeight(host));
        printCompanyHeader(page);
        printTitle(page, title);
        if (options.openingInventory) printOpeningInventory(page, bands, *options.openingInventory);
        compactHead(bands).print(page);
        LinePrinter printer(page, bands);
        for (const MonthLines& month : lines) printer.print(month);
        page.y -= sectionGap;
        signOff(page);
    });
}

}  // namespace selvane::summaries
