/*
 * Prints the payments of one contractor, taken from the window's area, as a statement. It supplies
 * the columns, the cells and the titles, while `printContractorTable` adds the row number and the
 * kind and does the printing.
 */
#include "settlements/frame.h"
#include "settlements/settlement.h"
#include "settlements/settlements.h"
#include "settlements/statements/contractor_table.h"

namespace selvane {
namespace {

using namespace settlements;

// In the order of `cells`. Only the payment is summed, as the other amounts belong to the
// document: one of 1 000,00 paid in two parts would add 2 000,00.
const std::vector<TableColumn> columns{
    {.title = "Data zapłaty", .width = 200, .align = Align::Centre},
    {.title = "Numer dokumentu", .width = 450},
    {.title = "Data dokumentu", .width = 200, .align = Align::Centre},
    {.title = "Termin płatności", .width = 200, .align = Align::Centre},
    {.title = "Forma płatności", .width = 350, .align = Align::Prose},
    {.title = "Kwota zapłaty", .width = 200, .summed = true, .align = Align::Right},
    {.title = "Wartość dokumentu", .width = 200, .align = Align::Right},
    {.title = "Dotychczas zapłacono", .width = 200, .align = Align::Right},
    {.title = "Pozostało do zapłaty", .width = 200, .align = Align::Right},
};

std::vector<Criterion> criteriaOf(Host& host, const ListWindow& window) {
    Criteria criteria(host, window);
    criteria.formatted(1, "Typ", kindCriterion).text(2, "Kontrahent");
    addPeriod(criteria, 3, "Data zapłaty");
    return criteria.lines();
}

// Always returns cells, so no record of the area is left out. The payment goes through
// `signedByKind`, so one of 200,00 on a cost prints as 200,00 and lowers the sum by 200.
std::vector<TableCell> cells(const Record& payment) {
    Host& host = payment.host();
    return {host.DTOCDRUK(payment[DATA_Z]),   payment[NUMER_DOK].trimmed(),   host.DTOCDRUK(payment[DATA]),
            host.DTOCDRUK(payment[TERMIN_P]), payment[FORMA_P].trimmed(),     signedByKind(payment, payment[KWOTA_Z]),
            host.ZLOTY(payment[BRUTTO]),      host.ZLOTY(payment[WARTOSC_Z]), host.ZLOTY(leftToPay(payment))};
}

}  // namespace

void DRUKUJROZLICZENIEZESTAWIENIEZAPLATKLIENTA(Host& host, const ListWindow& window, const Text& shortName) {
    const Text name = "Zestawienie zapłat kontrahenta ";
    printContractorTable(host, window.area(host),
                         {.printName = name + shortName.trimmed(),
                          .title = name + host.KONTRAHENT.nazwa(shortName),
                          .criteria = criteriaOf(host, window),
                          .columns = columns,
                          .cells = cells});
}

}  // namespace selvane
