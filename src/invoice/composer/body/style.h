#pragma once

#include "layout/page_flow.h"

// The measures of an invoice page, and the ways in which its blocks ask for room.
namespace selvane::composer {

inline constexpr double fullWidth = 2100;

struct Style {
    static Style chosen(const Host& host);

    /// A gap as the user has had it reduced.
    double gap(double height) const { return height * (100 - gapReduction) / 100; }

    double row = 45;   ///< The font of item rows, amounts and captions.
    double text = 40;  ///< The font of table heads and longer texts.
    double gapReduction = 0;
};

/// Starts only above `threshold`, and only if it then ends on the field.
Section keptAbove(double threshold, Draw draw);

/// The sections one after another, each taken up where it stopped.
Section inTurn(std::vector<Section> sections);

/// Lowers y. That puts nothing on the page, so a fresh one stays fresh.
Section gapOf(double height);

/// Is done at once.
Progress nothing(Page& page);

/// A text across the page, whose height does not depend on whether the page is among those selected for printing.
struct FreeText {
    double measure(const Canvas& canvas) const;
    /// Lowers y.
    void print(Page& page) const;

    Text text;
    double lineHeight = 0;
    Align align = Align::Left;
};

}  // namespace selvane::composer
