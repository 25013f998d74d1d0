/*
 * Prints the register of correcting notes as a ruled list with one row of fixed height for each
 * note. The company header, the title and a band of captions open the pages. The `columns` table
 * gives the captions, the cells and the vertical rules their places, while cellsOf supplies the
 * texts in the same order.
 */
#include "accounting/notes/notes.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane {
namespace {

constexpr double tableEnd = 1990;
constexpr double captionBand = 100;
constexpr double rowHeight = 45;
constexpr double threshold = 110;

struct RegisterColumn {
    double from = 0;
    double width = 0;
    std::vector<Text> caption;
    Align align = Align::Left;
};

// Each column starts where the one before it ends: 270 + 450 = 720, and the last ends at 1820 +
// 170 = 1990, which is tableEnd. A changed width means moving all later columns, and a new column
// needs its text at the same place in cellsOf.
const std::vector<RegisterColumn> columns{
    {0, 170, {"Data", "noty"}, Align::Centre},
    {170, 100, {"Nr", "noty"}},
    {270, 450, {"Odbiorca noty"}},
    {720, 450, {"Sprzedawca"}},
    {1170, 110, {"Korekta"}, Align::Centre},
    {1280, 370, {"Nr", "faktury"}},
    {1650, 170, {"Data", "faktury"}, Align::Centre},
    {1820, 170, {"Data dostawy", "zakończenia usł."}, Align::Centre},
};

// Eight column starts and the table's end make nine edges.
std::vector<double> edges() {
    std::vector<double> all;
    for (const RegisterColumn& column : columns) all.push_back(column.from);
    all.push_back(tableEnd);
    return all;
}

void printCaptions(Page& page) {
    const double top = page.y;
    page.greyBox({0, top - captionBand}, {tableEnd, top});
    for (const RegisterColumn& column : columns) {
        // One line sits in the middle of the band, two are spread over it. There are depths for
        // two lines at most, so a caption must not have a third.
        const std::vector<double> depths = column.caption.size() == 1 ? std::vector{72.0} : std::vector{50.0, 90.0};
        for (std::size_t line = 0; line < column.caption.size(); ++line) {
            page.text({column.from, top - depths[line], column.width, 45}, column.caption[line], centred);
        }
        // The first column is left out, as the side of the band's box already stands at 0.
        if (column.from > 0) page.line({column.from, top - captionBand}, {column.from, top});
    }
    page.y -= captionBand;
}

void printHead(Page& page, const Text& title) {
    printCompanyHeader(page);
    printTitle(page, title);
    printCaptions(page);
}

/// A note whose delivery is given as a month shows the month's name and the year.
Text deliveryDate(Host& host, const Record& note) {
    const Date date = note[DATA_SP];
    // The empty date is caught before its month is used to look up a name.
    if (!note[MIESIAC.as<bool>()] || date.empty()) return DTOC(date);
    return host.TXTTRANSLATE(host[Miesiace][date.month()].text()) + " " + STR(date.year());
}

// The order must match `columns`, since noteRow pairs them by index. A note with a blank recipient
// shows the seller in both columns.
std::vector<Text> cellsOf(Host& host, const Record& note) {
    const Text seller = note[NAZWA_SKR];
    const Text recipient = note[ODBIORCA];
    return {DTOC(note[DATA]),
            STR(note[NUMER], 8),
            recipient.blank() ? seller : recipient,
            seller,
            note[KOREKTA] ? "TAK" : "NIE",
            note[FAKTURA],
            DTOC(note[DATA_F]),
            deliveryDate(host, note)};
}

// The texts are read now and kept in the drawing, so it does not matter which record is current
// when the row is drawn.
Row noteRow(Host& host, const Record& note) {
    return {.height = rowHeight, .draw = [cells = cellsOf(host, note)](Page& page) {
                for (std::size_t i = 0; i < columns.size(); ++i) {
                    const RegisterColumn& column = columns[i];
                    // Leaves 5 free on either side: the column from 170 to 270 prints between 175
                    // and 265.
                    const TextBox box{column.from + 5, page.y - rowHeight, column.width - 10, 40};
                    page.text(box, cells[i], {column.align});
                }
            }};
}

Ruling ruling() {
    return {.top =
                [](Page& page) {
                    page.startColumnRules(page.y);
                    page.rule(page.y, 0, tableEnd, Stroke::Thick);
                },
            .afterRow = [](Page& page) { page.rule(page.y, 0, tableEnd); },
            .bottom =
                [](Page& page) {
                    page.rule(page.y, 0, tableEnd, Stroke::Thick);
                    page.endColumnRules(page.y, edges());
                }};
}

}  // namespace

void DRUKUJNOTYKORYGUJACE(Host& host, const ListWindow& window) {
    const Text title = "Rejestr not korygujących " + STRTRIM(host[RokKsiegowy]) + " rok";
    const ListedArea notes(window.area(host));
    printRun(host, {.name = title}, [&](Page& page) {
        // Made inside the pass because each pass walks the notes from the start.
        const RecordGuard back(notes);
        printList(page, {.head = [&](Page& top) { printHead(top, title); }, .beforeBreak = signOff},
                  rowsOf(notes, [&](const Record& note, int /*number*/) { return noteRow(host, note); }),
                  {.threshold = threshold, .ruling = ruling()});
        // The hook covers the pages before a break; the last one is signed off here.
        signOff(page);
    });
}

}  // namespace selvane
