#pragma once

#include "host/page/sheet.h"
#include "platform/host.h"

namespace selvane::standin::lumbrant {

/// The mapping of the print field onto the paper. Printouts change it in mid-pass, so it is never kept.
struct PageGeometry {
    double scaleX = 1;
    double scaleY = 1;
    Point offset;

    static PageGeometry read(Host& host);

    Point onPaper(Point point) const { return {point.x * scaleX - offset.x, point.y * scaleY - offset.y}; }
    Rect onPaper(const Rect& rect) const;
    Rect inField(const Rect& paper) const;
};

/// Sets the geometry variables so that the field fills the sheet within its margins. A field that lies across the
/// sheet keeps its proportions instead, in the upper-left corner.
void fitFieldOnSheet(Host& host, Size sheet, Size field);
/// The same for two sheets side by side; the offset is that of the left one.
void fitFieldOnTwoSheets(Host& host, Size sheet, Size field);

}  // namespace selvane::standin::lumbrant
