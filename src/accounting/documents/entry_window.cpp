/*
 * Reads the host's entry window by the names of its fields and methods and turns the values into
 * plain structs for the printing code. Each reader takes one group of the window, and the two row
 * lists keep the order in which the window gives their elements. The label helper at the end draws
 * at the page's y and leaves it to the caller to move down.
 */
#include "accounting/documents/entry_window.h"

namespace selvane::documents {

LedgerAccount LedgerAccount::read(const Input& field) {
    const Input rentalKind = field["nNajemTyp"];
    return {.rentalKind = rentalKind.isEmpty() ? 0 : rentalKind.integer(),
            .bookCode = field["nKsiega"].integer(),
            .description = field["opis"].text().trimmed()};
}

VatDates VatDates::read(const Input& group) {
    const auto dated = [&](Name method) { return group.call(method, {true}).date(); };
    return {.sale = dated("pobierzDateSprzedazy"),
            .taxPoint = dated("pobierzDateObowiazkuPodatkowego"),
            .receipt = dated("pobierzDateOtrzymania"),
            .salesMonth = group["pobierzMiesiacDostawy"].integer(),
            .purchaseMonth = group["pobierzMiesiacOtrzymania"].integer()};
}

RateRow RateRow::read(const Input& row) {
    RateRow rate{.net = row["Netto"].number(), .vat = row["Vat"].number()};
    rate.shown = !row["Netto"].isEmpty() || !row["Vat"].isEmpty();
    // An empty row goes back with no caption and both flags false. A row with just one of the two
    // amounts filled is still shown.
    if (!rate.shown) return rate;
    rate.caption = row["Opis"].text().trimmed();
    rate.withoutDeduction = row.object().isDerivedFrom("PozycjaStawkiVATBezOdliczen");
    // A row without deduction has VAT whatever "MaPoleVAT" says.
    rate.hasVat = rate.withoutDeduction || row["MaPoleVAT"].isTrue();
    return rate;
}

ExchangeRate EntryWindow::exchangeRate() const {
    const Input rate = field(15);
    return {.currency = currency(),
            .rate = rate["PobierzDana"].number(),
            .table = rate["pobierzTabele"].text(),
            .tableDate = rate["pobierzDateTabeli"].date()};
}

Text EntryWindow::markings() const {
    Text marking = text(50).trimmed();
    const Text second = field(51)["PobierzZawartosc"].text().trimmed();
    // The comma goes in only between two markings that are both present.
    if (!second.empty()) marking += Text(marking.empty() ? "" : ", ") + second;
    return marking;
}

std::vector<RateRow> EntryWindow::rateRows() const {
    std::vector<RateRow> rows;
    for (const Input& row : vatLines_["PozycjaStawkiVAT"].elements()) rows.push_back(RateRow::read(row));
    return rows;
}

std::vector<BookColumnRow> EntryWindow::bookColumns() const {
    std::vector<BookColumnRow> rows;
    const std::vector<Input> columns = bookColumns_["pozycjaKolumnyPKPiR"].elements();
    // The window counts its columns from 1 and the vector from 0, so column 1 is columns[0].
    for (int index = 1; index <= static_cast<int>(columns.size()); ++index) {
        const bool isSum = bookColumns_.call("pozycjaKolumnyPKPiRJestSuma", {index}).isTrue();
        rows.push_back({columns[index - 1], isSum});
    }
    return rows;
}

void printLabelRow(const Page& page, const Text& label, const Text& value, double valueWidth) {
    page.text({10, page.y - 50, 980, 50}, label, rightAligned);
    page.text({1000, page.y - 50, valueWidth, 50}, value);
}

}  // namespace selvane::documents
