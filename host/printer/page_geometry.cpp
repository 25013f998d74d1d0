#include "host/printer/page_geometry.h"

#include <algorithm>
#include <cmath>

namespace selvane::standin::lumbrant {
namespace {

// Kept free besides the margins. Envelopes and split pages work their own geometry out with the same figures.
constexpr double reserveRight = 61;
constexpr double reserveTop = 60;

/// The right sheet of a wide page must show everything from this x on.
constexpr double leftmostSplit = 1450;

/// Spares every drawing call the error text that `host[variable]` prepares.
double number(Host& host, const Variable<double>& variable) {
    const Value value = host.variables.get(variable.name);
    return value.is(Value::Kind::Number) ? value.number() : host[variable];
}

double scale(Host& host, const Variable<double>& onPaper, const Variable<double>& inField) {
    const double ratio = number(host, onPaper) / number(host, inField);
    if (!std::isfinite(ratio) || ratio <= 0) {
        throw Error(onPaper.name.str() + " and " + inField.name.str() + " must be above 0 before anything is drawn");
    }
    return ratio;
}

Rect withinMargins(Host& host, Size sheet) {
    const Margins margins = host[DrukarkaAktualneMarginesy];
    const Rect area{margins.left, margins.bottom, sheet.width - reserveRight - margins.right,
                    sheet.height - reserveTop - margins.top};
    if (area.width() <= 0 || area.height() <= 0) throw Error("DrukarkaAktualneMarginesy leave no room on the paper");
    return area;
}

void store(Host& host, Size sheet, Size field, const Rect& area) {
    host.set(DrukarkaPapierX, sheet.width);
    host.set(DrukarkaPapierY, sheet.height);
    host.set(DrukarkaPX, field.width);
    host.set(DrukarkaPY, field.height);
    host.set(DrukarkaWX, area.width());
    host.set(DrukarkaWY, area.height());
    host.set(DrukarkaX, -area.left);
    host.set(DrukarkaY, -area.bottom);
}

bool isWide(Size size) {
    return size.width > size.height;
}

}  // namespace

PageGeometry PageGeometry::read(Host& host) {
    return {scale(host, DrukarkaWX, DrukarkaPX),
            scale(host, DrukarkaWY, DrukarkaPY),
            {number(host, DrukarkaX), number(host, DrukarkaY)}};
}

KeptGeometry::KeptGeometry(VariableStore& variables) : variables_(variables) {
    for (const Variable<double>* variable :
         {&DrukarkaWX, &DrukarkaPX, &DrukarkaWY, &DrukarkaPY, &DrukarkaX, &DrukarkaY}) {
        variables.watch(variable->name);
    }
}

const PageGeometry& KeptGeometry::read(Host& host) {
    if (!kept_ || readAfter_ != variables_.watchedSets()) {
        kept_.reset();
        kept_ = PageGeometry::read(host);
        readAfter_ = variables_.watchedSets();
    }
    return *kept_;
}

Rect PageGeometry::onPaper(const Rect& rect) const {
    return Rect::between(onPaper(Point{rect.left, rect.bottom}), onPaper(Point{rect.right, rect.top}));
}

Rect PageGeometry::inField(const Rect& paper) const {
    return {(paper.left + offset.x) / scaleX, (paper.bottom + offset.y) / scaleY, (paper.right + offset.x) / scaleX,
            (paper.top + offset.y) / scaleY};
}

void fitFieldOnSheet(Host& host, Size sheet, Size field) {
    Rect area = withinMargins(host, sheet);
    if (isWide(sheet) != isWide(field)) {
        const double scale = std::min(area.width() / field.width, area.height() / field.height);
        area.right = area.left + field.width * scale;
        area.bottom = area.top - field.height * scale;
    }
    store(host, sheet, field, area);
}

void fitFieldOnTwoSheets(Host& host, Size sheet, Size field) {
    Rect area = withinMargins(host, sheet);
    // For the right sheet a printout shifts the field by one area's width. That puts the field's middle on the left
    // margin, and a margin too narrow for the strip from the split to the middle calls for a slightly wider field.
    const double reachingTheSplit = (area.width() - area.left) * field.width / leftmostSplit;
    area.right = area.left + std::max(2 * area.width(), reachingTheSplit);
    store(host, sheet, field, area);
}

}  // namespace selvane::standin::lumbrant
