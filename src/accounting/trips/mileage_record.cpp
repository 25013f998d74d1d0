/*
 * Prints the mileage record of one vehicle or of all vehicles as a ruled list. DRUKUJPRZEJAZDY
 * reads the window once, picks a layout by whether a registration is given, and hands printList
 * three callbacks: the head, a trip's row and the foot. The cells that tripRow builds must match
 * the columns of the grid in use, and the layout's sums must stand under those columns, so a
 * change to a column has to be carried through all three.
 */
#include <utility>

#include "accounting/trips/mileage.h"
#include "accounting/trips/trips.h"
#include "common/lookups.h"
#include "layout/print_run.h"
#include "layout/signature.h"

namespace selvane::trips {
namespace {

constexpr double threshold = 105;

Column rowNumberColumn() {
    return {.from = 0, .to = 50, .caption = {"L.p."}};
}
Column dateColumn() {
    return {.from = 50, .to = 200, .caption = {"Data", "wyjazdu"}, .align = Align::Centre};
}
Column wrappedColumn(double from, double to, std::vector<Text> caption, std::optional<Inset> inset = {}) {
    return {.from = from, .to = to, .caption = std::move(caption), .fit = Fit::Wrapped, .inset = inset};
}
// The rate is the one amount column made without a sum, so printSums has to fill the place under
// it by itself.
Column amountColumn(double from, double to, const Text& caption, bool summed) {
    return {.from = from, .to = to, .caption = {caption}, .align = Align::Right, .summed = summed};
}

Grid gridOf(std::vector<Column> columns) {
    return {.captions = mileageCaptions, .textHeight = 40, .inset = {5, 5}, .columns = std::move(columns)};
}

/// The one-vehicle layout, and the layout of all vehicles, which names each trip's vehicle.
const Grid vehicleGrid = gridOf({
    rowNumberColumn(),
    dateColumn(),
    wrappedColumn(200, 660, {"Opis trasy wyjazdu", "(skąd-dokąd)"}),
    wrappedColumn(660, 1060, {"Cel wyjazdu"}),
    amountColumn(1060, 1190, "Odległość", true),
    amountColumn(1190, 1300, "Stawka", false),
    amountColumn(1300, 1450, "Wartość", true),
    {.from = 1450, .to = 1650, .caption = {"Podpis", "pracodawcy"}},
    wrappedColumn(1650, 2100, {"Uwagi"}),
});
// The vehicle column takes 250 and moves the next columns right by as much: the distance starts at
// 1310, not 1060. The signature gives up 50 of its width and the remarks 200, so both layouts end
// at 2100.
const Grid fleetGrid = gridOf({
    rowNumberColumn(),
    dateColumn(),
    {.from = 200, .to = 450, .caption = {"Pojazd"}},
    // Its text starts 15 into the column and reaches 5 beyond it.
    wrappedColumn(450, 910, {"Opis trasy wyjazdu", "(skąd-dokąd)"}, Inset{15, -5}),
    wrappedColumn(910, 1310, {"Cel wyjazdu"}),
    amountColumn(1310, 1440, "Odległość", true),
    amountColumn(1440, 1550, "Stawka", false),
    amountColumn(1550, 1700, "Wartość", true),
    {.from = 1700, .to = 1850, .caption = {"Podpis", "pracodawcy"}},
    wrappedColumn(1850, 2100, {"Uwagi"}),
});

/// Where "Suma" and the totals stand under each layout. The rate column keeps an empty grey box.
struct SumsPlace {
    double labelFrom;
    double labelTo;
    double rateFrom;
    double rateTo;
};

// Holds its grid by reference. Both grids are defined above the layouts in this file, so they are
// built first and live as long.
struct Layout {
    const Grid& grid;
    SumsPlace sums;
    TitleStyle title;
};

// The places repeat edges of the grids. For one vehicle the label ends at 1060, where the distance
// begins, and the rate box spans 1190 to 1300, the rate column. Moving a column means moving these
// too.
const Layout vehicleLayout{vehicleGrid, {850, 1060, 1190, 1300}, {.height = 50, .drop = 100}};
const Layout fleetLayout{fleetGrid, {1100, 1310, 1440, 1550}, {.height = 80, .drop = 80}};

struct MileageWindow {
    Text registration;  ///< As the window holds it; blank for all vehicles.
    int month = 0;

    bool ofOneVehicle() const { return !registration.blank(); }
};

Row tripRow(const Canvas& canvas, const MileageWindow& window, const Record& trip, int number) {
    Host& host = canvas.host();
    std::vector<Cell> cells{rowNumber(host, number), DTOC(trip[DATA_PRZ])};
    // The layout of all vehicles has ten columns against nine, and the registration is the third.
    // Leaving it out for one vehicle keeps the later cells under their captions.
    if (!window.ofOneVehicle()) cells.emplace_back(trip[NUMER_REJ].trimmed());
    // The empty Cell keeps the employer's signature column free for writing; without it the
    // remarks would slip into that column.
    cells.insert(cells.end(),
                 {trip[TRASA].trimmed(), trip[CEL].trimmed(), money(host, trip[ODLEGLOSC]),
                  decimalText(trip[STAWKA], 4), money(host, trip[WARTOSC]), Cell(), trip[UWAGI].trimmed()});
    return (window.ofOneVehicle() ? vehicleGrid : fleetGrid).row(canvas, std::move(cells));
}

/// On the first page of the one-vehicle layout, in heights scaled by the user's factor.
void printVehicleBlock(Page& page, const MileageWindow& window) {
    const double scale = page.host()[DrukarkaMnoznikSkali];
    page.y -= 40 * scale;
    page.line({0, page.y}, {700, page.y});
    page.text({0, page.y - 20 * scale, 700, 20 * scale}, "Nazwisko, imię i adres zamieszkania osoby", centred);
    page.text({0, page.y - 40 * scale, 700, 20 * scale}, "używającej pojazd", centred);
    // Goes back up, so that the registration and the engine capacity stand to the right of the
    // user's line, not below it. At a scale of 1, with y at 1000 on entry, the line is at 960, the
    // two boxes are placed at 1010 and 970, and y ends at 960.
    page.y += 80 * scale;
    page.text({1000, page.y - 30 * scale, 1100, 50 * scale},
              "Numer rejestracyjny pojazdu: " + window.registration.trimmed());
    page.y -= 40 * scale;
    page.text({1000, page.y - 30 * scale, 1100, 50 * scale},
              "Pojemność silnika: " + POJEMNOSCPOJAZDU(page.host(), window.registration));
    page.y -= 40 * scale;
}

/// Under the last page's table, 15 lower: "Suma" with the distance and the value.
void printSums(Page& page, const Layout& layout, const ListState& list) {
    page.y -= 15;
    // Kept so that the box and the signature are placed from the same height, whatever printSumRow
    // does to y.
    const double top = page.y;
    page.greyBox({layout.sums.rateFrom, top - 40}, {layout.sums.rateTo, top});
    const SumRow row{.labelFrom = layout.sums.labelFrom,
                     .labelTo = layout.sums.labelTo,
                     .labelInset = {10, 20},
                     .height = 40,
                     .amountInset = Inset{0, 10}};
    layout.grid.printSumRow(page, row, "Suma", list.sums.total());
    PODPISZDRUKMAGAZYNU(page, top - 30);
}

}  // namespace

void DRUKUJPRZEJAZDY(Host& host, const ListWindow& window) {
    const MileageWindow mileage{window["cNumerRejestracyjny"].text(), window["nMiesiac"].integer()};
    const Layout& layout = mileage.ofOneVehicle() ? vehicleLayout : fleetLayout;
    const Text period = monthAndYear(host, mileage.month);
    const Text title = "Ewidencja przebiegu pojazdu " + period + " rok";

    // The area and the flag are made inside the callback, so each pass over the pages starts with
    // its own area and with the vehicle block not yet printed.
    printRun(host, {.name = "Ewidencja przebiegu pojazdu - " + period}, [&](Page& page) {
        const ListedArea trips(window.area(host));
        bool blockPrinted = false;
        const auto head = [&](Page& top) {
            printMileageHead(top, title, layout.title);
            // The exchange sets the flag and returns its old value, so only the first head of a
            // pass draws the block. For all vehicles the test stops before it.
            if (mileage.ofOneVehicle() && !std::exchange(blockPrinted, true)) printVehicleBlock(top, mileage);
            printTableHead(top, layout.grid);
        };
        const auto foot = [&](Page& bottom, const ListState& list) {
            list.more ? endMileagePage(bottom) : printSums(bottom, layout, list);
        };
        const auto row = [&](const Record& trip, int number) { return tripRow(page, mileage, trip, number); };
        printList(
            page, {.head = head}, rowsOf(trips, row),
            {.threshold = threshold, .ruling = layout.grid.ruling(), .foot = foot, .whenEmpty = WhenEmpty::EmptyTable});
    });
}

}  // namespace selvane::trips
