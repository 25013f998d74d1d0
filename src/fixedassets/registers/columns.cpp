#include "fixedassets/registers/columns.h"

#include "fixedassets/cells.h"

namespace selvane::fixedassets {

Column rowNumberColumn() {
    return {.from = 0, .to = 50, .caption = {"L.p."}, .inset = Inset{0, 5}};
}

std::vector<Cell> identityCells(const Canvas& canvas, const Record& asset, int number) {
    return {rowNumber(canvas.host(), number), DTOC(asset[DATA_ZAK]).trimmed(), DTOC(asset[DATA_PRZ]).trimmed(),
            asset[NUMER_ZAK].trimmed(),       asset[NR_INWEN].trimmed(),       wideDescription.cell(canvas, asset)};
}

Cell rateCell(Host& host, const Record& asset) {
    const Text rate = host.ZLOTY(asset[ST_AMORT]) + "%";
    if (asset[WSKAZNIK] <= 1) return rate;
    return drawnCell(65, [rate, factor = "× " + decimalText(asset[WSKAZNIK], 1)](const Canvas& canvas, TextBox box) {
        canvas.text(box, rate, rightAligned);
        box.y -= 30;
        canvas.text(box, factor, rightAligned);
    });
}

std::vector<Column> monthColumns(Host& host, const std::vector<Text>& subtitle,
                                 const std::vector<double>& captionDepths) {
    const Input names = host[Miesiace];
    std::vector<Column> columns;
    for (int month = 1; month <= 12; ++month) {
        const double from = 1000 + 150 * month;
        columns.push_back(amountColumn(from, from + 150, joined({names[month].text()}, subtitle)));
        columns.back().captionDepths = captionDepths;
    }
    return columns;
}

std::vector<Cell> monthCells(Host& host, const Record& asset) {
    std::vector<Cell> cells;
    for (const Field<double>& month : MSC) cells.push_back(moneyOrBlank(host, asset[month]));
    return cells;
}

}  // namespace selvane::fixedassets
