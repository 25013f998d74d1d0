#include "fixedassets/cells.h"
#include "fixedassets/fixed_assets.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane {
namespace {

using namespace fixedassets;

const Text title = "Historia środka trwałego";

/// Texts keep the right margin of a portrait page, in proportion; the table runs to the edge of the field.
constexpr double textWidth = 2960.0 * 2100 / 2110;
constexpr double lineHeight = 35;
constexpr Inset inset{5, 5};

const Grid grid{.captions = {.height = 105, .textHeight = 35, .depths = {{70}, {52, 87}, {35, 70, 105}}},
                .textHeight = 35,
                .lineStep = 30,
                .rowHeight = 65,
                .inset = inset,
                .columns = {
                    {.from = 0, .to = 200, .caption = {"Data"}, .align = Align::Centre},
                    {.from = 200, .to = 350, .caption = {"Dokument"}, .align = Align::Centre},
                    {.from = 350, .to = 750, .caption = {"Numer", "dokumentu"}},
                    amountColumn(750, 950, {"Wartość", "inwentarzowa"}, inset),
                    amountColumn(950, 1150, {"Dotychczasowe", "umorzenie"}, inset),
                    amountColumn(1150, 1350, {"Odpis", "amortyzacyjny"}, inset),
                    amountColumn(1350, 1550, {"Modernizacja", "ulepszenie"}, inset),
                    amountColumn(1550, 1750, {"Korekta", "wartości"}, inset),
                    amountColumn(1750, 1950, {"Korekta", "amortyzacji"}, inset),
                    amountColumn(1950, 2150, {"Korekta", "umorzenia"}, inset),
                    {.from = 2150,
                     .to = 2350,
                     .caption = {"Data likwidacji", "lub zbycia /", "przeniesienia"},
                     .align = Align::Centre},
                    {.from = 2350,
                     .to = 2960,
                     .caption = {"Poprzednie miejsce", "Nowe miejsce", "Podstawa"},
                     .fit = Fit::TwoLines,
                     .inset = Inset{}},
                }};

/// What the entry fields of the window say about the asset.
struct Asset {
    Text inventoryNumber;
    Text classification;
    Text name;
    Date acquired;
    double monthlyWriteOff = 0;
    Date takenIntoUse;
    Date liquidated;
    double accumulated = 0;

    static Asset read(const Input& fields) {
        const auto field = [&](int position) { return fields[position]["PobierzDana"]; };
        return {.inventoryNumber = field(1).text().trimmed(),
                .classification = field(2).text().trimmed(),
                .name = field(3).text().trimmed(),
                .acquired = field(5).date(),
                .monthlyWriteOff = field(8).number(),
                .takenIntoUse = field(9).date(),
                .liquidated = field(10).date(),
                .accumulated = field(11).number()};
    }
};

/// At the right of the coming line, unless the date is empty.
void printDate(const Page& page, const Text& label, Date date, TextStyle style = {}) {
    if (date.empty()) return;
    page.text(page.lineBox(1300, 500, lineHeight), label, bold);
    page.text(page.lineBox(1780, 300, lineHeight), DTOC(date), style);
}

void printTextLine(Page& page, const Text& label, const Text& value, double labelWidth = 300, double valueWidth = 800) {
    page.text(page.lineBox(0, labelWidth, lineHeight), label, bold);
    page.printLine(400, valueWidth, lineHeight, value);
}

void printAmountLine(Page& page, const Text& label, const Text& amount) {
    page.text(page.lineBox(0, 300, lineHeight), label, bold);
    page.printLine(300, 300, lineHeight, amount, rightAligned);
}

void printAsset(Page& page, const Asset& asset) {
    const Host& host = page.host();
    const bool depreciated = !isZero(asset.monthlyWriteOff) || !isZero(asset.accumulated);

    printDate(page, "Data nabycia:", asset.acquired);
    printTextLine(page, "Numer inwentarzowy:", asset.inventoryNumber);
    printDate(page, "Data przekazania do użytkowania:", asset.takenIntoUse);
    printTextLine(page, "Symbol klasyfikacji:", asset.classification);
    printTextLine(page, "Nazwa środka trwałego:", asset.name, 600, 2500);
    printAmountLine(page, "Miesięczny odpis:", host.ZLOTY(asset.monthlyWriteOff));
    printDate(page, "Data likwidacji lub zbycia:", asset.liquidated, rightAligned);
    printAmountLine(page, "Umorzenie:", depreciated ? host.ZLOTY(asset.accumulated) : Text());
}

void printHead(Page& page, const Asset& asset) {
    Host& host = page.host();
    if (host[DrukarkaDate]) page.text({0, page.y - 95, textWidth, 60}, DTOC(host.DATE()), rightAligned);
    page.y = host.headers.DRUKNAGLOWEK(page.y, page.surface(), page.number, HeaderMode::Landscape);
    printTitle(page, title, {.width = textWidth});
    printAsset(page, asset);
    grid.printCaptions(page);
    page.y -= 5;
}

/// Write-offs (AM) and opening balances (BO) show what is left of the value.
double inventoryValue(const Record& document, const Text& code) {
    const bool net = !code.empty() && Text("AMBO").contains(code);
    return net ? document[WART_INWEN] - document[UMORZENIE] - document[WARTOSC] : document[WART_INWEN];
}

Text dateOfChange(const Record& document, const Text& code) {
    if (isTransfer(document)) return DTOC(document[DATA_ZMIAN]).trimmed();
    return code == "LT" ? DTOC(document[DATA_LIK]).trimmed() : Text();
}

std::vector<Cell> cells(Host& host, const Record& document) {
    const Text code = document[DOKUMENT].trimmed();
    return {DTOC(document[DATA_DOK]).trimmed(),
            code,
            document[NUMER_DOK].trimmed(),
            money(host, inventoryValue(document, code)),
            moneyOrBlank(host, document[UMORZENIE]),
            moneyOrBlank(host, document[WARTOSC]),
            moneyOrBlank(host, document[WARTOSC_M]),
            moneyOrBlank(host, document[ZM_WINWEN]),
            moneyOrBlank(host, document[ZM_WAMORT]),
            moneyOrBlank(host, document[ZM_WUMORZ]),
            dateOfChange(document, code),
            basisCell(document)};
}

void printHistory(Page& page, const Area& documents, const Asset& asset) {
    Ruling ruling = grid.ruling();
    ruling.bottom = [](Page& foot) { grid.endColumnRules(foot); };
    printList(
        page,
        {.head = [&](Page& top) { printHead(top, asset); },
         .beforeBreak = [](Page& full) { ruleOff(full, textWidth); }},
        rowsOf(documents, [&](const Record& document, int) { return grid.row(page, cells(page.host(), document)); }),
        {.threshold = 240, .ruling = ruling});
    // Only the last page is closed by a thick rule; of an empty history it is all that is printed.
    grid.rule(page, Stroke::Thick);
    signOff(page);
}

}  // namespace

void DRUKUJHISTORIEST(Host& host, const ListWindow& window) {
    const Asset asset = Asset::read(window["PoleZbiornika"]);
    printRun(host, {.name = title, .field = landscape},
             [&](Page& page) { printHistory(page, ListedArea(window.area(host)), asset); });
}

}  // namespace selvane
