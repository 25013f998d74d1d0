#pragma once

#include "layout/list_window.h"
#include "layout/page.h"
#include "layout/sums.h"

// The wide registers of fixed assets, which take two sheets a page on narrow paper.
// A page head starts at the page's y and lowers it to the top of the first row.
namespace selvane {

/// The register listing. Its summary row takes the sums of the initial values, the monthly write-offs, the inventory
/// values and the accumulated depreciation, and lowers y on either sheet.
void DRUKUJST(Host& host, const ListWindow& window);
void DRUKUJSTNAGLOWEK(Page& page, const std::vector<Text>& criteria);
void DRUKUJSTPODSUMOWANIE(Page& page, const ColumnAmounts& sums);

/// Table A1: part A, the values, and then part B, the liquidations. Each part starts at the top of the page given,
/// and leaves its last page open.
void DRUKUJTABELEA1(Host& host, const ListWindow& window);
void DRUKUJTABELEA1A(Page& page, const ListWindow& window);
void DRUKUJTABELEA1B(Page& page, const ListWindow& window);

/// Whether the heads of table A1 begin with the line of the page's number, date and company. The host leaves it out
/// by a part code below 1, which names no sheet.
enum class PageLine { Printed, LeftOut };
void DRUKUJTABELEA1NAGLOWEK(Page& page, const std::vector<Text>& criteria, PageLine line = PageLine::Printed);
void DRUKUJTABELEA1NAGLOWEKB(Page& page, const std::vector<Text>& criteria, PageLine line = PageLine::Printed);

/// Table A2: the year's write-offs, month by month.
void DRUKUJTABELEA2(Host& host, const ListWindow& window);
void DRUKUJTABELEA2NAGLOWEK(Page& page, const std::vector<Text>& criteria);

/// The depreciation plan.
void DRUKUJPLAN(Host& host, const ListWindow& window);
void DRUKUJPLANNAGLOWEK(Page& page, const std::vector<Text>& criteria);

}  // namespace selvane
