/*
 * Prints the history of one contractor's documents, with their delay, payment date and amounts.
 * The filters of the window become the criteria, each record of the area becomes a row through
 * `cells`, and `printContractorTable` numbers, sums and prints them.
 */
#include "settlements/frame.h"
#include "settlements/settlement.h"
#include "settlements/settlements.h"
#include "settlements/statements/contractor_table.h"

namespace selvane {
namespace {

using namespace settlements;

// In the order of the cells below. All three amounts can be summed here, since a row stands for a
// document and not for a single payment.
const std::vector<TableColumn> columns{
    {.title = "Numer dokumentu", .width = 450},
    {.title = "Data dokumentu", .width = 200, .align = Align::Centre},
    {.title = "Termin płatności", .width = 200, .align = Align::Centre},
    {.title = "Opóźnienie w zapłacie", .width = 100, .align = Align::Centre},
    {.title = "Data zapłaty", .width = 200, .align = Align::Centre},
    {.title = "Wartość dokumentu", .width = 200, .summed = true, .align = Align::Right},
    {.title = "Dotychczas zapłacono", .width = 200, .summed = true, .align = Align::Right},
    {.title = "Pozostało do zapłaty", .width = 200, .summed = true, .align = Align::Right},
    {.title = "Forma płatności", .width = 350, .align = Align::Prose},
};

std::vector<Criterion> criteriaOf(Host& host, const ListWindow& window) {
    Criteria criteria(host, window);
    criteria.formatted(1, "Typ rozliczenia", [](const Input& kind) { return nameAt(kind, {"przychód", "koszt"}); });
    criteria.formatted(2, "Dokumenty", [](const Input& state) {
        return nameAt(state, {"zapłacone", "niezapłacone", "niezapłacone w terminie"});
    });
    addPeriod(criteria, 3, "Data dokumentu");
    return criteria.lines();
}

/// The table's physically last record is the window's own, and no document.
std::optional<std::vector<TableCell>> cells(const Area& document) {
    Host& host = document.host();
    // An empty result makes `filledTable` skip the record, which then gets no number and adds
    // nothing to the sums. The position is known to the area, which is why this takes an `Area`
    // and not a `Record`.
    if (document.position() == host.areas.LASTREC(document.number())) return {};

    // A default cell stands in for a zero delay, a missing payment date and a settled amount, so
    // that the rows with something open stand out.
    const TableCell nothing;
    const TableCell delay = document[OPOZNIENIE] == 0 ? nothing : STRTRIM(document[OPOZNIENIE]);
    const TableCell paidOn = document[DATA_P].empty() ? nothing : host.DTOCDRUK(document[DATA_P]);
    // Leaving out a zero does not change the column's sum. With 100 gross and 40 paid, the cell
    // shows 60 and adds 60 for an income or -60 for a cost.
    const TableCell left = isZero(leftToPay(document)) ? nothing : signedByKind(document, leftToPay(document));
    return std::vector<TableCell>{document[NUMER_DOK].trimmed(),
                                  host.DTOCDRUK(document[DATA]),
                                  host.DTOCDRUK(document[TERMIN_P]),
                                  delay,
                                  paidOn,
                                  signedByKind(document, document[BRUTTO]),
                                  signedByKind(document, document[WARTOSC_Z]),
                                  left,
                                  document[FORMA_P].trimmed()};
}

}  // namespace

void DRUKUJROZLICZENIEHISTORIA(Host& host, const ListWindow& window, const Text& shortName) {
    // The records come from the area that the window holds under this name. The short name serves
    // the title and selects nothing.
    printContractorTable(host, window.area(host, "nWorkSpace"),
                         {.printName = "Historia rozrachunków",
                          .title = "Historia rozrachunków - " + host.KONTRAHENT.nazwa(shortName),
                          .criteria = criteriaOf(host, window),
                          .columns = columns,
                          .cells = cells});
}

}  // namespace selvane
