/*
 * Prints each business trip as a sheet of its own: title, data in two columns, table of expenses,
 * total and sometimes signatures. The trips are read once, and every pass makes a new TripSheet
 * for each, which fills its table on construction. A page flow runs the sections in order, and a
 * section that answers NeedsPage goes on at the top of another page. What lasts from page to page
 * is the table with its sums and the number of the next row.
 */
#include <algorithm>

#include "accounting/trips/business_trip.h"
#include "accounting/trips/trips.h"
#include "layout/page_flow.h"
#include "layout/print_run.h"

namespace selvane::trips {
namespace {

constexpr double textHeight = 45;
// Comes to 49.5, which leaves 4.5 between the frames of two successive lines.
constexpr double lineStep = 1.1 * textHeight;
constexpr double titleHeight = 1.5 * textHeight;
constexpr double gapUnderTitle = 2 * textHeight;
constexpr double tableGap = 0.5 * lineStep;
/// A section, or a row of the table, starts only this high unless nothing has been placed on the page yet.
constexpr double lowestStart = 100;
// The lowest signature text ends 395 below the start: 145 down to the captions, 200 to the lines
// and 50 to the texts under them. A change to those steps has to be carried over to this number.
constexpr double signatureRoom = 400;
/// The purpose keeps this far from the framed value before it.
constexpr double purposeGap = 25;

/// A labelled value of the data block, framed.
struct Field {
    Text label;
    Text value;
    double from = 0;
    double to = 800;
    // Counted from the same origin as `from` and `to`, not from the field's own edge: the right
    // column runs from 1100 to 1900 with its values at 1500.
    std::optional<double> valueX = 400;
    bool framed = true;
};

// Hangs the field from y and leaves y where it is, so that several fields can share a line. The
// caller steps down afterwards.
void printField(const Page& page, const Field& field, bool bold = false) {
    page.host().printerObjects.ProstePole({.label = field.label,
                                           .value = field.value,
                                           .lowerLeft = {field.from, page.y - textHeight},
                                           .upperRight = {field.to, page.y},
                                           .textHeight = textHeight,
                                           .boldLabel = bold,
                                           .boldValue = bold,
                                           .valueX = field.valueX,
                                           .framed = field.framed});
}

/// Each field is a line of its own, but for those given together.
void printLines(Page& page, const std::vector<std::vector<Field>>& lines) {
    for (const auto& line : lines) {
        for (const Field& field : line) printField(page, field);
        page.y -= lineStep;
    }
}

Text withTime(Date date, const Text& time) {
    return DTOC(date) + " " + time;
}

// The sheet of one trip, good for a single printing, since the next row only moves forward and a
// second call would find none left. It refers to the host and the trip, which must both outlive
// it.
class TripSheet {
public:
    TripSheet(Host& host, const BusinessTrip& trip)
        : host_(host),
          trip_(trip),
          table_(makeTable(host, trip)),
          title_((trip.delegation ? "Delegacja nr " : "Podróż służbowa nr ") + STRTRIM(trip.number) + "/" +
                 STRTRIM(host[RokKsiegowy])) {}

    void print(Page& page, WYDRUK& printout) {
        const auto head = [&](Page& top) {
            // The title is printed through the printout and not through the page, so the height it
            // returns has to be put into y before a section starts from it.
            top.y = printout.Naglowek(title_, titleHeight, Align::Centre) - gapUnderTitle;
        };
        // The order matters beyond the look of the sheet: gap clears the table's sums, and must do
        // so before expenses adds rows to them.
        std::vector<Section> sections{[this](Page& p) { return dataBlock(p); }, [this](Page& p) { return gap(p); },
                                      [this](Page& p) { return expenses(p); }, [this](Page& p) { return total(p); }};
        // A delegation gets its signatures regardless of the option, which decides for other trips
        // only.
        if (trip_.delegation || host_[lDrukarkaPodrozSluzbowaPodpisy]) {
            sections.push_back([this](Page& p) { return signatures(p); });
        }
        PageFlow(page, {.head = head}).print(std::move(sections));
    }

private:
    static std::unique_ptr<DRUKARKATABELA> makeTable(Host& host, const BusinessTrip& trip);

    Progress dataBlock(Page& page) const {
        if (!page.hasRoomFor(lowestStart)) return Progress::NeedsPage;
        const double top = page.y;
        printLeftColumn(page);
        const double leftEnd = page.y;
        page.y = top;
        printRightColumn(page);
        // Both columns start from the same top, and y falls down the page, so the smaller value is
        // the longer column's end. With the left one ending at 900 and the right one at 1200, the
        // next section starts from 900.
        page.y = std::min(page.y, leftEnd);
        page.markUsed();
        return Progress::Done;
    }

    void printLeftColumn(Page& page) const {
        const bool foreign = host_.WALUTA.obca(trip_.currency);
        printLines(page, {{{"Data rozliczenia", DTOC(trip_.settled)}}, {{"Osoba", trip_.person.trimmed()}}});
        if (!trip_.position.blank()) printLines(page, {{{"Stanowisko", trip_.position.trimmed()}}});
        printLines(page, {{{"Kraj", trip_.country.trimmed(), 0, 300, 150},
                           {"Waluta", trip_.currency.trimmed(), 500, 800, 650}}});
        if (foreign) printLines(page, {{{"Kurs", host_.formats.ZLOTYMPP(trip_.rate, 4).trimmed(), 500, 800, 650}}});
        // The line naming the rate table needs both a foreign currency and a table; the rate above
        // it needs the currency alone.
        if (foreign && !trip_.rateTable.blank()) {
            const Text table = "Tabela " + trip_.rateTable.trimmed() + " z dnia " + DTOC(trip_.rateTableDate);
            // The label is empty and the value starts at 0, so the text has the full 800 of the
            // field to itself.
            printLines(page, {{{"", table, 0, 800, 0}}});
        }
        printLines(page, {{{"Dieta na dobę", host_.ZLOTY(trip_.allowancePerDay) + " " + trip_.currency}},
                          {{"Miejsce wyjazdu", trip_.departure.trimmed()}},
                          {{"Miejscowość docelowa", trip_.destination.trimmed()}},
                          {{"Środek transportu", trip_.transport.trimmed()}}});
        printPurposeAndRemarks(page);
    }

    /// The purpose starts on the line of its label, right of the label's empty framed value, and its further lines
    /// stand under its first; the right column has ended above it. The remarks start on the line under theirs,
    /// across the page.
    void printPurposeAndRemarks(Page& page) const {
        const Field purpose{"Cel podróży", ""};
        printField(page, purpose);
        if (trip_.purpose.blank()) {
            page.y -= lineStep;
        } else {
            // With the default field this is 825, which leaves a width of 1275 up to 2100.
            const double left = purpose.to + purposeGap;
            const TextBox box{left, page.y - textHeight, 2100 - left, textHeight};
            // The paragraph returns the height it took, so a purpose of several lines pushes the
            // remarks down by as much.
            page.y -=
                page.paragraph(box, trip_.purpose.trimmed(), {.step = textHeight, .style = {.align = Align::Prose}});
        }
        if (trip_.remarks.blank()) return;
        printField(page, {.label = "Uwagi", .value = "", .to = 1000, .valueX = {}, .framed = false});
        // At this point y is still on the line of the label, hence the extra lineStep in the box.
        // The same step is taken off y below, after the height of the text.
        page.y -=
            page.paragraph({0, page.y - lineStep - textHeight, 2100, textHeight}, trip_.remarks, {.step = textHeight});
        page.y -= lineStep;
    }

    void printRightColumn(Page& page) const {
        const auto right = [](const Text& label, const Text& value) { return Field{label, value, 1100, 1900, 1500}; };
        printLines(page, {{right("Data rozpoczęcia", withTime(trip_.start, trip_.startTime))},
                          {right("Data zakończenia", withTime(trip_.end, trip_.endTime))},
                          {right("Czas podróży", trip_.duration.trimmed())}});
        // The label has no value beside it and no frame; the meals follow on the next line in a
        // framed field of the same width. Without meals both lines are left out.
        if (!trip_.meals.blank()) {
            printLines(page, {{{.label = "Liczba posiłków uwzględnionych w kosztach",
                                .value = "",
                                .from = 1100,
                                .to = 1900,
                                .valueX = {},
                                .framed = false}},
                              {{.label = "", .value = trip_.meals, .from = 1100, .to = 1900, .valueX = {}}}});
        }
        printLines(page, {{right("Dieta", host_.ZLOTY(trip_.allowance) + " " + trip_.currency)}});
    }

    /// The sums of the table start from nothing once the data are printed.
    Progress gap(Page& page) const {
        if (!page.hasRoomFor(lowestStart)) return Progress::NeedsPage;
        page.y -= tableGap;
        table_->DrukujSumyWyczysc();
        return Progress::Done;
    }

    /// The table's head and rows, and its sums under the part of each page. A row that would push itself or the
    /// sums off the field waits for the next page, and so does a head that would.
    Progress expenses(Page& page) {
        // Nothing has been drawn or counted when this returns, so the next call can begin in the
        // same way on the new page.
        if (!page.hasRoomFor(lowestStart) || !staysOnField(page, table_->headHeight(textHeight))) {
            return Progress::NeedsPage;
        }
        page.y = table_->DrukujNaglowek(0, page.y, textHeight);
        // The counter is a member and is not reset here, so a call for a further page prints the
        // head again and resumes at the first row still waiting.
        for (; nextRow_ <= table_->rowCount(); ++nextRow_) {
            const bool room =
                page.hasRoomFor(lowestStart) && staysOnField(page, table_->rowHeight(nextRow_, textHeight));
            if (!room) break;
            page.y = table_->DrukujWiersz(nextRow_, 0, page.y, textHeight);
            table_->DrukujSumyDodaj(nextRow_);
            // Until this call a fresh page takes a row of any height; after it, further rows have
            // to fit.
            page.markUsed();
        }
        page.y = table_->DrukujSumy(0, page.y, textHeight);
        // Follows the drawing of the sums, because it moves them on to the next page.
        table_->DrukujSumyNastepnaStrona();
        if (nextRow_ <= table_->rowCount()) return Progress::NeedsPage;
        page.y -= tableGap;
        return Progress::Done;
    }

    bool staysOnField(const Page& page, double height) const {
        // A fresh page accepts any height, or a row taller than the field would be put off for
        // ever. Elsewhere the sums must fit under the row: at y 300 with sums of 150, a row of 100
        // leaves 50 and is placed, while one of 200 would end at -50 and waits.
        return page.fresh() || page.y - height - table_->sumsHeight(textHeight) >= 0;
    }

    Progress total(Page& page) const {
        if (!page.hasRoomFor(lowestStart)) return Progress::NeedsPage;
        printField(page, {"Razem", host_.ZLOTY(trip_.total) + " PLN", 1100, 1900, 1500}, true);
        return Progress::Done;
    }

    Progress signatures(Page& page) const {
        if (!page.hasRoomFor(signatureRoom)) return Progress::NeedsPage;
        const auto caption = [&](double x, const Text& text) {
            page.text({x, page.y, 700, textHeight}, text, centred);
        };
        // The total leaves y at the top of its own line, so on the same page the captions begin
        // 100 below that, 55 under its frame.
        page.y -= 100 + textHeight;
        caption(200, "Niniejszy rachunek przedkładam");
        caption(1200, "Rachunek zatwierdzam");
        page.y -= 200;
        page.line({200, page.y}, {900, page.y});
        page.line({1200, page.y}, {1900, page.y});
        page.y -= 5 + textHeight;
        caption(200, "Podpis delegowanego");
        caption(1200, "Podpis osoby upoważnionej");
        page.y -= 10;
        return Progress::Done;
    }

    Host& host_;
    const BusinessTrip& trip_;
    std::unique_ptr<DRUKARKATABELA> table_;
    Text title_;
    int nextRow_ = 1;
};

std::unique_ptr<DRUKARKATABELA> TripSheet::makeTable(Host& host, const BusinessTrip& trip) {
    auto table = host.printerObjects.newTable();
    table->IloscWierszy(1);
    const auto add = [&](const char* caption, double width, Align align, std::optional<int> decimals,
                         int itemLine = 1) {
        return table->NaglowekDodaj({.title = host.TXTTRANSLATE(caption),
                                     .width = width,
                                     .align = align,
                                     .decimals = decimals,
                                     .itemLine = itemLine});
    };
    const ColumnId number = add("L.p.", 100, Align::Right, {}, 2);
    // The table is 1950 wide in both forms: a delegation has no "KUP" column, and its 100 goes to
    // the description.
    const ColumnId description = add("Opis wydatku", trip.delegation ? 950 : 850, Align::Prose, {});
    const ColumnId value = add("Wartość w walucie", 300, Align::Right, 2);
    const ColumnId currency = add("Waluta", 150, Align::Centre, {});
    const ColumnId rate = add("Kurs", 150, Align::Right, 2);
    const ColumnId inPln = add("Wartość w PLN", 300, Align::Right, 2);
    // The empty id tests as false in the loop below, which then adds no such cell.
    const ColumnId deductible = trip.delegation ? ColumnId{} : add("KUP", 100, Align::Right, 2);

    int row = 0;
    for (const Expense& expense : trip.expenses) {
        table->NastepnyWiersz();
        table->Dodaj(number, STRTRIM(++row));
        table->Dodaj(description, expense.description);
        // The number goes along with its formatted text here and for the value in PLN. The rate
        // and the percentage are passed as text alone, as adding them up over the rows would mean
        // nothing.
        table->Dodaj(value, host.ZLOTY(expense.value), expense.value);
        table->Dodaj(currency, expense.currency);
        table->Dodaj(rate, host.formats.ZLOTYMPP(expense.rate, 4));
        table->Dodaj(inPln, host.ZLOTY(expense.valueInPln), expense.valueInPln);
        if (deductible) table->Dodaj(deductible, decimalText(expense.deductiblePercent, 2) + "%");
    }
    // Comes after the last row has been added and before printing asks the table for the heights
    // of its head and rows.
    table->Przygotuj();
    return table;
}

}  // namespace

void DRUKUJPODROZSLUZBOWA(Host& host, const Input& trips) {
    // Read ahead of the passes, so all of them print the same trips. The vector also outlives the
    // sheets, which refer to its elements.
    const std::vector<BusinessTrip> all = readTrips(trips);
    // Every pass builds the tables afresh, so that printing from the preview prints what it showed.
    printThroughWydruk(host, {}, [&](Page& page, WYDRUK& printout) {
        for (std::size_t trip = 0; trip < all.size(); ++trip) {
            // Breaks the page between trips only: three trips cause two breaks, with no empty page
            // before the first or after the last.
            if (trip > 0) page.next();
            TripSheet(host, all[trip]).print(page, printout);
        }
    });
}

}  // namespace selvane::trips
