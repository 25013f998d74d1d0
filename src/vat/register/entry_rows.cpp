/*
 * Measures and prints an entry's row, except for its amounts, which the register supplies as a
 * callback. `row` measures first, because the height has to be known before the row is drawn, and
 * keeps the resulting `Layout` in the closure that draws it later. Measuring and printing thus
 * rely on the same texts, widths and depths, and a change to one must be matched in the other.
 * Drawing still asks the host about the current entry, for instance for the row's style.
 */
#include "vat/register/entry_rows.h"

#include <algorithm>

#include "layout/cell.h"
#include "layout/split_sheets.h"
#include "vat/register/column_rules.h"

namespace selvane::vat {
namespace {

constexpr double numberX = 150;
constexpr double numberWidth = 210;
constexpr double contractorX = 820;
constexpr double contractorWidth = 450;
constexpr double serviceX = 1520;
// From 1520 this ends at 2610, 10 short of the unshifted rule at 2620.
constexpr double serviceWidth = 1090;
/// The service band reaches this far up into the amounts above it.
constexpr double serviceRise = 5;

// `measureContractor` picks the form and `printContractor` follows it: the short name alone, then
// name, street and town on a line each, or name and address run together and wrapped.
enum class ContractorForm { ShortName, ThreeLines, Wrapped };

}  // namespace

// What `measure` works out for `print`. `height` is never less than `bodyHeight`, and only a
// wrapped contractor makes it more.
struct EntryRows::Layout {
    EntryDetails details;
    Text number;
    Text designation;
    Text shortName;
    Text contractor;
    ContractorForm contractorForm = ContractorForm::ShortName;
    Text service;

    double numberHeight = 0;
    /// Of the number with its designation.
    double numberBlockHeight = 0;
    double amountsHeight = 0;
    /// What the row takes without a wrapped contractor, which only lengthens the column rules.
    double bodyHeight = 0;
    double height = 0;

    /// The band of the note stops short of a second date.
    double noteEnd() const { return details.dates.size() > 1 ? 490 : contractorX; }
    // With two dates this is 490 - 150 - 10 = 330, otherwise 820 - 150 - 10 = 660. The dates must
    // therefore be in `details` before the note is measured.
    double noteWidth() const { return noteEnd() - numberX - 10; }
};

// Returns one or two dates, never none. Their number also decides how wide the note's band may be.
std::vector<Date> taxPointAndSaleDate(Host& host) {
    const Date taxPoint = host.FUNKCJEKSIEGOWE.DataObowiazkuPodatkowego();
    const Date sale = host.FUNKCJEKSIEGOWE.DataSprzedazyDlaEwidencjiSprzedazyVAT(true);
    if (sale.empty() || sale == taxPoint) return {taxPoint};
    return {taxPoint, sale};
}

Text transactionType(const Record& entry) {
    return entry.host().core.typTransakcji(entry[TYP_FAKT], entry[REJESTR]);
}

EntryRows::EntryRows(Host& host, Text title, double ruleShift)
    : host_(host),
      canvas_(host, host[PrzestrzenDruku]),
      look_(Look::of(host)),
      title_(std::move(title)),
      ruleShift_(ruleShift),
      wrapNumbers_(host[DrukarkaNumerDokumentuVATWWieluLiniach]),
      shortNames_(host[DrukarkaNazwaSkroconaVAT]) {
    if (!host[DrukarkaPustaKolumnaEwidencjiVAT]) rowNumberAlign_ = rowNumberAlign(host);
}

Row EntryRows::row(const Record& entry, int number, EntryDetails details) const {
    Layout layout = measure(entry, std::move(details));
    // `placed` is moved out here, before the next line moves the rest of the layout into the
    // closure.
    Row row{.height = layout.height, .placed = std::move(layout.details.placed)};
    row.draw = [this, entry, number, layout = std::move(layout)](Page& page) { print(page, entry, number, layout); };
    return row;
}

Ruling EntryRows::ruling() const {
    return {.top = [this](Page& page) { ruleAcross(page, Stroke::Thick); },
            .afterRow = [this](Page& page) { ruleAcross(page, Stroke::Thin); },
            .bottom =
                [this](Page& page) {
                    ruleAcross(page, Stroke::Thick);
                    page.y -= 15;
                }};
}

EntryRows::Layout EntryRows::measure(const Record& entry, EntryDetails details) const {
    const double h = look_.textHeight;
    Layout layout{.details = std::move(details)};
    measureNumber(entry, layout);

    // The transaction type has its room whether it is printed or not.
    const Text type = transactionType(entry);
    // Starts as the room for the type, and a note of the register's own can only enlarge it.
    double noteHeight = wrappedHeight(numberX, layout.noteWidth(), type);
    if (layout.details.typeAsNote) {
        layout.details.note = type;
    } else if (const auto& note = layout.details.note) {
        noteHeight = std::max(noteHeight, wrappedHeight(numberX, layout.noteWidth(), *note));
    }

    layout.amountsHeight = layout.details.amountLines * h;
    layout.service = entry[NAZWA_USL].trimmed();
    // The same depth that `printService` starts from, plus the wrapped name. Without a service it
    // is 0 and has no say in the maximum below.
    const double withService = layout.service.blank() ? 0
                                                      : layout.amountsHeight - serviceRise +
                                                            wrappedHeight(serviceX, serviceWidth, layout.service);
    // Full contractor data may need three lines, for name, street and town, so that much is kept
    // unless short names are chosen.
    const int leastLines = std::max(layout.details.leastLines, shortNames_ ? 1 : 3);
    // At a text height of 34, an unwrapped number with a designation takes 68. A note of 40 makes
    // that 108, which beats the three least lines at 102.
    layout.bodyHeight = std::max({layout.numberBlockHeight + noteHeight, leastLines * h, withService});

    layout.shortName = entry[NAZWA_SKR];
    measureContractor(layout);
    return layout;
}

void EntryRows::measureNumber(const Record& entry, Layout& layout) const {
    layout.number = entry[NUMER_DOK].trimmed();
    layout.designation = host_.FUNKCJEKSIEGOWE.ov();
    // A wrapped number gets 5 more under it; an unwrapped one takes exactly one line.
    layout.numberHeight = wrapNumbers_ ? wrappedHeight(numberX, numberWidth, layout.number) + 5 : look_.textHeight;
    layout.numberBlockHeight = layout.numberHeight + (layout.designation.blank() ? 0 : look_.textHeight);
}

// Expects `shortName` and `bodyHeight` to be set. The short name is the key for every contractor
// lookup and is trimmed only for printing.
void EntryRows::measureContractor(Layout& layout) const {
    layout.height = layout.bodyHeight;
    if (shortNames_) return;

    layout.contractor = host_.KONTRAHENT.nazwa(layout.shortName);
    layout.contractorForm = ContractorForm::ThreeLines;
    // The name alone decides: if it fits on one line, the three lines already allowed for in
    // `bodyHeight` suffice and the height stays as it is.
    if (canvas_.fitsOneLine({contractorX, 0, contractorWidth, look_.textHeight}, layout.contractor)) return;

    layout.contractor = host_.KONTRAHENT.nazwaIAdres(layout.shortName);
    layout.contractorForm = ContractorForm::Wrapped;
    layout.height = std::max(layout.height, wrappedHeight(contractorX, contractorWidth, layout.contractor));
}

double EntryRows::wrappedHeight(double x, double width, const Text& text) const {
    return canvas_.wrappedHeight({x, 0, width, look_.textHeight}, text);
}

// Runs for whichever part the page shows. The left-hand cells are guarded here, but `printAmounts`
// is called for every part and has to check `cells.part` itself. `page` is not changed, so y stays
// at the top of the row throughout.
void EntryRows::print(const Page& page, const Record& entry, int number, const Layout& layout) const {
    const RowStyle style = host_.FUNKCJEKSIEGOWE.warunekFP() ? RowStyle::Ordinary : RowStyle::SetApart;
    const RowCells cells{canvas_, look_, page.part, page.y, style};
    if (showsLeft(page.part)) {
        if (rowNumberAlign_) cells.text(cells.box(0, 60), STRTRIM(number), *rowNumberAlign_);
        printDocument(cells, entry, layout);
        printContractor(cells, layout);
    }
    layout.details.printAmounts(cells);
    if (!layout.service.blank()) printService(cells, layout);
    drawColumnRules(page, layout);
}

void EntryRows::printDocument(const RowCells& cells, const Record& entry, const Layout& layout) const {
    cells.text(cells.box(60, 45), STRTRIM(entry[MIES_VAT]), Align::Centre);
    cells.text(cells.box(105, 45), STRTRIM(entry[REJESTR]), Align::Centre);

    const TextBox numberBox = cells.box(numberX, numberWidth);
    wrapNumbers_ ? cells.wrapped(numberBox, layout.number) : cells.text(numberBox, layout.number);
    if (!layout.designation.blank()) cells.text(cells.box(numberX, 340, layout.numberHeight), layout.designation);
    if (const auto& note = layout.details.note) {
        // The note starts below the number and its designation, at the depth where `drawOuter`
        // ends the rule at 360 that would otherwise cut through it.
        cells.thickRule(layout.numberBlockHeight, numberX, layout.noteEnd());
        cells.wrapped(cells.box(numberX, layout.noteWidth(), layout.numberBlockHeight), *note);
    }

    cells.text(cells.box(360, 130), DTOC(entry[DATA]), Align::Centre);
    double depth = 0;
    // The first date shares the line of the document's number, and a second goes one line lower.
    for (const Date date : layout.details.dates) {
        cells.text(cells.box(490, 130, depth), DTOC(date), Align::Centre);
        depth += look_.textHeight;
    }
}

void EntryRows::printContractor(const RowCells& cells, const Layout& layout) const {
    Kontrahent& contractors = host_.KONTRAHENT;
    const auto line = [&](int index) { return cells.box(contractorX, contractorWidth, index * look_.textHeight); };

    cells.text(cells.box(620, 200), contractors.nip(layout.shortName), Align::Centre);
    switch (layout.contractorForm) {
        case ContractorForm::ShortName: cells.text(line(0), layout.shortName.trimmed()); break;
        case ContractorForm::Wrapped: cells.wrapped(line(0), layout.contractor); break;
        case ContractorForm::ThreeLines:
            canvas_.fitted(line(0), layout.contractor, cells.style());
            canvas_.fitted(line(1), contractors.ulica(layout.shortName), cells.style());
            canvas_.fitted(line(2), contractors.kodIMiejscowosc(layout.shortName), cells.style());
            break;
    }
}

void EntryRows::printService(const RowCells& cells, const Layout& layout) const {
    // Must equal the depth used in `measure`, or the wrapped name would not fit the height
    // reserved for it.
    const double depth = layout.amountsHeight - serviceRise;
    if (showsLeft(cells.part)) cells.text(cells.box(1270, 240, depth), "Nazwa usługi:", Align::Centre);
    if (showsRight(cells.part)) cells.wrapped(cells.box(serviceX, serviceWidth, depth), layout.service);
}

void EntryRows::drawColumnRules(const Page& page, const Layout& layout) const {
    const ColumnRules rules{canvas_, page.part, hasLongDateRules(host_, title_), layout.details.vatBand, ruleShift_};
    const double bodyEnd = page.y - layout.bodyHeight;
    const double amountsEnd = page.y - layout.amountsHeight;

    canvas_.startColumnRules(page.y);
    rules.drawOuter({bodyEnd, page.y - look_.textHeight, page.y - layout.numberBlockHeight});
    // With a service the amounts' rules stop at the band, and `drawServiceBand` carries on with
    // the few edges that frame it.
    rules.drawInner(layout.service.blank() ? bodyEnd : amountsEnd);
    if (!layout.service.blank()) rules.drawServiceBand(amountsEnd, bodyEnd);
    // An exact comparison is enough, because `height` starts as a copy of `bodyHeight` and changes
    // only when the contractor needs more.
    if (layout.height == layout.bodyHeight) return;

    const double bottom = page.y - layout.height;
    // A second stretch for the overhang of the contractor. With y at 1000, a body of 102 and a
    // height of 136, the first stretch runs from 1000 to 898 and this one from 898 to 864.
    canvas_.startColumnRules(bodyEnd);
    // With no `numberBlock` the rule at 360 is not continued, and those at 490 and 620 only with
    // `longDateRules`. `firstLine` has to be given, or the rules at 2730 and 2840 would be
    // missing.
    rules.drawOuter({.bottom = bottom, .firstLine = bottom});
    rules.drawInner(bottom);
}

void EntryRows::ruleAcross(const Page& page, Stroke stroke) const {
    DRUKILINIA(canvas_, columnSplitX, page.part, page.y, stroke);
    // Shifted columns end further right than the standard line, so the missing piece is added on
    // the sheet that shows them.
    if (ruleShift_ > 0 && showsRight(page.part)) canvas_.rule(page.y, wideEdge, wideEdge + ruleShift_, stroke);
}

}  // namespace selvane::vat
