#pragma once

#include <optional>

#include "layout/canvas.h"

namespace selvane::vat {

/// The y that the rules of a row run down to. Those that end at a y which is not given are not drawn.
struct RuleEnds {
    double bottom = 0;
    std::optional<double> firstLine;
    std::optional<double> numberBlock;
};

/// The upright rules of one entry on one sheet. All start from the mark of `Canvas::startColumnRules`.
struct ColumnRules {
    const Canvas& canvas;
    SheetPart part = SheetPart::Whole;
    /// The rules after the two date columns run on below the document's number.
    bool longDateRules = false;
    /// "w tym VAT" runs across the last three columns, under the first line.
    bool vatBand = false;
    /// How much further right than in the standard register the edges from x 1740 on lie.
    double shift = 0;

    /// Those that a service band does not cross.
    void drawOuter(const RuleEnds& ends) const;
    /// Those of the amounts that a service band runs under.
    void drawInner(double bottom) const;
    /// The frames of the band's caption and of the service's name.
    void drawServiceBand(double top, double bottom) const;

private:
    void draw(double bottom, std::initializer_list<double> edges, double offset = 0) const;
};

/// For the selected area's current entry.
bool hasLongDateRules(Host& host, const Text& title);

enum class RuleSet { Outer = 1, Inner = 2, All = 3 };

/// The rules of the selected area's current entry, on the columns of the standard register.
void DRUKUJEWIDENCJEVATLINIEPIONOWE(Host& host, const Text& title, SheetPart part, const RuleEnds& ends, RuleSet set);

}  // namespace selvane::vat
