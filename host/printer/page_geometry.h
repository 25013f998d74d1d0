#pragma once

#include <optional>

#include "host/page/sheet.h"
#include "host/session/variable_store.h"
#include "platform/host.h"

namespace selvane::standin::lumbrant {

/// The mapping of the print field onto the paper. Printouts change it in mid-pass, so it is kept only by
/// `KeptGeometry`, which knows when it is set.
struct PageGeometry {
    double scaleX = 1;
    double scaleY = 1;
    Point offset;

    static PageGeometry read(Host& host);

    Point onPaper(Point point) const { return {point.x * scaleX - offset.x, point.y * scaleY - offset.y}; }
    Rect onPaper(const Rect& rect) const;
    Rect inField(const Rect& paper) const;
};

/// The geometry as it was last read. Every text and rule needs it, and reading it takes six variables by name, so
/// it is read again only after one of them has been set.
class KeptGeometry {
public:
    /// `variables` must be those of the host that `read` is given.
    explicit KeptGeometry(VariableStore& variables);

    /// Throws Error as `PageGeometry::read` does, and then keeps nothing.
    const PageGeometry& read(Host& host);

private:
    const VariableStore& variables_;
    std::optional<PageGeometry> kept_;
    std::uint64_t readAfter_ = 0;  ///< The count of the watched sets when `kept_` was read.
};

/// Sets the geometry variables so that the field fills the sheet within its margins. A field that lies across the
/// sheet keeps its proportions instead, in the upper-left corner.
void fitFieldOnSheet(Host& host, Size sheet, Size field);
/// The same for two sheets side by side; the offset is that of the left one.
void fitFieldOnTwoSheets(Host& host, Size sheet, Size field);

}  // namespace selvane::standin::lumbrant
