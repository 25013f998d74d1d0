#pragma once

#include "layout/page.h"

namespace selvane {

/// The print date and the company's header. Lowers y.
void printCompanyHeader(Page& page, HeaderMode mode = HeaderMode::Full);
/// The header of a wide page, or the present sheet's share of it. Lowers y.
void printWideHeader(Page& page, double splitX);

struct TitleStyle {
    double height = 80;
    double drop = 100;  ///< How far y is lowered.
    double width = 2100;
    Align align = Align::Left;
};

void printTitle(Page& page, const Text& title, TitleStyle style = {});

/// "3", or "3/7" once the pages have been counted.
Text pageOfPages(Host& host, int page);
/// The page-number line of documents, in the box whose lower edge is at y, unless the user has switched it off.
void printPageNumber(const Page& page, double y, const Text& label = "Strona ");

}  // namespace selvane
