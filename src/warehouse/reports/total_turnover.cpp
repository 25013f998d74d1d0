/*
 * Lists the quantities of goods by warehouse and index under a two-line title and the range of
 * dates. The dates serve the heading alone: the rows are those of the window's area, whatever the
 * range says. `read` turns the host's arrays into the range, `heading` words it, and `printReport`
 * does the rest.
 */
#include "warehouse/reports/stock_report_frame.h"

namespace selvane {
namespace {

using namespace stock;

const Text title = "Łączne obroty towarami";

const Grid grid{.captions = {.height = 35, .textHeight = 35, .depths = {{35}}},
                .textHeight = 40,
                .inset = {5, 5},
                .columns = {
                    {.from = 0, .to = 300, .caption = {"Magazyn"}},
                    {.from = 300, .to = 700, .caption = {"Indeks"}},
                    {.from = 700, .to = 900, .caption = {"J.m."}},
                    {.from = 900, .to = 1600, .caption = {"Nazwa"}, .fit = Fit::Wrapped},
                    {.from = 1600, .to = 1900, .caption = {"Symbol CN/PKWiU"}},
                    {.from = 1900, .to = 2100, .caption = {"Ilość"}, .align = Align::Right},
                }};

/// "Data dokumentu od 01-03-2026    do 31-03-2026", or either half alone.
Text datesLine(Host& host, const DocumentDates& dates) {
    Text line;
    if (dates.from) line = "Data dokumentu od " + host.DTOCDRUK(*dates.from).trimmed();
    // The second half takes its full caption only when there is no first half to follow. With
    // neither date the line stays empty, which is why `heading` asks before it adds the line.
    if (dates.to) line += (dates.from ? "    do " : "Data dokumentu do ") + host.DTOCDRUK(*dates.to).trimmed();
    return line;
}

Blocks heading(Host& host, const DocumentDates& dates, const Text& subtitle) {
    Blocks head{titleLine(title, {.height = 60, .drop = 60}), titleLine(subtitle, {.height = 60, .drop = 60})};
    if (dates.from || dates.to) {
        // The text is worked out now and kept in the block, so drawing it later needs neither the
        // host nor the dates.
        head.push_back([line = datesLine(host, dates)](Page& page) { page.printLine(0, 2100, 40, line); });
    }
    head.push_back(gap(10));
    return head;
}

std::optional<Row> itemRow(const Canvas& canvas, const Record& item, int /*number*/) {
    // The cells follow the grid's columns by position. Only the name wraps, so a long one can take
    // more than one line of 40.
    return grid.row(canvas, {item[MAGAZYN].trimmed(), item[INDEX].trimmed(), item[JM].trimmed(), item[NAZWA].trimmed(),
                             item[SWW].trimmed(), canvas.host().ZLOTYILOSC(item[ILOSC])});
}

}  // namespace

DocumentDates DocumentDates::read(const Input& dates, const Input& set) {
    // A date is read only when its flag is true, so the element of an open end is never taken for
    // a date. Flags of true and false give a range with a start and no end.
    return {.from = set[1].isTrue() ? std::optional(dates[1].date()) : std::nullopt,
            .to = set[2].isTrue() ? std::optional(dates[2].date()) : std::nullopt};
}

void DRUKUJMRAPORTOP(Host& host, const ListWindow& window, const DocumentDates& dates, const Text& subtitle) {
    // Rows start down to y 60, far below the 250 that the signature needs.
    printReport({.name = title, .field = {.ownTopMargin = true}}, window.area(host),
                {.title = heading(host, dates, subtitle),
                 .tableHead = {captionsOf(grid)},
                 .row = itemRow,
                 .ruling = grid.ruling(),
                 .threshold = 60});
}

}  // namespace selvane
