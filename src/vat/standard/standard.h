#pragma once

#include "vat/register/entry_rows.h"
#include "vat/register/header.h"

// The standard register: a row for each entry, and sums by register.
namespace selvane::vat::standard {

inline constexpr double firstRateX = 1630;
inline constexpr double zeroRatedX = rateX(firstRateX, rateCount);
inline constexpr double exemptX = zeroRatedX + amountColumnWidth;
inline constexpr double withoutDeductionX = exemptX + amountColumnWidth;
inline constexpr double notSubjectX = withoutDeductionX + amountColumnWidth;

/// For each rate, whether some entry has an amount at its additional rate.
using AdditionalRates = std::array<bool, rateCount>;

/// What the second date column shows.
enum class Dates { TaxPointAndReceipt, TaxPointAndSale, Receipt };

/// It is the title that tells a sales register from the others.
Dates datesFor(const Text& title);

RegisterHeader header(Host& host, const ListWindow& window, const Text& title, int registerNumber,
                      const AdditionalRates& additionalRates);

/// All of an entry's amounts but its totals.
Amounts amountsOf(const Record& entry);
/// Those of its additional rates alone.
std::array<NetAndVat, rateCount> additionalAmountsOf(const Record& entry);
/// `amounts` are the entry's, with its totals.
EntryDetails detailsOf(const Record& entry, Dates dates, const Look& look, const Amounts& amounts);

}  // namespace selvane::vat::standard
