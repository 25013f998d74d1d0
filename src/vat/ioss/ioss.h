#pragma once

#include "vat/register/header.h"
#include "vat/register/look.h"

// The register of sales under the import one-stop shop: amounts in euro, and sums by country.
namespace selvane::vat::ioss {

inline constexpr double firstRateX = 1750;
inline constexpr double zeroRatedX = rateX(firstRateX, rateCount);
inline constexpr double exemptX = zeroRatedX + amountColumnWidth;
inline constexpr double notSubjectX = exemptX + amountColumnWidth;

RegisterHeader header(Host& host, const ListWindow& window, const Text& title, int registerNumber);

/// The amounts of the selected area's current entry. One without a rate of the euro keeps them as they are.
Amounts amountsInEuro(const Record& entry);

/// The sums of one country's ordinary entries or of its corrections; or, under the code "ZZ", the total of either kind.
struct Group {
    Text country;
    bool corrections = false;
    Amounts sums;

    bool isTotal() const { return country == "ZZ"; }
};

/// The ordinary groups by country and their total, then the same for corrections. Walks the selected area to its end.
std::vector<Group> groupsOf(const Area& entries);

/// Draws a group's line from the page's y, and lowers y. `opensKind` puts a gap above it.
void DRUKUJEWIDENCJEVATIOSSSUMY(Page& page, const Group& group, bool opensKind);

Section sumsSection(Host& host, const std::vector<Group>& groups);

}  // namespace selvane::vat::ioss
