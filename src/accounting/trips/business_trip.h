#pragma once

#include <vector>

#include "platform/host.h"

// A business trip or a delegation, as the host has settled it.
namespace selvane::trips {

struct Expense {
    Text description;
    double value = 0;  ///< In its own currency.
    Text currency;
    double rate = 0;
    double valueInPln = 0;
    double deductiblePercent = 0;  ///< Read for business trips only.
};

struct BusinessTrip {
    /// The host keeps delegations in a table of their own; anything else is a business trip.
    bool delegation = false;
    int number = 0;
    Date settled;
    Text person;
    Text position;
    Text country;
    Text currency;
    double rate = 0;
    Text rateTable;
    Date rateTableDate;
    double allowancePerDay = 0;
    Text departure;
    Text destination;
    Text transport;
    Text purpose;
    Text remarks;
    Date start;
    Text startTime;
    Date end;
    Text endTime;
    Text duration;
    Text meals;
    double allowance = 0;  ///< In the trip's currency.
    double total = 0;      ///< In PLN.
    std::vector<Expense> expenses;

    static BusinessTrip read(const Input& trip);
};

/// One trip object, or an array of them; anything else holds none.
std::vector<BusinessTrip> readTrips(const Input& trips);

}  // namespace selvane::trips
