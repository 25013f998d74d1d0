/*
 * Collects label and value lines for the criteria ticked in a list window and prints them under
 * the list's heading. The typed adders go through `formatted` or `choice`, which test the tick
 * before they read the filter and then append with `add`. They return the same object, so calls
 * chain and their order becomes the order in print.
 */
#include "layout/criteria.h"

#include "layout/page_head.h"

namespace selvane {

Criteria::Criteria(Host& host, const ListWindow& window, const char* ticks)
    : host_(&host), ticks_(window[ticks]), values_(window["Filtr"]) {}

Criteria& Criteria::text(int criterion, const Text& label) {
    return formatted(criterion, label, [](const Input& value) { return value.text().trimmed(); });
}

Criteria& Criteria::printDate(int criterion, const Text& label) {
    // The lambda borrows `this` only for the length of the call: `formatted` runs it at once and
    // does not keep it.
    return formatted(criterion, label, [this](const Input& value) { return host_->DTOCDRUK(value.date()); });
}

Criteria& Criteria::hostDate(int criterion, const Text& label) {
    return formatted(criterion, label, [](const Input& value) { return DTOC(value.date()); });
}

Criteria& Criteria::number(int criterion, const Text& label) {
    return formatted(criterion, label, [](const Input& value) { return STRTRIM(value.number()); });
}

Criteria& Criteria::formatted(int criterion, const Text& label, const std::function<Text(const Input&)>& format) {
    return ticked(criterion) ? add(label, format(filter(criterion))) : *this;
}

Criteria& Criteria::choice(int criterion, const std::function<Text(int)>& label) {
    return ticked(criterion) ? add(label(filter(criterion).integer())) : *this;
}

Criteria& Criteria::oneOf(int criterion, const std::vector<Text>& labels) {
    // With three labels, 3 takes the last one at offset 2, while 0 and 4 fail the range test
    // before the iterator moves.
    return choice(criterion,
                  [&](int n) { return n >= 1 && n <= std::ssize(labels) ? *(labels.begin() + n - 1) : Text(); });
}

Criteria& Criteria::either(int criterion, const Text& whenOne, const Text& otherwise) {
    return choice(criterion, [&](int n) { return n == 1 ? whenOne : otherwise; });
}

Criteria& Criteria::add(Text label, Text value) {
    lines_.push_back({std::move(label), std::move(value)});
    return *this;
}

std::vector<Text> Criteria::sentences() const {
    std::vector<Text> all;
    for (const auto& [label, value] : lines_) all.push_back(label + value);
    return all;
}

void printCriteria(Page& page, const std::vector<Criterion>& criteria, const CriteriaLayout& layout) {
    if (criteria.empty()) return;
    page.text(page.lineBox(0, layout.captionWidth, layout.captionHeight), layout.caption);
    for (const auto& [label, value] : criteria) {
        // The label goes first because `printLine` lowers y: after it, the label would land one
        // line below its value. Two criteria of height 45 take 90, plus the gap.
        page.text(page.lineBox(layout.labelX, layout.labelWidth, layout.lineHeight), label);
        page.printLine(layout.valueX, layout.valueWidth, layout.lineHeight, value);
    }
    page.y -= layout.gapAfter;
}

void printListHeading(Page& page, const Text& title, const std::vector<Criterion>& criteria,
                      const CriteriaLayout& layout) {
    printCompanyHeader(page);
    printTitle(page, title);
    printCriteria(page, criteria, layout);
}

}  // namespace selvane
