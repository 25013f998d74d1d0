#include "warehouse/reports/stock_report_frame.h"

namespace selvane {
namespace {

using namespace stock;

const Text title = "Zestawienie obrotów";
constexpr double lineHeight = 40;

/// A VAT payer's listing has a column of rates at x 1600, and the columns from the third to the value move left
/// to make room for it.
struct Layout {
    TurnoverSubject subject;
    bool vatPayer = false;

    double shift() const { return vatPayer ? 100 : 0; }
};

Grid gridFor(const Layout& layout) {
    const double s = layout.shift();
    Grid grid{.captions = smallCaptions, .textHeight = lineHeight, .inset = {5, 5}};
    grid.columns = {
        {.from = 0, .to = 200, .caption = {"Numer", "dokumentu"}},
        {.from = 200, .to = 400, .caption = {"Data", "dokumentu"}, .align = Align::Centre, .inset = Inset{}}};
    if (!layout.subject.contractor) {
        grid.columns.push_back({.from = 400, .to = 950 - s, .caption = {"Nazwa skrócona", "kontrahenta"}});
    }
    if (!layout.subject.goods) grid.columns.push_back({.from = 400, .to = 950 - s, .caption = {"Indeks"}});
    grid.columns.insert(grid.columns.end(),
                        {{.from = 950 - s, .to = 1150 - s, .caption = {"Cena"}, .align = Align::Right},
                         {.from = 1150 - s, .to = 1350 - s, .caption = {"Ilość"}, .align = Align::Right},
                         {.from = 1350 - s, .to = 1500 - s, .caption = {"J.m."}},
                         {.from = 1500 - s, .to = 1700 - s, .caption = {"Wartość"}, .align = Align::Right}});
    if (layout.vatPayer) {
        grid.columns.push_back(
            {.from = 1600, .to = 1700, .caption = {"Stawka", "VAT"}, .align = Align::Centre, .inset = Inset{}});
    }
    grid.columns.insert(
        grid.columns.end(),
        {{.from = 1700, .to = 1900, .caption = {"Data faktury/", "paragonu"}, .align = Align::Centre, .inset = Inset{}},
         {.from = 1900, .to = 2100, .caption = {"Numer faktury/", "paragonu"}}});
    return grid;
}

/// Under the quantity and the value columns; the value's box takes in the unit's column.
ReportSums sumRowsFor(const Layout& layout) {
    const double s = layout.shift();
    return {.boxes = {.inset = {5, 5},
                      .columns = {{.from = 1150 - s, .to = 1350 - s, .summed = true, .sumFormat = &Formats::ZLOTYILOSC},
                                  {.from = 1350 - s, .to = 1700 - s, .summed = true}}},
            .label = {.labelFrom = 700 - s, .labelTo = 1150 - s, .height = lineHeight},
            .showsCarried = carriedAbove0({1})};
}

std::vector<Criterion> criteria(Host& host, const ListWindow& window) {
    const auto number = [](const Input& value) { return STRTRIM(value.number()); };
    return Criteria(host, window)
        .formatted(1, "Rok", number)
        .formatted(2, "Symbol dokumentu", [](const Input& value) { return value.text(); })
        .formatted(11, "Ilość",
                   [&](const Input& value) {
                       const Text quantity = number(value);  // before its sign: a wrong value is the error named
                       return window["znak"][1].text() + quantity;
                   })
        .printDate(3, "Data dokumentu od")
        .printDate(4, "Data dokumentu do")
        .printDate(5, "Data faktury bądź paragonu od")
        .printDate(6, "Data faktury bądź paragonu do")
        .formatted(7, "Typ dokumentów",
                   [](const Input& value) {
                       return value.is(Value::Kind::Number) && value.number() == 1 ? "sprzedaż" : "zakupy";
                   })
        .lines();
}

/// The column rules that end under a row's first line.
std::vector<double> firstLineEdges(const Layout& layout) {
    const double s = layout.shift();
    std::vector<double> edges{0, 200, 400, 950 - s, 1150 - s, 1350 - s, 1500 - s, 1700, 1900, 2100};
    if (layout.vatPayer) edges.insert(edges.begin() + 7, 1600);
    return edges;
}

const CriteriaLayout criteriaLayout = reportCriteria();

/// The rules of the whole row, under the text that has wrapped across the table.
const Ruling ruling = twoTierRuling({0, 200, 400, 2100});

/// The amounts are left out of a line that has none, if the user wants zeros hidden; they are summed all the same.
std::vector<Cell> firstLineCells(Host& host, const Layout& layout, const Record& line) {
    std::vector<Cell> cells{host.FUNKCJEMAGAZYNU.NumerDokumentu(), DTOC(line[DATA_DOK])};
    if (!layout.subject.contractor) cells.emplace_back(line[NAZWA_SKR].trimmed());
    if (!layout.subject.goods) cells.emplace_back(line[MAGAZYN].trimmed() + " / " + line[INDEX].trimmed());
    const bool hasAmounts = !isZero(line[WARTOSC]) || line[ILOSC] != 0 || line[CENA] != 0;
    if (hasAmounts || !host[ukryjWartoscZero]) {
        cells.insert(cells.end(), {host.ZLOTYCENA(line[CENA]), host.ZLOTYILOSC(line[ILOSC]), line[JM].trimmed(),
                                   host.ZLOTY(line[WARTOSC])});
    } else {
        cells.resize(cells.size() + 4);
    }
    if (layout.vatPayer)
        cells.emplace_back(host.FUNKCJEMAGAZYNU.stawkaVAT(line[STAWKAVAT], {.date = line[DATA_DOK]}).trimmed());
    cells.emplace_back(line[FAKTURA].blank() ? Text() : DTOC(line[DATA_FAKT]));
    cells.emplace_back(line[FAKTURA].trimmed());
    return cells;
}

/// Under the first line, across the table: the contractor's name and address, or the goods item's name.
std::vector<Text> nameBlocks(Host& host, const Layout& layout, const Record& line) {
    std::vector<Text> names;
    if (!layout.subject.contractor) names.push_back(host.KONTRAHENT.nazwaIAdres(line[NAZWA_SKR]));
    if (!layout.subject.goods) names.push_back(line[NAZWA].trimmed());
    return names;
}

TextBox nameBox(double top) {
    return {405, top - 2 * lineHeight, 1690, lineHeight};
}

struct Turnover {
    Layout layout;
    Grid grid = gridFor(layout);
    std::vector<double> edges = firstLineEdges(layout);

    /// The first line, its column rules, and a partial rule under its amounts; then the name blocks, as tall as the
    /// taller of them. A record without a document symbol is passed over.
    std::optional<Row> row(const Canvas& canvas, const Record& line) const {
        if (line[SYMBOL].blank()) return std::nullopt;
        Host& host = canvas.host();
        const std::vector<Text> names = nameBlocks(host, layout, line);
        double namesHeight = 0;
        for (const Text& name : names) {
            namesHeight = std::max(namesHeight, canvas.wrappedHeight(nameBox(0), name, {.step = lineHeight}));
        }
        return Row{.height = lineHeight + namesHeight,
                   .draw =
                       [this, cells = grid.row(canvas, firstLineCells(host, layout, line)).draw, names](Page& page) {
                           cells(page);
                           const double top = page.y;
                           endFirstTier(page, top, lineHeight, edges, 950 - layout.shift());
                           for (const Text& name : names) page.wrapped(nameBox(top), name, {.step = lineHeight});
                       },
                   .amounts = {line[ILOSC], line[WARTOSC]}};
    }
};

}  // namespace

void DRUKUJMRAPORTOK(Host& host, const ListWindow& window, const TurnoverSubject& subject) {
    const Turnover turnover{.layout = {.subject = subject, .vatPayer = host.oFirma.CzyWVAT()}};
    const ReportSums sums = sumRowsFor(turnover.layout);
    const auto row = [&](const Canvas& canvas, const Record& line, int /*number*/) {
        return turnover.row(canvas, line);
    };
    printReport({.name = title, .field = {.ownTopMargin = true}}, window.area(host),
                {.title = subjectHead(host, subjectTitle(title, subject), subject),
                 .tableHead = {criteriaBlock(criteria(host, window), criteriaLayout), captionsOf(turnover.grid)},
                 .row = row,
                 .ruling = ruling,
                 .sums = reportFoot(sums)});
}

}  // namespace selvane
