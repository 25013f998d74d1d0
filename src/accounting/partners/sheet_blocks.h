#pragma once

#include "layout/page_flow.h"

// The blocks of a partner's yearly sheet. Unlike a list's rows, most of their texts stand on y rather than hang from
// it. Each block that has a page threshold waits for the next page while y is below it.
namespace selvane::partners {

/// A month's social-insurance and health figures, as the host worked them out.
struct MonthInsurance {
    double socialBase = 0;
    bool pension = false;
    bool disability = false;
    bool sickness = false;
    bool accident = false;
    bool labourFund = false;
    double socialContributions = 0;
    bool socialByHand = false;
    double socialToDeduct = 0;
    double healthBase = 0;
    double healthContribution = 0;
    bool healthByHand = false;
    double healthToDeduct = 0;

    static MonthInsurance read(const Input& row);
};

/// January to December.
using YearInsurance = std::vector<MonthInsurance>;

/// Reads the host's twelve rows, and refuses fewer or shorter ones.
YearInsurance readYearInsurance(const Input& rows);

/// The whole sheet from the page's y: the first page's title, the blocks, and the continuation titles of any
/// further pages.
void printSheet(Page& page, const Record& partner, const YearInsurance& year);

/// The personal data and, for a firm not taxed by lump sum, how the partner's income tax is settled.
void printPersonalData(Page& page, const Record& partner);

/// "ZUS i ubezpieczenie zdrowotne", which is always printed, whole.
Section insuranceBlock(const Record& partner, const YearInsurance& year);

/// The monthly grids that the partner's figures call for: the shares in the firm before the insurance block, the
/// amounts that increase revenue and the rental income after it.
std::vector<Section> gridsBeforeInsurance(const Record& partner);
std::vector<Section> gridsAfterInsurance(const Record& partner);

}  // namespace selvane::partners
