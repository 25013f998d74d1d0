#include "accounting/registers/registers.h"
#include "layout/criteria.h"
#include "layout/grid.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane::registers {
namespace {

constexpr double threshold = 155;
/// Each row of sums overlaps the one above it by 5.
constexpr double sumsStep = 35;
constexpr double sumsOverlap = 5;
/// Between the table, or its sums, and the loose rule under them.
constexpr double ruleGap = 15;
/// Where the rule under a page that another follows ends; under the last it runs across.
constexpr double pageEndRuleWidth = 1000;

Column amountColumn(double from, double to, std::vector<Text> caption) {
    return {.from = from, .to = to, .caption = std::move(caption), .align = Align::Right, .summed = true};
}

Grid makeGrid(bool withRegisters) {
    std::vector<Column> columns{{.from = 0, .to = 100, .caption = {"L.p."}, .align = Align::Right}};
    if (withRegisters) {
        columns.push_back({.from = 100, .to = 300, .caption = {"Numer", "ewidencji"}, .align = Align::Right});
    }
    columns.push_back({.from = withRegisters ? 300.0 : 100.0, .to = 500, .caption = {"Data"}, .align = Align::Centre});
    columns.push_back(amountColumn(500, 800, {"Kwota przychodu", "nie udokumentowanego"}));
    columns.push_back(amountColumn(800, 1100, {"Kwota przychodu", "udokumentowanego"}));
    columns.push_back(amountColumn(1100, 1400, {"Suma"}));
    columns.push_back({.from = 1400, .to = 2100, .caption = {"Uwagi"}, .fit = Fit::Wrapped});
    return {.captions = {.height = 60, .textHeight = 31, .depths = {{45}, {30, 60}}},
            .textHeight = 40,
            .inset = {5, 5},
            .columns = std::move(columns)};
}

/// With a column for the numbers of the registers, when numbered registers are in use.
const Grid registersGrid = makeGrid(true);
const Grid plainGrid = makeGrid(false);

bool withRegisters(Host& host) {
    return host.EWIDENCJE.ewidencjeAktywne();
}

const CriteriaLayout criteriaLayout{
    .labelWidth = 1700, .valueX = 1000, .valueWidth = 1100, .lineHeight = 40, .gapAfter = 50};

std::vector<Criterion> criteriaOf(Host& host, const ListWindow& window) {
    // A sign is read only for a ticked criterion.
    const auto compared = [&](int sign) {
        return [&, sign](const Input& amount) {
            const Text shown = host.ZLOTYCENA(amount.number());  // before its sign: a wrong value is the error named
            return window["znak"][sign].text() + " " + shown;
        };
    };
    Criteria criteria(host, window);
    criteria.printDate(1, "od")
        .printDate(2, "do")
        .formatted(3, "Kwota nie udokumentowana", compared(1))
        .formatted(4, "Kwota udokumentowana", compared(2))
        .formatted(5, "Miesiąc", [&](const Input& month) { return host[Miesiace][month.integer()].text().trimmed(); });
    if (host.EWIDENCJE.numerEwidencji() != 0) criteria.add("Numer ewidencji", host.EWIDENCJE.pelenNumer());
    return criteria.lines();
}

Row entryRow(const Canvas& canvas, bool registers, const Record& entry, int number) {
    Host& host = canvas.host();
    std::vector<Cell> cells{STRTRIM(number)};
    if (registers) cells.emplace_back(STRTRIM(entry[NR_EWID]));
    const double undocumented = entry[KWOTA_NU];
    const double documented = entry[KWOTA_U];
    cells.insert(cells.end(), {DTOC(entry[DATA]), moneyOrBlank(host, undocumented), moneyOrBlank(host, documented),
                               moneyOrBlank(host, undocumented + documented), host.FUNKCJEKSIEGOWE.UWAGI().trimmed()});
    return (registers ? registersGrid : plainGrid).row(canvas, std::move(cells));
}

/// The rows of sums, and the loose rule under them. y is left at the bottom of the last row's cells, so that
/// a row that would push them off the field waits for the next page.
void printFoot(Page& page, const ListState& list) {
    DRUKUJEWIDENCJESPRZEDAZYSUMY(page, list.sums.page, "Podsumowanie strony");
    page.y -= sumsStep;
    if (page.number > 1) {
        DRUKUJEWIDENCJESPRZEDAZYSUMY(page, list.sums.carried, "Przeniesienie z poprzedniej strony");
        page.y -= sumsStep;
        DRUKUJEWIDENCJESPRZEDAZYSUMY(page, list.sums.total(), "Łącznie");
        page.y -= sumsStep;
    }
    page.y -= sumsOverlap;
    const double ruleY = page.y + sumsOverlap - ruleGap;
    page.box({0, ruleY}, {list.more ? pageEndRuleWidth : 2100, ruleY});
    PODPISZDRUKMAGAZYNU(page, ruleY - 25);
}

void printHead(Page& page, const Text& title, const std::vector<Criterion>& criteria) {
    printListHeading(page, title, criteria, criteriaLayout);
    (withRegisters(page.host()) ? registersGrid : plainGrid).printCaptions(page);
    page.y -= 5;
}

}  // namespace

void DRUKUJEWIDENCJESPRZEDAZY(Host& host, const ListWindow& window) {
    const ListedArea entries(window.area(host));
    if (entries.atEnd()) return;
    const Text title = "Ewidencja sprzedaży - " + STRTRIM(host[RokKsiegowy]) + " rok";
    const std::vector<Criterion> criteria = criteriaOf(host, window);

    printRun(host, {.name = title}, [&](Page& page) {
        const RecordGuard record(entries);
        const bool registers = withRegisters(host);
        const auto row = [&](const Record& entry, int number) { return entryRow(page, registers, entry, number); };
        printList(
            page, {.head = [&](Page& top) { printHead(top, title, criteria); }}, rowsOf(entries, row),
            {.threshold = threshold, .ruling = (registers ? registersGrid : plainGrid).ruling(), .foot = printFoot});
    });
}

void DRUKUJEWIDENCJESPRZEDAZYSUMY(Page& page, const ColumnAmounts& sums, const Text& label) {
    static const SumRow layout{.labelFrom = 0, .labelTo = 500, .labelInset = {5, 5}, .height = 40, .hideZeros = true};
    const double top = page.y;
    plainGrid.printSumRow(page, layout, label, sums);
    page.y = top;
}

}  // namespace selvane::registers
