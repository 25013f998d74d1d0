/*
 * Turns the entries of the book into rows, each with a height, its amounts and a function that
 * draws it on a sheet. The user's settings are read once, at construction, and the same flags then
 * decide what is read, measured and printed, so the three must change together. The contractor is
 * either printed in full in two columns, or fitted into one slot with a limited number of lines.
 * While pages are merely counted, just the texts that can raise the height are read.
 */
#include "accounting/taxbook/entry_rows.h"

#include <algorithm>

#include "layout/cell.h"

namespace selvane::taxbook {
namespace {

constexpr int mostContractorLines = 3;

int settleContractorLines(Host& host) {
    const Input lines = host[DrukarkaIloscWierszyKontrahentaKPiR];
    // A number from 1 to 3 is accepted. Anything else, such as 0, 4 or a value of another kind,
    // becomes 3 and is written back, so that later readers of the setting find the same number.
    if (lines.is(Value::Kind::Number) && lines.number() >= 1 && lines.number() <= mostContractorLines) {
        return lines.integer();
    }
    host.variables.set(DrukarkaIloscWierszyKontrahentaKPiR.name, mostContractorLines);
    return mostContractorLines;
}

/// Entries that are numbered afresh in every month may carry the month after their number.
Text numberSuffix(Host& host, const Period& period) {
    // The month is tested first, as a period without one has nothing to dereference below. In
    // March entry 12 is printed as 12/3.
    const bool wanted = period.month() && host[DrukarkaLPKPiRZMiesiacem] && host[TypNumeracji] == 0;
    return wanted ? "/" + STRTRIM(period.month()->number) : Text();
}

Text withoutCentury(Date date) {
    const Text whole = DTOC(date);
    // This relies on a date of ten characters with the year last, of which the first two digits of
    // the year are dropped.
    return whole.left(6) + whole.mid(8, 2);
}

}  // namespace

/// A text that the options leave out is empty.
struct EntryRows::Entry {
    Text number;
    Text eventDate;
    Text documentDate;
    Text documentNumber;
    Text shortName;
    Text name;
    Text address;
    Text description;
    Text researchDescription;
    Text remarks;
    ColumnAmounts amounts;
};

// Members are initialised in the order of their declaration, so addressColumn_ and
// contractorLines_ must be declared before the flags that use them. The document's date goes on
// the second line of a row, and is therefore left out when rows may have just one.
EntryRows::EntryRows(Host& host, const BookLayout& layout, const Period& period)
    : book_(layout),
      layout_(layout.row),
      contractorLines_(settleContractorLines(host)),
      addressColumn_(host[DrukarkaOddzielnyAdresKPiR]),
      wholeDescriptions_(addressColumn_ || layout_.wholeDescriptions),
      wholeDocumentNumber_(host[DrukarkaNumerDokumentuKPiRWWieluLiniach]),
      withDocumentDate_(host[DrukarkaKPIRDataDokumentu] && (addressColumn_ || contractorLines_ > 1)),
      hideZeros_(host[ukryjWartoscZero]),
      numberAlign_(rowNumberAlign(host)),
      numberSuffix_(numberSuffix(host, period)) {}

Row EntryRows::row(const Page& page, const Record& record) const {
    // read starts with readMeasured, so a row is equally high whether pages are counted or
    // printed. When counting, the amounts keep their default values.
    Entry entry = page.counting ? readMeasured(record) : read(record);
    Row row{.height = heightOf(page, entry), .amounts = entry.amounts};
    // The entry is moved only after its height and amounts have been taken. The function also
    // holds this object, which must therefore outlive the row.
    row.draw = [this, entry = std::move(entry)](const Page& sheet) {
        if (showsLeft(sheet.part)) printLeftTexts(sheet, entry);
        printAmounts(sheet, entry.amounts);
        if (showsRight(sheet.part)) printRightTexts(sheet, entry);
    };
    return row;
}

EntryRows::Entry EntryRows::read(const Record& record) const {
    Host& host = record.host();
    Entry entry = readMeasured(record);
    entry.number = STRTRIM(record[NR]) + numberSuffix_;
    entry.eventDate = layout_.eventDateForm == EventDate::DayOfMonth
                          ? STRZERO(record[DZIEN], 2)
                          : withoutCentury(host.FUNKCJEKSIEGOWE.dataZdarzeniaGospodarczego());
    if (withDocumentDate_) entry.documentDate = withoutCentury(record[DATA]);
    if (!wholeDocumentNumber_) entry.documentNumber = record[NUMER_DOK].trimmed();
    if (!addressColumn_) entry.shortName = record[NAZWA_SKR];
    if (!wholeDescriptions_) readDescriptions(record, entry);
    // The amounts, like the whole event date and the remarks, are asked of the host without naming
    // a record. The record must therefore still be the host's current entry.
    entry.amounts = entryAmounts(host, book_.kind);
    return entry;
}

EntryRows::Entry EntryRows::readMeasured(const Record& record) const {
    Host& host = record.host();
    Entry entry;
    // With an address column the name and address wrap freely and affect the height, so they are
    // looked up now. Otherwise the short name is enough until the row is drawn.
    if (addressColumn_) {
        entry.shortName = record[NAZWA_SKR];
        entry.name = host.KONTRAHENT.nazwa(entry.shortName);
        entry.address = host.KONTRAHENT.adres(entry.shortName);
    }
    if (wholeDocumentNumber_) entry.documentNumber = record[NUMER_DOK].trimmed();
    if (wholeDescriptions_) readDescriptions(record, entry);
    return entry;
}

void EntryRows::readDescriptions(const Record& record, Entry& entry) const {
    entry.description = record[OPIS].trimmed();
    if (layout_.researchDescription) entry.researchDescription = record[OPIS_KDBR].trimmed();
    entry.remarks = record.host().FUNKCJEKSIEGOWE.UWAGI().trimmed();
}

double EntryRows::heightOf(const Canvas& canvas, const Entry& entry) const {
    // This is the least height, which longer texts may raise. With a text height of 35 and a step
    // of 30, two lines take 65 and three take 95.
    double height = heightOfLines(addressColumn_ ? 2 : contractorLines_);
    const auto makeRoom = [&](TextSlot slot, const Text& text, double padding) {
        // An empty text must not add its padding to the row.
        if (text.empty()) return;
        const TextBox firstLine{slot.x, 0, slot.width, layout_.textHeight};
        height = std::max(height, canvas.wrappedHeight(firstLine, text, {layout_.lineStep}) + padding);
    };
    makeRoom(layout_.name, entry.name, layout_.padding);
    makeRoom(layout_.address, entry.address, 0);
    if (wholeDocumentNumber_) makeRoom(layout_.documentNumber, entry.documentNumber, layout_.padding);
    if (wholeDescriptions_) {
        makeRoom(layout_.description, entry.description, 0);
        if (layout_.researchDescription) makeRoom(*layout_.researchDescription, entry.researchDescription, 0);
        // The remarks are measured up to the edge of the table.
        makeRoom({layout_.remarks.x, layout_.remarks.width + 5}, entry.remarks, layout_.padding);
    }
    return height;
}

double EntryRows::heightOfLines(int lines) const {
    // It serves both as the height of a row and, in box, as the distance from the row's top to the
    // lower edge of a given line.
    return layout_.textHeight + (lines - 1) * layout_.lineStep;
}

void EntryRows::printLeftTexts(const Page& page, const Entry& entry) const {
    page.text(box(page, layout_.number), entry.number, {numberAlign_});
    page.text(box(page, layout_.eventDate), entry.eventDate, centred);
    if (withDocumentDate_) page.text(box(page, layout_.documentDate, 2), entry.documentDate, centred);
    if (wholeDocumentNumber_) {
        printWhole(page, layout_.documentNumber, entry.documentNumber);
    } else {
        page.text(box(page, layout_.documentNumber), entry.documentNumber);
    }
    if (addressColumn_) {
        printWhole(page, layout_.name, entry.name);
        printWhole(page, layout_.address, entry.address);
    } else {
        printNameAndAddress(page, entry.shortName);
    }
    printDescription(page, layout_.description, entry.description);
}

void EntryRows::printRightTexts(const Page& page, const Entry& entry) const {
    if (layout_.researchDescription) printDescription(page, *layout_.researchDescription, entry.researchDescription);
    printDescription(page, layout_.remarks, entry.remarks);
}

/// With three lines to fill, a name that takes only one is followed by the street and the town, each on its own.
void EntryRows::printNameAndAddress(const Page& page, const Text& shortName) const {
    Kontrahent& contractors = page.host().KONTRAHENT;
    const TextSlot slot = layout_.nameAndAddress;
    if (contractorLines_ == mostContractorLines) {
        const Text name = contractors.nazwa(shortName);
        // A longer name falls through to the call at the end, which fits name and address as one
        // text into the same three lines.
        if (page.fitsOneLine(box(page, slot), name)) {
            page.fitted(box(page, slot), name);
            page.fitted(box(page, slot, 2), contractors.ulica(shortName));
            page.fitted(box(page, slot, 3), contractors.kodIMiejscowosc(shortName));
            return;
        }
    }
    page.fitted(box(page, slot), contractors.nazwaIAdres(shortName), {layout_.lineStep}, contractorLines_);
}

void EntryRows::printDescription(const Page& page, TextSlot slot, const Text& text) const {
    if (text.empty()) return;
    // Whole texts may run past the first lines because heightOf has made room for them under the
    // same flag.
    if (wholeDescriptions_) return printWhole(page, slot, text);
    page.fitted(box(page, slot), text, {layout_.lineStep}, contractorLines_);
}

void EntryRows::printWhole(const Page& page, TextSlot slot, const Text& text) const {
    page.wrapped(box(page, slot), text, {layout_.lineStep});
}

void EntryRows::printAmounts(const Page& page, const ColumnAmounts& amounts) const {
    for (const auto& [x, position] : book_.amounts) {
        // The sheet is chosen by the column's left edge, as in the head, so an amount appears on
        // the same sheet as its caption.
        if (!showsColumn(page, x) || (hideZeros_ && isZero(amounts[position]))) continue;
        page.text(box(page, {x, layout_.amountWidth}), page.host().ZLOTY(amounts[position]), rightAligned);
    }
}

TextBox EntryRows::box(const Page& page, TextSlot slot, int line) const {
    return {slot.x, page.y - heightOfLines(line), slot.width, layout_.textHeight};
}

}  // namespace selvane::taxbook
