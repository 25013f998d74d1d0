/*
 * Answers where rules, boxes and texts stand on a printed sheet, and prints places for failed
 * expectations. Lines and flat boxes become segments in `rules`, from which `hasRule`,
 * `columnRules` and `rowRules` answer; the other boxes go to `boxes` and `hasBox`. Rules and boxes
 * are matched with the tolerance of `near`, while the clip and paper functions compare exactly.
 */
#include <algorithm>
#include <cmath>
#include <ostream>

#include "support/page.h"

namespace selvane::test {
namespace {

// The bound is strict: 10 and 10.009 are the same place, 10 and 10.02 are not.
bool near(double a, double b) {
    return std::abs(a - b) < 0.01;
}

bool near(Point a, Point b) {
    return near(a.x, b.x) && near(a.y, b.y);
}

Segment ordered(Point a, Point b) {
    // An upright line goes by y even when its x wavers: (100, 50) to (100.004, 20) is turned round
    // to start at y 20.
    const bool inOrder = near(a.x, b.x) ? a.y < b.y : a.x < b.x;
    return inOrder ? Segment{a, b} : Segment{b, a};
}

bool isFlat(const Rect& box) {
    return near(box.width(), 0) || near(box.height(), 0);
}

std::vector<double> risingOnce(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // `unique` drops only neighbours, so the sort must come first: 20, 10, 10.004 gives 10, 20.
    values.erase(std::unique(values.begin(), values.end(), [](double a, double b) { return near(a, b); }),
                 values.end());
    return values;
}

}  // namespace

std::vector<Segment> Page::rules() const {
    std::vector<Segment> rules;
    for (const auto& line : sheet().lines) rules.push_back(ordered(line.field.from, line.field.to));
    for (const auto& box : sheet().boxes) {
        if (isFlat(box.field)) rules.push_back({{box.field.left, box.field.bottom}, {box.field.right, box.field.top}});
    }
    return rules;
}

bool Page::hasRule(Point from, Point to) const {
    // Turned as the rules are, so that a caller may name the ends either way round.
    const Segment wanted = ordered(from, to);
    const std::vector<Segment> all = rules();
    return std::any_of(all.begin(), all.end(),
                       [&](const Segment& rule) { return near(rule.from, wanted.from) && near(rule.to, wanted.to); });
}

std::vector<double> Page::columnRules(double y) const {
    std::vector<double> places;
    for (const auto& [from, to] : rules()) {
        // In `rules` the lower end comes first, so one range test is enough; a rule that ends
        // exactly at `y` counts.
        if (near(from.x, to.x) && from.y <= y && y <= to.y) places.push_back(from.x);
    }
    return risingOnce(places);
}

std::vector<double> Page::rowRules() const {
    std::vector<double> places;
    for (const auto& [from, to] : rules()) {
        if (near(from.y, to.y)) places.push_back(from.y);
    }
    return risingOnce(places);
}

std::vector<Rect> Page::boxes() const {
    std::vector<Rect> boxes;
    for (const auto& box : sheet().boxes) {
        if (!isFlat(box.field)) boxes.push_back(box.field);
    }
    return boxes;
}

bool Page::hasBox(const Rect& field) const {
    const std::vector<Rect> all = boxes();
    return std::any_of(all.begin(), all.end(), [&](const Rect& box) {
        return near({box.left, box.bottom}, {field.left, field.bottom}) &&
               near({box.right, box.top}, {field.right, field.top});
    });
}

Rect inkOf(const TextItem& item) {
    Rect ink = item.paper;
    // Only the sides are cut, and they may cross: a text from 10 to 40 with a clip from 50 to 60
    // gets left 50 and right 40.
    if (item.clip) {
        ink.left = std::max(ink.left, item.clip->left);
        ink.right = std::min(ink.right, item.clip->right);
    }
    return ink;
}

bool touchesPaper(const Rect& paper, Size sheet) {
    // Strict, so a text that merely meets an edge from outside does not touch; `liesOnPaper`
    // accepts one flush with the edge inside.
    return paper.width() > 0 && paper.right > 0 && paper.left < sheet.width && paper.top > 0 &&
           paper.bottom < sheet.height;
}

bool liesOnPaper(const Rect& paper, Size sheet) {
    return paper.left >= 0 && paper.right <= sheet.width && paper.bottom >= 0 && paper.top <= sheet.height;
}

}  // namespace selvane::test

namespace selvane {

// GoogleTest looks `PrintTo` up by the namespace of the value's type, so these cannot move into
// `selvane::test`.
void PrintTo(const Point& point, std::ostream* out) {
    *out << '{' << point.x << ", " << point.y << '}';
}

void standin::PrintTo(const Rect& rect, std::ostream* out) {
    *out << '{' << rect.left << ", " << rect.bottom << ", " << rect.right << ", " << rect.top << '}';
}

void standin::PrintTo(const Segment& segment, std::ostream* out) {
    selvane::PrintTo(segment.from, out);
    selvane::PrintTo(segment.to, &(*out << " to "));
}

void standin::PrintTo(const TextItem& item, std::ostream* out) {
    PrintTo(item.field, &(*out << '"' << item.text << "\" in "));
}

}  // namespace selvane
