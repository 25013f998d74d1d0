/*
 * Fills a table with the payment schedule of the window's settlements and has it printed.
 * fillTable holds the area open just long enough to work out the columns and add the rows; the
 * entry point then sets the name, adds the ticked criteria as filter lines and calls drukuj. The
 * lists in columns() and cells() are matched by position and must change together.
 */
#include <optional>

#include "layout/criteria.h"
#include "layout/table.h"
#include "settlements/settlement.h"
#include "settlements/settlements.h"

namespace selvane {
namespace {

using namespace settlements;

constexpr int salesRegister = 1;
constexpr int purchaseRegister = 5;

/// " od … do …" from two neighbouring criteria, each as far as it is ticked.
Text range(const Criteria& criteria, int from, Text (*format)(const Input&)) {
    const auto bound = [&](int criterion, const Text& word) {
        // An unticked criterion gives an empty text, so a range may have one bound, both or none.
        // With only the second ticked the result is just " do " and its value; with neither it is
        // empty, which addCriteria uses to leave out the whole line.
        return criteria.ticked(criterion) ? word + format(criteria.filter(criterion)) : Text();
    };
    return bound(from, " od ") + bound(from + 1, " do ");
}

void addCriteria(DRUKARKATABELA& table, Criteria criteria) {
    const auto date = [](const Input& value) { return DTOC(value.date()); };
    const auto days = [](const Input& value) { return STRTRIM(value.number()); };
    if (const Text dates = range(criteria, 1, date); !dates.empty()) criteria.add("Data dokumentu", dates);
    if (const Text dates = range(criteria, 8, date); !dates.empty()) criteria.add("Termin płatności", dates);
    // Criteria 3 and 4 are the bounds of the delay. The unit is added once after the range, so 5
    // and 10 give " od 5 do 10 dni".
    if (const Text delay = range(criteria, 3, days); !delay.empty()) criteria.add("Zwłoka w dniach", delay + " dni");
    criteria.text(5, "Kontrahent: ").text(6, "Przedstawiciel handlowy: ").text(7, "Forma płatności: ");
    for (const Text& line : criteria.sentences()) table.dodajFiltr(line);
}

// Decides whether the last column is printed; one settlement with a representative is enough to
// keep it.
bool anyRepresentative(const Area& settlements) {
    return settlements.anyInFileOrder([](const Record& settlement) { return !settlement[PRZED_HAND].blank(); });
}

std::vector<TableColumn> columns(Host& host, const Area& settlements) {
    const bool withoutVat = !host.oFirma.CzyWVAT();
    return {
        {.title = "Numer\r\ndokumentu", .width = 250, .align = Align::Prose},
        {.title = "Kontrahent", .width = 400, .align = Align::Prose},
        {.title = "Data\r\ndokumentu", .width = 175, .align = Align::Centre},
        {.title = "Termin\r\npłatności", .width = 175, .align = Align::Centre},
        {.title = "Zwłoka", .width = 100, .align = Align::Right},
        {.title = "Czas do zapłaty", .width = 100, .align = Align::Right},
        {.title = "Wartość dokumentu", .width = 155, .summed = true, .align = Align::Right},
        {.title = "W tym\r\nVAT", .width = 155, .summed = true, .omitted = withoutVat, .align = Align::Right},
        {.title = "Transakcja", .width = 155, .align = Align::Prose},
        {.title = "Dotychczas zapłacono", .width = 155, .summed = true, .align = Align::Right},
        {.title = "Pozostało do zapłaty", .width = 155, .summed = true, .align = Align::Right},
        {.title = "Forma płatności", .width = 275, .align = Align::Prose},
        {.title = "Przed.\r\nhandl.", .width = 60, .omitted = !anyRepresentative(settlements), .align = Align::Prose},
    };
}

std::vector<TableCell> cells(Host& host, const Record& settlement, int vatRegister) {
    // The sign of the days picks the column: -3 fills the delay with 3, 4 fills the time left with
    // 4, and 0 leaves both empty.
    const int days = daysToPay(settlement);
    // Thirteen cells for the thirteen columns, including those that columns() marks as omitted; a
    // cell left out here would shift the values after it.
    return {settlement[NUMER_DOK],
            host.KONTRAHENT.nazwa(settlement[NAZWA_SKR]),
            settlement[DATA],
            settlement[TERMIN_P],
            days < 0 ? TableCell(-days) : TableCell(),
            days > 0 ? TableCell(days) : TableCell(),
            settlement[BRUTTO],
            settlement[VAT],
            host.core.typTransakcji(settlement[TYP_FAKT], vatRegister),
            settlement[WARTOSC_Z],
            leftToPay(settlement),
            settlement[FORMA_P],
            settlement[PRZED_HAND]};
}

/// The area is given back before the table is returned. Should that fail, GCC 12 would not destroy a table
/// constructed in the place of the result, so the table is a local of its own and is moved out.
Table fillTable(Host& host, const ListWindow& window, int vatRegister) {
    std::optional<Table> table;
    {
        const ListedArea settlements(window.area(host));
        table.emplace(host, columns(host, settlements));
        for (const Record& settlement : settlements.fromTop()) table->addRow(cells(host, settlement, vatRegister));
    }
    return std::move(*table);
}

}  // namespace

void DRUKUJROZLICZENIETERMINARZ(Host& host, const ListWindow& window, const Text& title, int vatRegister) {
    // Whatever is not the sales register counts as purchases, so 1 stays 1 and any other number
    // becomes 5 before it reaches typTransakcji.
    const Table table = fillTable(host, window, vatRegister == salesRegister ? salesRegister : purchaseRegister);
    table->cNazwa = title;
    addCriteria(*table, Criteria(host, window, "Zaznaczony"));
    table->drukuj();
}

}  // namespace selvane
