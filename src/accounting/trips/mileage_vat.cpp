/*
 * Prints one vehicle's mileage record for VAT as a ruled list, with the odometer readings before
 * the first trip and after the last. The entry function reads the record's header and hands it to
 * VatRecordPages, whose print gives printList a head, a row and a foot. These share two members:
 * the first head sets odometer_ from the first trip, each placed row replaces its end, and the
 * last foot prints that end. Both members are reset at the start of print, so a pass takes nothing
 * over from the one before.
 */
#include <algorithm>
#include <utility>

#include "accounting/trips/mileage.h"
#include "accounting/trips/trips.h"
#include "common/lookups.h"
#include "layout/print_run.h"
#include "layout/signature.h"

namespace selvane::trips {
namespace {

constexpr double threshold = 155;
constexpr double lineHeight = 40;
/// The signature line is never drawn lower.
constexpr double lowestSignature = 30;

// The edges of these columns are written out again in printRemarks, and those of the last reading
// column in printReading. They have to be changed together, or the rules and boxes no longer meet
// the table.
const Grid grid{
    .captions = mileageCaptions,
    .textHeight = lineHeight,
    .inset = {5, 5},
    .columns = {
        {.from = 0, .to = 50, .caption = {"L.p."}},
        {.from = 50, .to = 200, .caption = {"Data", "wyjazdu"}, .align = Align::Centre},
        {.from = 200, .to = 800, .caption = {"Opis trasy wyjazdu"}, .fit = Fit::Wrapped},
        {.from = 800, .to = 1350, .caption = {"Cel wyjazdu"}, .fit = Fit::Wrapped},
        {.from = 1350, .to = 1500, .caption = {"Przejechane", "km"}, .align = Align::Right},
        {.from = 1500, .to = 1650, .caption = {"Stan licznika", "na koniec przejazdu"}, .align = Align::Right},
        // The rest of the column is for the driver's signature.
        {.from = 1650,
         .to = 2100,
         .caption = {"Imię i nazwisko oraz podpis ", "osoby kierującej pojazdem"},
         .inset = Inset{5, 95}},
    }};

/// The record's header as the window shows it, replaced by the stored one when the query can be run.
struct RecordHeader {
    Date begun;
    std::optional<Date> closedOn;
    bool closed = false;
    double startReading = 0;

    static RecordHeader read(Host& host, const ListWindow& window) {
        const Input shown = window["aPole"][1];
        // The window's part sets no start reading, so that stays 0 unless the query below has run.
        RecordHeader header{shown["dDataRozpoczecia"].orElse(Date()),
                            shown["dDataZakonczenia"].as<std::optional<Date>>(), shown["lZakonczono"].isTrue()};
        const Query stored(host, table::PRZEJAZEW, {NR_EW.is(window["cNumerEwidencji"].text())});
        if (stored.ran()) header = {stored[DATA_S], stored[DATA_K], stored[ZAKONCZ], stored[LICZNIK_S]};
        return header;
    }
};

/// The odometer as the trips give it: -1 while it is not known.
struct Odometer {
    // Readings are tested against 0, so 0 itself is a known reading, as for a vehicle that has not
    // been driven before.
    double start = -1;  ///< The first trip's end reading less its distance.
    double end = -1;    ///< The reading of the last trip printed, not the highest.
};

/// A grey caption box and the reading beside it, hanging from y, which it leaves alone.
void printReading(const Page& page, const Text& caption, double reading, double height) {
    page.greyBox({800, page.y - height}, {1500, page.y});
    page.greyBox({1500, page.y - height}, {1650, page.y});
    page.text({805, page.y - height, 690, height}, caption);
    page.text({1505, page.y - height, 140, height}, page.host().ZLOTY(reading), rightAligned);
}

// Keeps the host and the window by reference, so both must outlive it; the header is its own copy.
class VatRecordPages {
public:
    VatRecordPages(Host& host, const ListWindow& window, RecordHeader header)
        : host_(host), window_(window), header_(header), title_(monthAndYear(host, window["nMiesiac"].integer())) {}

    Text printName() const {
        const int month = window_["nMiesiac"].integer();
        // Here "rok" follows only when there is a month, while the title on the page has it either
        // way.
        return "Ewidencja przebiegu pojazdu dla celu VAT - " + title_ + (month > 0 ? " rok" : "");
    }

    void print(Page& page) {
        // Without this, a later pass would leave out the vehicle block and could close with a
        // reading left from the earlier one.
        odometer_ = {};
        blockPrinted_ = false;
        const ListedArea trips(window_.area(host_));
        const auto head = [&](Page& top) { printHead(top, trips); };
        const auto foot = [&](Page& bottom, const ListState& list) {
            list.more ? endMileagePage(bottom) : printClosing(bottom);
        };
        const auto row = [&](const Record& trip, int number) { return tripRow(page, trip, number); };
        printList(page, {.head = head}, rowsOf(trips, row),
                  {.threshold = threshold, .ruling = grid.ruling(), .foot = foot, .whenEmpty = WhenEmpty::EmptyTable});
    }

private:
    void printHead(Page& page, const Area& trips) {
        printMileageHead(page, "Ewidencja przebiegu pojazdu dla celów VAT " + title_ + " rok",
                         {.height = 50, .drop = 100});
        // The block stands between the title and the captions, on the first page of a pass only.
        // It reads the current trip, so the area must still stand on the first one when this head
        // is printed.
        if (!std::exchange(blockPrinted_, true)) printVehicleBlock(page, trips);
        printTableHead(page, grid);
    }

    void printVehicleBlock(Page& page, const Area& trips) {
        const double scale = host_[DrukarkaMnoznikSkali];
        const Text registration = window_["cNumerRejestracyjny"].text().trimmed();
        page.text(page.lineBox(0, 2100, 50 * scale), "Numer rejestracyjny pojazdu: " + registration);
        page.y -= 60 * scale;
        page.text(page.lineBox(0, 2100, 50 * scale), "Pojemność silnika: " + POJEMNOSCPOJAZDU(host_, registration));
        page.y -= 50 * scale;
        printLabelled(page, "Dzień rozpoczęcia", DTOC(header_.begun));
        // The closing day needs both a date and the mark that the record is closed; a date alone
        // prints nothing.
        if (header_.closedOn && header_.closed) printLabelled(page, "Dzień zakończenia", DTOC(*header_.closedOn));
        printLabelled(page, "Stan licznika na dzień rozpoczęcia", host_.ZLOTY(header_.startReading));
        page.y -= 50 * scale;
        if (!trips.atEnd() && odometer_.start < 0) {
            // A first trip of 50 km that ends at 12350 gives a start of 12300. The end begins at
            // the same value, until a row is placed. If the distance is more than the reading, the
            // result is below 0 and counts as not known.
            odometer_.start = odometer_.end = trips[LICZNIK_K] - trips[ODLEGLOSC];
        }
        // This reading is worked out from the trips, while the labelled line above shows the
        // header's own, so the two may differ. At a scale of 1 the box is 40 high, just the gap
        // that printTableHead leaves above the captions.
        if (odometer_.start >= 0) {
            printReading(page, "Stan licznika na dzień rozpoczęcia", odometer_.start, lineHeight * scale);
        }
    }

    void printLabelled(Page& page, const Text& label, const Text& value) const {
        const double scale = host_[DrukarkaMnoznikSkali];
        page.text(page.lineBox(0, 480, 45 * scale), label);
        page.text(page.lineBox(500, 480, 45 * scale), value);
        page.y -= 50 * scale;
    }

    /// A trip, and under it its remarks across the table but for the row's number.
    Row tripRow(const Canvas& canvas, const Record& trip, int number) {
        Row row = grid.row(canvas,
                           {rowNumber(host_, number), DTOC(trip[DATA_PRZ]), trip[TRASA].trimmed(), trip[CEL].trimmed(),
                            host_.ZLOTY(trip[ODLEGLOSC]), host_.ZLOTY(trip[LICZNIK_K]), trip[KIEROWCA].trimmed()});
        const Text remarks = trip[UWAGI].trimmed();
        const double reading = trip[LICZNIK_K];
        // Taken before the remarks are added to row.height, since drawing needs to know where the
        // trip ends and the remarks begin.
        const double tripHeight = row.height;
        const TextBox remarksBox{55, 0, 2040, lineHeight};
        const double remarksHeight = remarks.empty() ? 0 : canvas.wrappedHeight(remarksBox, remarks);
        // Trip and remarks count as one row, so the height asked for covers both.
        row.height += remarksHeight;
        // Recorded when the row is placed, not while it is built, so building a row does not by
        // itself change the closing reading.
        row.placed = [this, reading] { odometer_.end = reading; };
        // Wraps the grid's own drawing: the trip first, then y goes down by the trip's height
        // alone, and the remarks follow.
        row.draw = [draw = std::move(row.draw), remarks, tripHeight, remarksBox](Page& page) {
            draw(page);
            if (remarks.empty()) return;
            page.y -= tripHeight;
            printRemarks(page, remarks, remarksBox);
        };
        return row;
    }

    static void printRemarks(Page& page, const Text& remarks, TextBox box) {
        page.rule(page.y, 50, 2100, Stroke::Thick);
        // The column rules stop above the remarks and start afresh, because the text runs across
        // the inner columns.
        page.endColumnRules(page.y, {0, 50, 200, 800, 1350, 1500, 1650, 2100});
        page.startColumnRules(page.y);
        box.y = page.y - box.height;
        page.y -= page.wrapped(box, remarks);
        // Beside the remarks only the row number's column and the outer edge are ruled. The next
        // row then starts its rules from here.
        page.endColumnRules(page.y, {0, 50, 2100});
        page.startColumnRules(page.y);
    }

    /// The end reading, if any, and a line for a signature. y is left under the reading, so that a trip waits for the
    /// next page when the reading would not stay on the field.
    void printClosing(Page& page) const {
        page.y -= 15;
        if (odometer_.end >= 0) {
            printReading(page, "Stan licznika na dzień zakończenia", odometer_.end, lineHeight);
            page.y -= lineHeight;
        }
        // The line stands 130 under the reading where there is room. With y at 300 on entry and a
        // reading printed, it is drawn at 115; with y at 200 it would fall to 15 and is held at
        // 30.
        const double y = std::max(page.y - 130, lowestSignature);
        page.line({100, y}, {900, y});
        page.text({100, y - 20, 800, 20}, "Podpis", centred);
        PODPISZDRUKMAGAZYNU(page, y - 30);
    }

    Host& host_;
    const ListWindow& window_;
    RecordHeader header_;
    Text title_;
    Odometer odometer_;
    bool blockPrinted_ = false;
};

}  // namespace

void DRUKUJPRZEJAZDYDLAPOTRZEBVAT(Host& host, const ListWindow& window) {
    // The header is read once, before the run, so every pass prints the same one.
    VatRecordPages pages(host, window, RecordHeader::read(host, window));
    printRun(host, {.name = pages.printName()}, [&](Page& page) { pages.print(page); });
}

}  // namespace selvane::trips
