#pragma once

#include "invoice/composer/document.h"
#include "layout/page.h"

namespace selvane::composer {

/// A line is one text, or its label stands at the left of the column and its value at the right.
enum class TermsForm { RunOn, Split };

struct TermsColumn {
    double x = 0;
    double width = 0;
    TermsForm form = TermsForm::RunOn;
};

/// The forms of transport and payment and the due date, and the remark that the buyer settles the VAT.
class Terms {
public:
    explicit Terms(const Document& document);

    /// In one or two rows across the page. Lowers y.
    void printInRows(Page& page) const;
    /// Each line on a row of its own that is kept even when it is empty, the last row standing on `bottom`.
    void printUpFrom(const Canvas& canvas, TermsColumn column, double bottom) const;
    /// One line under another. Gives the y below them.
    double printDownFrom(const Canvas& canvas, TermsColumn column, double top) const;

    /// Says whether the document has the remark. `printUpFrom` leaves the lowest row to it.
    bool printReverseCharge(const Canvas& canvas, TermsColumn column, double lowerEdge) const;

private:
    struct Line {
        Text label;
        Text runOnLabel;
        Text value;
    };

    static void print(const Canvas& canvas, const std::optional<Line>& line, TermsColumn column, double lowerEdge);

    std::optional<Line> transport_;
    std::optional<Line> payment_;
    std::optional<Line> dueDate_;
    bool reverseCharge_;
};

}  // namespace selvane::composer
