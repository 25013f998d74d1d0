#include "warehouse/reports/stock_report_frame.h"
#include "warehouse/reports/trade_lines.h"

namespace selvane {
namespace {

using namespace stock;

const Text title = "Zestawienie sprzedaży";

/// Unit values have no sums.
enum class Values { Unit, Total };

Column valueColumn(double from, std::vector<Text> caption) {
    return {.from = from,
            .to = from + 200,
            .caption = std::move(caption),
            .align = Align::Right,
            .summed = true,
            .sumFormat = &Formats::ZLOTYCENA};
}

Column percentColumn(double from, const Text& caption) {
    return {.from = from, .to = from + 100, .caption = {caption}, .align = Align::Right, .inset = Inset{5, 0}};
}

/// The second line of an entry, under the goods' name.
Grid lineGrid(Values values) {
    const bool unit = values == Values::Unit;
    std::vector<Column> columns = tradeColumns("Mag");
    columns.push_back(
        valueColumn(1300, unit ? std::vector<Text>{"Cena", "jednostkowa"} : std::vector<Text>{"Wartość", "sprzedaży"}));
    columns.push_back(valueColumn(1500, {unit ? "Koszt jednostkowy" : "Koszt całkowity", "sprzedaży"}));
    columns.push_back(valueColumn(1700, unit ? std::vector<Text>{"Zysk", "jednostkowy"} : std::vector<Text>{"Zysk"}));
    columns.push_back(percentColumn(1900, "Narzut"));
    columns.push_back(percentColumn(2000, "Marża"));
    return {
        .captions = reportCaptions, .textHeight = 30, .lineStep = 30, .inset = {5, 5}, .columns = std::move(columns)};
}

const Grid unitGrid = lineGrid(Values::Unit);
const Grid totalGrid = lineGrid(Values::Total);

const Grid& gridOf(Values values) {
    return values == Values::Unit ? unitGrid : totalGrid;
}

/// The band over the captions, which names the first line of every entry.
const Grid nameBand{.captions = {.height = 30, .textHeight = 30},
                    .columns = {{.from = 0, .to = 2100, .caption = {"Nazwa"}}}};

/// "brak" when there is nothing to divide by.
Text percentOf(Host& host, double profit, double base) {
    return isZero(base) ? Text("brak") : host.ZLOTYCENA(100 * profit / base) + "%";
}

std::vector<Cell> lineCells(const Record& sale, Values values) {
    Host& host = sale.host();
    const double value = sale[WARTOSC];
    const double cost = sale[WARTOSC_WA];
    std::vector<Cell> cells = tradeCells(sale);
    if (values == Values::Unit) {
        for (const double price : {sale[CENA], sale[CENA_WAZ], sale[CENA] - sale[CENA_WAZ]}) {
            cells.emplace_back(host.ZLOTYCENA(price));
        }
    } else {
        for (const double amount : {value, cost, value - cost}) cells.emplace_back(host.ZLOTYCENA(amount), amount);
    }
    // Both variants measure the line by its values.
    cells.emplace_back(percentOf(host, value - cost, cost));
    cells.emplace_back(percentOf(host, value - cost, value));
    return cells;
}

/// The goods' name across the table, and under it the line. Along the name only the table's edges are ruled.
Row saleEntry(const Canvas& canvas, const Record& sale, Values values) {
    const Grid& grid = gridOf(values);
    const Text name = sale[NAZWA].trimmed();
    const Wrapping wrapping{.step = 30};
    const double nameHeight = canvas.wrappedHeight({0, -30, 2100, 30}, name, wrapping);
    const Row line = grid.row(canvas, lineCells(sale, values));

    Row entry{.height = nameHeight + line.height, .amounts = line.amounts};
    entry.draw = [&grid, name, wrapping, nameHeight, line](Page& page) {
        page.wrapped(page.lineBox(0, 2100, 30), name, wrapping);
        page.y -= nameHeight;
        page.endColumnRules(page.y, {0, 2100});
        page.rule(page.y, 0, 2100, Stroke::Hairline);
        page.startColumnRules(page.y);
        line.draw(page);
        page.y -= line.height;
        grid.endColumnRules(page);
    };
    return entry;
}

/// A percentage of a sum row, left out when there is nothing to divide by.
void printSumPercent(const Page& page, double from, double profit, double base) {
    printSumBox(page, from, from + 100, 30);
    if (!isZero(base))
        page.text({from + 5, page.y - 30, 95, 30}, page.host().ZLOTYCENA(100 * (profit / base)) + "%", rightAligned);
}

void printSumRow(Page& page, const Text& label, const ColumnAmounts& sums) {
    const double sales = sums[0];
    const double cost = sums[1];
    const double profit = sums[2];
    printSumPercent(page, 1900, profit, cost);
    printSumPercent(page, 2000, profit, sales);
    totalGrid.printSumRow(page, {.labelFrom = 850, .labelTo = 1300, .height = 30}, label, sums);
}

void printSums(Page& page, const ListState& list) {
    printReportSums(page, list, &ColumnAmounts::anyPositive, printSumRow);
}

std::vector<Criterion> salesCriteria(Host& host, const ListWindow& window) {
    // The signs are read only for the criteria that are set.
    const auto compared = [&host, &window](int sign, Text (Formats::*format)(double), const char* unit) {
        return [&host, &window, sign, format, unit](const Input& value) {
            const Text amount =
                (host.formats.*format)(value.number()).trimmed();  // before its sign: a wrong value is the error named
            return window["Znak"][sign].text() + " " + amount + unit;
        };
    };
    return Criteria(host, window)
        .formatted(1, "Symbol dokumentu", asGiven)
        .printDate(2, "Data dokumentu od")
        .printDate(3, "Data dokumentu do")
        .printDate(4, "Data faktury bądź paragonu od")
        .printDate(5, "Data faktury bądź paragonu do")
        .formatted(6, "Kontrahent", asGiven)
        .formatted(15, "Kraj", asGiven)
        .formatted(7, "Magazyn", asGiven)
        .formatted(8, "Indeks towaru", asGiven)
        .formatted(14, "Nazwa towaru", asGiven)
        .formatted(9, "Zysk jednostkowy", compared(1, &Formats::ZLOTYCENA, ""))
        .formatted(10, "Zysk całkowity", compared(2, &Formats::ZLOTY, ""))
        .formatted(11, "Narzut", compared(3, &Formats::ZLOTY, "%"))
        .formatted(13, "Marża", compared(4, &Formats::ZLOTY, "%"))
        .text(12, "Przedstawiciel handlowy")
        .lines();
}

/// Whether a member of the window holds that number; any other value, of whatever kind, does not.
bool holds(const ListWindow& window, const char* member, double number) {
    const Input value = window[member];
    return value.is(Value::Kind::Number) && value.number() == number;
}

Text methodName(const ListWindow& window) {
    return holds(window, "nMetoda", 2) ? "Metoda FIFO" : "Metoda cen ważonych";
}

/// Asked anew in every pass, and each pass prints by its own answer.
Values askValues(Host& host, const ListWindow& window) {
    if (!holds(window, "nTyp", 1)) return Values::Total;
    return host.messages.PYTANIE("Czy drukować wartości sprzedaży całkowitej?") ? Values::Total : Values::Unit;
}

/// The page that the signature takes alone has the title without the method.
Report salesReport(Host& host, const ListWindow& window, Values values) {
    const Grid& grid = gridOf(values);
    Report report{
        .title = {titleLine(title), titleLine(methodName(window), {.height = 40, .drop = 60, .width = 1700})},
        .tableHead = {criteriaBlock(salesCriteria(host, window), reportCriteria()), captionsOf(nameBand),
                      captionsOf(grid)},
        .row = [values](const Canvas& canvas, const Record& sale, int) { return saleEntry(canvas, sale, values); },
        .ruling = rulesUnderEachRow(grid),
        .signaturePageTitle = Blocks{titleLine(title)},
    };
    if (values == Values::Total) report.sums = printSums;
    return report;
}

}  // namespace

void DRUKUJMRAPORTS(Host& host, const ListWindow& window) {
    Values values = Values::Total;
    printRun(host, {.name = title, .beforeSetUp = [&] { values = askValues(host, window); }},
             [&](Page& page) { printReport(page, window.area(host), salesReport(host, window, values)); });
}

}  // namespace selvane
