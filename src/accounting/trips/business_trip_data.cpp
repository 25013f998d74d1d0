/*
 * Turns the host's loosely typed trip objects into BusinessTrip values. readTrips settles whether
 * it was given one object or an array, and BusinessTrip::read then copies the named fields and the
 * expense rows of each trip. The amounts are taken as the host gives them; no sum, rate or
 * allowance is worked out here.
 */
#include "accounting/trips/business_trip.h"

namespace selvane::trips {
namespace {

// Cells are taken by position, from 1. The sixth is not even asked for when the trip is a
// delegation, and the percentage is then 0.
Expense readExpense(const Input& row, bool delegation) {
    return {.description = row[1].text(),
            .value = row[2].number(),
            .currency = row[3].text(),
            .rate = row[4].number(),
            .valueInPln = row[5].number(),
            .deductiblePercent = delegation ? 0 : row[6].number()};
}

}  // namespace

BusinessTrip BusinessTrip::read(const Input& trip) {
    // Compared as it stands: "deleg" or "DELEG " is a business trip.
    const bool delegation = trip["cPlik"].text() == Text("DELEG");
    // Fields read through orElse have a fallback here: an empty text, a rate of 0 or the empty
    // date. The initialisers must keep the order in which the struct declares its members, or this
    // does not compile.
    BusinessTrip read{.delegation = delegation,
                      .number = trip["nNumer"].integer(),
                      .settled = trip["dDataRozliczenia"].date(),
                      .person = trip["cOsoba"].text(),
                      .position = trip["cStanowisko"].orElse(""),
                      .country = trip["cKraj"].text(),
                      .currency = trip["cWaluta"].text(),
                      .rate = trip["nKurs"].orElse(0.0),
                      .rateTable = trip["cTabela"].orElse(""),
                      .rateTableDate = trip["dTabela"].orElse(Date()),
                      .allowancePerDay = trip["nDietaNaDobe"].number(),
                      .departure = trip["cMiejsceWyjazdu"].text(),
                      .destination = trip["cMiejscowoscDocelowa"].text(),
                      .transport = trip["cSrodekTransportu"].text(),
                      .purpose = trip["cCelPodrozy"].orElse(""),
                      .remarks = trip["cUwagi"].orElse(""),
                      .start = trip["dDataRozpoczecia"].date(),
                      .startTime = trip["cCzasRozpoczecia"].text(),
                      .end = trip["dDataZakonczenia"].date(),
                      .endTime = trip["cCzasZakonczenia"].text(),
                      .duration = trip["cCzasPodrozy"].text(),
                      .meals = trip["cPosilki"].orElse(""),
                      .allowance = trip["nDieta"].number(),
                      .total = trip["nRazem"].number()};
    for (const Input& row : trip["aPozycje"].elements()) read.expenses.push_back(readExpense(row, delegation));
    return read;
}

std::vector<BusinessTrip> readTrips(const Input& trips) {
    if (trips.is(Value::Kind::Object)) return {BusinessTrip::read(trips)};
    // An empty array and a value of another kind give the same result, an empty vector.
    if (!trips.is(Value::Kind::Array)) return {};
    std::vector<BusinessTrip> all;
    for (const Input& trip : trips.elements()) all.push_back(BusinessTrip::read(trip));
    return all;
}

}  // namespace selvane::trips
