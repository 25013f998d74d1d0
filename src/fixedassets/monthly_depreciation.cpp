#include "common/document_query.h"
#include "fixedassets/cells.h"
#include "fixedassets/fixed_assets.h"
#include "fixedassets/table_head.h"
#include "layout/criteria.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane {
namespace {

using namespace fixedassets;

constexpr Inset inset{3, 3};

const Grid grid{.captions = {.height = 100, .textHeight = 31, .depths = {{72}, {44, 72}, {44, 72, 100}}},
                .textHeight = 40,
                .lineStep = 35,
                .rowHeight = 75,
                .inset = inset,
                .columns = {
                    {.from = 0, .to = 80, .caption = {"L.p."}, .inset = Inset{3, 2}},
                    {.from = 80, .to = 360, .caption = {"Numer", "inwentarzowy"}},
                    {.from = 360, .to = 640, .caption = {"Symbol", "klasyfikacji"}},
                    {.from = 640,
                     .to = 1220,
                     .caption = {"Nazwa środka trwałego lub", "wartości niematerialnej i prawnej"},
                     .fit = Fit::TwoLines},
                    amountColumn(1220, 1400, {"Wartość", "początkowa"}, inset),
                    amountColumn(1400, 1580, {"Dotychczasowe", "umorzenie"}, inset),
                    amountColumn(1580, 1760, {"Odpis", "amortyzacyjny"}, inset),
                    amountColumn(1760, 1940, {"Odpis", "amortyzacyjny", "zaliczany do KUP"}, inset),
                    {.from = 1940, .to = 2100, .caption = {"Rodzaj", "amortyzacji"}, .align = Align::Centre},
                }};

const CriteriaLayout criteriaLayout{
    .caption = "Kryterium:", .captionWidth = 700, .captionHeight = 50, .labelWidth = 1700, .lineHeight = 50};

std::vector<Text> criteriaLines(Host& host, const ListWindow& window) {
    Criteria criteria(host, window, "ZaznaczonyFiltr");
    criteria.text(4, "Typ - ").text(1, "Symbol klasyfikacji - ");
    if (criteria.ticked(2)) {
        const Text method = methodName(host, criteria.filter(2).number());
        if (!method.empty()) criteria.add("Rodzaj amortyzacji - ", method);
    }
    criteria.either(3, "Odpis amortyzacyjny różny od zera", "Odpis amortyzacyjny zerowy");
    return criteria.sentences();
}

/// What of a write-off is a tax-deductible cost: a car has a monthly amount of its own, and any asset may count with
/// a percentage only. It is never more than the write-off, so a negative one is taken whole.
double deductiblePart(Host& host, const Text& inventoryNumber, double writeOff) {
    const NeededQuery asset(host, table::SRODKI, {ROK.is(host[RokKsiegowy]), NR_INWEN.is(inventoryNumber)});
    const double base = asset[SAMOCHOD] ? asset[MIES_OAS] : writeOff;
    const double part = ZAOKRAGLIJ(asset[KUP] ? base * asset[KUP_PROC] / 100 : base);
    return part <= ZAOKRAGLIJ(writeOff) ? part : writeOff;
}

std::vector<Cell> cells(Host& host, const Record& asset, int number) {
    return {rowNumber(host, number),
            asset[NR_INWEN].trimmed(),
            asset[GR_RODZ].trimmed(),
            asset[NAZWA].trimmed(),
            moneyOrBlank(host, asset[WART_INWEN]),
            moneyOrBlank(host, asset[UMORZENIE]),
            moneyOrBlank(host, asset[WARTOSC]),
            moneyOrBlank(host, deductiblePart(host, asset[NR_INWEN], asset[WARTOSC])),
            methodName(host, asset[AMORTYZ])};
}

void printTotals(Page& page, const ListState& list) {
    grid.printSumRow(page, {.labelFrom = 640, .labelTo = 1220, .amountInset = Inset{}}, "Podsumowanie",
                     list.sums.total());
}

}  // namespace

void DRUKUJAMNAGLOWEK(Page& page, const std::vector<Text>& criteria, int month) {
    Host& host = page.host();
    const Text period = "rok " + STRTRIM(host[RokKsiegowy]) + " miesiąc " + host[Miesiace][month].text();
    std::vector<Criterion> lines;
    for (const Text& line : criteria) lines.push_back({.label = line});

    printCompanyHeader(page, HeaderMode::Brief);
    printTitle(page, "Tabela Amortyzacji Środków Trwałych " + period);
    printCriteria(page, lines, criteriaLayout);
    grid.printCaptions(page);
    printUnitRow(page, grid);
}

void DRUKUJAM(Host& host, const ListWindow& window) {
    const int month = window["WybranyMiesiac"].integer();
    if (month < 1 || month > 12) window["WybranyMiesiac"].reject("expected a month from 1 to 12");
    const Text period = host[Miesiace][month].text() + " " + STRTRIM(host[RokKsiegowy]);
    const std::vector<Text> criteria = criteriaLines(host, window);

    printRun(host, {.name = "Zestawienie amortyzacji miesięcznej - " + period}, [&](Page& page) {
        const ListedArea assets(window.area(host));
        const auto row = [&](const Record& asset, int number) { return grid.row(page, cells(host, asset, number)); };
        printList(page, {.head = [&](Page& top) { DRUKUJAMNAGLOWEK(top, criteria, month); }, .beforeBreak = signOff},
                  rowsOf(assets, row),
                  {.threshold = 110, .ruling = grid.ruling(), .foot = printTotals, .overhang = marginOverhang});
        signOff(page);
    });
}

}  // namespace selvane
