#include <algorithm>

#include "host/output/pdf_content.h"

// The fills, frames and rules of a sheet. Rules of one colour cover one another alike in any order, so each pen of
// a run of rules of one colour draws all of its rules in one path, and rules that meet end to end on one line are one.
namespace selvane::standin::pdf {
namespace {

/// How far from a frame's line its stroke may darken a pixel: half the pen, and a pixel at any size that it is shown.
constexpr double strokeReach = 5;

bool meet(const Rect& a, const Rect& b, double reach) {
    return a.left - reach < b.right && b.left < a.right + reach && a.bottom - reach < b.top && b.bottom < a.top + reach;
}

/// Across the sheet or up it, and longer than nothing, as written.
bool isStraight(const Segment& line) {
    const bool across = hundredths(line.from.y) == hundredths(line.to.y);
    const bool upwards = hundredths(line.from.x) == hundredths(line.to.x);
    return across != upwards;
}

/// Whether a fill that comes after a filled frame leaves the frame as it would be drawn after it: the fill lies
/// within the frame or well away from it, or, being filled and framed itself, beside it, where its own frame draws
/// their common edge again.
bool leavesFrame(const Rect& frame, const Rect& fill, bool framed) {
    const bool within = fill.left >= frame.left + strokeReach && fill.right <= frame.right - strokeReach &&
                        fill.bottom >= frame.bottom + strokeReach && fill.top <= frame.top - strokeReach;
    if (within || !meet(frame, fill, strokeReach)) return true;
    const auto same = [](double a, double b) { return hundredths(a) == hundredths(b); };
    const bool beside = same(fill.left, frame.right) || same(fill.right, frame.left) || same(fill.bottom, frame.top) ||
                        same(fill.top, frame.bottom);
    return framed && beside && !meet(frame, fill, 0);
}

}  // namespace

SheetContent::Pen SheetContent::penFor(Stroke stroke) {
    switch (stroke) {
        case Stroke::Thick: return {.width = 4, .colour = {}};
        case Stroke::Hairline: return {.width = 1, .colour = {110, 110, 110}};
        case Stroke::Thin: break;
    }
    return {.width = 1.5, .colour = {}};
}

/// Boxes both filled and framed are filled and stroked one by one where that shows the same as filling them with the
/// others and framing them all after the images: they share a colour, no image reaches their frames, and every fill
/// that comes after one of them leaves its frame alone.
bool SheetContent::fillsAndFramesAtOnce(const Sheet& sheet) {
    const auto both = [](const BoxItem& box) { return box.fill && box.framed; };
    const auto first = std::find_if(sheet.boxes.begin(), sheet.boxes.end(), both);
    if (first == sheet.boxes.end() || !fillsLeaveFrames(first, sheet.boxes.end())) return false;
    return std::none_of(sheet.images.begin(), sheet.images.end(), [&](const ImageItem& image) {
        return std::any_of(first, sheet.boxes.end(),
                           [&](const BoxItem& box) { return both(box) && meet(box.paper, image.paper, strokeReach); });
    });
}

/// The boxes from `first`, which is both filled and framed, to `end`: those both filled and framed in the colour of
/// `first`, and every fill leaving alone the frames before it.
bool SheetContent::fillsLeaveFrames(Boxes first, Boxes end) {
    const auto both = [](const BoxItem& box) { return box.fill && box.framed; };
    for (auto box = first; box != end; ++box) {
        if (!box->fill) continue;
        if (both(*box) && *box->fill != *first->fill) return false;
        for (auto before = first; before != box; ++before) {
            if (both(*before) && !leavesFrame(before->paper, box->paper, box->framed)) return false;
        }
    }
    return true;
}

void SheetContent::fills(const Sheet& sheet) {
    framesFilled_ = fillsAndFramesAtOnce(sheet);
    for (const BoxItem& box : sheet.boxes) {
        if (!box.fill || (framesFilled_ && box.framed)) continue;
        setColour(*box.fill, " rg\n", fill_);
        appendRectangle(box.paper);
        out_ += " re f\n";
    }
    if (framesFilled_) fillFramedBoxes(sheet);
}

void SheetContent::fillFramedBoxes(const Sheet& sheet) {
    setPen(Stroke::Thin);
    for (const BoxItem& box : sheet.boxes) {
        if (!box.fill || !box.framed) continue;
        setColour(*box.fill, " rg\n", fill_);
        appendRectangle(box.paper);
        out_ += " re B\n";
    }
}

SheetContent::PenPath& SheetContent::pathOf(Stroke stroke) {
    const Colour colour = penFor(stroke).colour;
    if (!layer_.empty() && penFor(layer_.front()).colour != colour) strokeLayer();
    if (std::find(layer_.begin(), layer_.end(), stroke) == layer_.end()) layer_.push_back(stroke);
    return paths_.at(static_cast<std::size_t>(stroke));
}

/// A viewer may place a path's straight rules on whole pixels, but not where the path holds a slanted one: a run of
/// rules of one pen that holds one stays a path of its own, as it came.
void SheetContent::rules(const Sheet& sheet) {
    const auto framed = [&](const BoxItem& box) { return box.framed && !(framesFilled_ && box.fill); };
    if (!sheet.lines.empty() || std::any_of(sheet.boxes.begin(), sheet.boxes.end(), framed)) out_ += "2 J\n";
    for (const BoxItem& box : sheet.boxes) {
        if (framed(box)) pathOf(Stroke::Thin).frames.push_back(&box.paper);
    }
    ruleLines(sheet.lines);
    strokeLayer();
}

void SheetContent::ruleLines(std::span<const LineItem> lines) {
    for (auto first = lines.begin(); first != lines.end();) {
        const auto end = std::find_if(first, lines.end(), [&](auto& next) { return next.stroke != first->stroke; });
        ruleRun(std::span(first, end));
        first = end;
    }
}

/// Rules of one pen, one after the other.
void SheetContent::ruleRun(std::span<const LineItem> run) {
    if (std::all_of(run.begin(), run.end(), [](const LineItem& line) { return isStraight(line.paper); })) {
        for (const LineItem& line : run) pathOf(line.stroke).lines.push_back(&line.paper);
        return;
    }
    strokeLayer();
    setPen(run.front().stroke);
    for (const LineItem& line : run) appendSegment(line.paper);
    out_ += "S\n";
}

/// Each path has something to stroke.
void SheetContent::strokeLayer() {
    for (const Stroke stroke : layer_) strokePath(stroke, paths_.at(static_cast<std::size_t>(stroke)));
    layer_.clear();
}

void SheetContent::strokePath(Stroke stroke, PenPath& path) {
    setPen(stroke);
    for (const Rect* frame : path.frames) {
        appendRectangle(*frame);
        out_ += " re\n";
    }
    appendLines(path.lines);
    out_ += "S\n";
    path.frames.clear();
    path.lines.clear();
}

/// Rules on one line that meet or overlap end to end draw what one rule from the first end to the last draws: their
/// square caps reach as far.
void SheetContent::join(std::vector<Straight>& rules) {
    std::sort(rules.begin(), rules.end());
    std::size_t kept = 0;
    for (const Straight& rule : rules) {
        if (kept > 0 && rules[kept - 1].at == rule.at && rule.from <= rules[kept - 1].to) {
            rules[kept - 1].to = std::max(rules[kept - 1].to, rule.to);
        } else {
            rules[kept++] = rule;
        }
    }
    rules.resize(kept);
}

void SheetContent::appendSegment(const Segment& line) {
    appendPoint(line.from);
    out_ += " m ";
    appendPoint(line.to);
    out_ += " l\n";
}

void SheetContent::appendLines(const std::vector<const Segment*>& lines) {
    across_.clear();
    upwards_.clear();
    for (const Segment* line : lines) addStraight(*line);
    join(across_);
    join(upwards_);
    for (const Straight& rule : across_) appendRule(rule.from, rule.at, rule.to, rule.at);
    for (const Straight& rule : upwards_) appendRule(rule.at, rule.to, rule.at, rule.from);
}

/// The rules across the sheet and up it apart, each from its lower end. Inline: it runs for every rule of a page.
inline void SheetContent::addStraight(const Segment& line) {
    const std::int64_t x = hundredths(line.from.x);
    const std::int64_t y = hundredths(line.from.y);
    const std::int64_t toX = hundredths(line.to.x);
    const std::int64_t toY = hundredths(line.to.y);
    if (y == toY) {
        across_.push_back({.at = y, .from = std::min(x, toX), .to = std::max(x, toX)});
    } else {
        upwards_.push_back({.at = x, .from = std::min(y, toY), .to = std::max(y, toY)});
    }
}

void SheetContent::appendRule(std::int64_t fromX, std::int64_t fromY, std::int64_t toX, std::int64_t toY) {
    appendHundredths(out_, fromX);
    out_ += ' ';
    appendHundredths(out_, fromY);
    out_ += " m ";
    appendHundredths(out_, toX);
    out_ += ' ';
    appendHundredths(out_, toY);
    out_ += " l\n";
}

}  // namespace selvane::standin::pdf
