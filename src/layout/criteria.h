#pragma once

#include "layout/list_window.h"
#include "layout/page.h"

namespace selvane {

struct Criterion {
    Text label;
    Text value;
};

/// Gathers the criteria that the user has ticked in a list window, in the order of the calls. Criteria count from 1,
/// and the value of one that is not ticked is never read.
class Criteria {
public:
    /// `ticks` names the window's array of logicals; the values are in its `Filtr`.
    Criteria(Host& host, const ListWindow& window, const char* ticks = "Zaznacznik");

    bool ticked(int criterion) const { return ticks_[criterion].isTrue(); }
    Input filter(int criterion) const { return values_[criterion]; }

    /// Each adds a line if its criterion is ticked. The value is: a trimmed text,
    Criteria& text(int criterion, const Text& label);
    /// a date as `DTOCDRUK` gives it, or as `DTOC` does,
    Criteria& printDate(int criterion, const Text& label);
    Criteria& hostDate(int criterion, const Text& label);
    /// a number as `STRTRIM` gives it,
    Criteria& number(int criterion, const Text& label);
    /// whatever `format` makes of it,
    Criteria& formatted(int criterion, const Text& label, const std::function<Text(const Input&)>& format);
    /// or none at all, the filter's number choosing the label: by a function, from a list that starts at 1 (any
    /// other number gives an empty line), or by being 1 or not.
    Criteria& choice(int criterion, const std::function<Text(int)>& label);
    Criteria& oneOf(int criterion, const std::vector<Text>& labels);
    Criteria& either(int criterion, const Text& whenOne, const Text& otherwise);

    /// Adds a line whatever is ticked.
    Criteria& add(Text label, Text value = {});

    const std::vector<Criterion>& lines() const { return lines_; }
    /// Each label run together with its value.
    std::vector<Text> sentences() const;

private:
    Host* host_;
    Input ticks_;
    Input values_;
    std::vector<Criterion> lines_;
};

/// The caption stands at x 0 on the first criterion's line; labels and values follow in two columns.
struct CriteriaLayout {
    Text caption = "Kryterium";
    double captionWidth = 400;
    double captionHeight = 45;
    double labelX = 400;
    double labelWidth = 400;
    double valueX = 800;
    double valueWidth = 1300;
    double lineHeight = 45;
    double gapAfter = 0;
};

/// Without criteria it prints nothing and leaves no gap.
void printCriteria(Page& page, const std::vector<Criterion>& criteria, const CriteriaLayout& layout);

/// How a list or statement begins: the print date and the company's header, the title, the criteria. Lowers y.
void printListHeading(Page& page, const Text& title, const std::vector<Criterion>& criteria,
                      const CriteriaLayout& layout);

}  // namespace selvane
