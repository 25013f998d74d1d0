/*
 * Prints the VAT register of import one-stop shop sales in euro by describing it to the shared
 * register engine. `kind` carries `survey`, which the engine calls once in each pass for the
 * header, the function that details an entry, and the sums. `detailsOf` then runs for each row
 * made, and the `printAmounts` it stores runs when that row is drawn. Rows and sums both take
 * their figures from `amountsInEuro`, which works on the selected area's current entry.
 */
#include "vat/ioss/ioss.h"
#include "vat/register/run.h"

namespace selvane::vat::ioss {
namespace {

/// The window may hold no month.
Text monthSuffix(Host& host, const ListWindow& window) {
    // The range is checked first because the number serves as an index into `Miesiace`: 3 gives "
    // - " and the text at index 3, while 0, 13 or an input that is no number gives nothing.
    const Input month = window["Filtr"][criterion::month];
    const bool isMonth = month.is(Value::Kind::Number) && month.number() >= 1 && month.number() <= 12;
    return isMonth ? " - " + host[Miesiace][month.integer()].text() : Text();
}

/// The totals are hidden by what they are before their conversion, the other amounts by what they are after it.
void printAmounts(const RowCells& cells, const Record& entry) {
    Host& host = entry.host();
    const Amounts euro = amountsInEuro(entry);
    const Totals stored = currentTotals(host, countedInTotals(host));

    // The country goes with the gross total: where zeros are hidden and the stored gross is zero,
    // both cells stay blank.
    if (showsLeft(cells.part) && cells.look.shows(stored.gross)) {
        cells.text(cells.box(1280, 110), host.KODKRAJU.kod(entry[KRAJ]));
        cells.money(cells.box(1390, 110), euro.total.gross);
    }
    if (!showsRight(cells.part)) return;

    if (cells.look.shows(stored.net)) cells.money(cells.box(1510, 110), euro.total.net);
    if (cells.look.shows(stored.vat)) cells.money(cells.box(1630, 110), euro.total.vat);
    for (std::size_t rate = 0; rate < rateCount; ++rate) {
        cells.amount(rateX(firstRateX, rate), rateCellWidth, euro.rates[rate].net);
        cells.amount(rateX(firstRateX, rate) + amountColumnWidth, rateCellWidth, euro.rates[rate].vat);
    }
    cells.amount(zeroRatedX, rateCellWidth, euro.zeroRated);
    cells.amount(exemptX, rateCellWidth, euro.exempt);
    cells.amount(notSubjectX, rateCellWidth, euro.notSubject);
}

EntryDetails detailsOf(const Record& entry) {
    FunkcjeKsiegowe& books = entry.host().FUNKCJEKSIEGOWE;
    EntryDetails details{.dates = taxPointAndSaleDate(entry.host())};
    if (books.korektaVIIDO()) {
        // A correction for April 2024 reads "Korekta 2024-04".
        details.note = "Korekta " + STRZERO(books.korektaVIIDORok(), 4) + "-" + STRZERO(books.korektaVIIDOmiesiac(), 2);
    }
    details.vatBand = entry.has(VAT_BEZODL) && !isZero(entry[VAT_BEZODL]);
    // Keeps its own copy of `entry`, since it runs when the row is drawn, after this function has
    // returned.
    details.printAmounts = [entry](const RowCells& cells) { printAmounts(cells, entry); };
    return details;
}

// The sums are added up here, before the rows are printed, so no tally is set. The closure keeps
// the finished section and hands out a copy at each call.
RegisterContent survey(const Area& entries, const VatRegisterRequest& request) {
    Host& host = entries.host();
    return {header(host, request.window, request.title, request.window["numerEwidencji"].integer()), detailsOf,
            [sums = sumsSection(host, groupsOf(entries))] { return sums; }};
}

// The shift of 10 takes the standard register's edge at 1740 to `firstRateX` at 1750. If one
// changes without the other, the rules no longer match the amounts.
const RegisterKind kind{
    .jobName = "Ewidencja VAT IOSS",
    .emptyQuestion = "Wydruk ewidencji VAT IOSS nie będzie zawierał żadnych pozycji. Czy mimo to chcesz kontynuować?",
    .ruleShift = 10,
    .survey = survey,
};

}  // namespace

RegisterHeader header(Host& host, const ListWindow& window, const Text& title, int registerNumber) {
    RegisterHeader head{.firstRateX = firstRateX};
    head.title = titleWithYear(host, title) + monthSuffix(host, window);
    head.registerLine = registerLine(host, registerNumber);
    head.dateCaption = {"Data", "ob.pod./sprzedaży"};
    // The rates are not listed: their captions come from `rateCaptions` and fill the stretch from
    // `firstRateX` to `zeroRatedX`.
    head.amountColumns = {
        {1270, 1390, {"Kraj"}},
        {1390, 1510, {"Brutto"}},
        {1510, 1630, {"Netto"}},
        {1630, firstRateX, {"VAT"}},
        {zeroRatedX, exemptX, {"Stawka", "0%"}},
        {exemptX, notSubjectX, {"Zwolnione"}},
        {notSubjectX, notSubjectX + amountColumnWidth, {"Nie", "podlega"}},
    };
    head.rateCaptions = {"Stawka podstawowa", "Stawka obniżona", "Stawka obniżona", "Stawka obniżona"};
    return head;
}

Amounts amountsInEuro(const Record& entry) {
    Host& host = entry.host();
    Amounts amounts = basicAmounts(entry);
    // The totals are already asked for in EUR, so `convert` below is applied to the other amounts
    // only.
    amounts.total = currentTotals(host, countedInTotals(host, "EUR"));
    const double rate = entry[KURS_EUR];
    if (sameKey(entry[WALUTA], "EUR") || rate == 0) return amounts;

    const auto convert = [&](double& amount) {
        if (amount != 0) amount = host.KURSY.przelicz(amount, rate, "EUR");
    };
    for (NetAndVat& pair : amounts.rates) {
        convert(pair.net);
        convert(pair.vat);
    }
    convert(amounts.zeroRated);
    convert(amounts.exempt);
    convert(amounts.notSubject);
    return amounts;
}

}  // namespace selvane::vat::ioss

namespace selvane {

void DRUKUJEWIDENCJEVATIOSS(Host& host, const VatRegisterRequest& request) {
    vat::printRegister(host, request, vat::ioss::kind);
}

}  // namespace selvane
