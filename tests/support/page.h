#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/page/sheet.h"

namespace selvane::test {

using standin::Rect;
using standin::Segment;
using standin::TextItem;
using Strings = std::vector<std::string>;
using Grosze = long long;

/// An amount as it is printed, "-1 234,50", perhaps with a currency after it. Nothing for any other text.
std::optional<Grosze> parseGrosze(std::string_view printed);
Grosze grosze(double amount);

/// A text item's text in UTF-8, without its padding.
std::string textOf(const TextItem& item);

/// One printed sheet, as its reader sees it: blank texts and texts wholly off the paper are left out.
/// Texts are UTF-8 without their padding, and places are in field units. A query that must find something throws,
/// with all the sheet's lines in the message, when it does not.
class Page {
public:
    explicit Page(standin::Sheet sheet);

    /// Everything that was drawn.
    const standin::Sheet& sheet() const { return content_->sheet; }
    int number() const { return sheet().pageNumber; }

    /// In reading order: line by line from the top, each from the left.
    const std::vector<TextItem>& items() const { return content_->items; }
    Strings texts() const;
    /// Each line's texts joined by " | ".
    Strings lines() const;
    /// All texts joined by blanks in the order of drawing, which puts a wrapped text together again.
    std::string prose() const;

    /// Whole texts.
    bool has(std::string_view text) const { return count(text) > 0; }
    int count(std::string_view text) const;
    /// A part of `prose`.
    bool contains(std::string_view part) const { return prose().find(part) != std::string::npos; }

    /// The texts equal to `text` or, when there is none, those that contain it.
    std::vector<TextItem> find(std::string_view text) const;
    /// One of those, counted from 1 in reading order; -1 is the last. The queries below pick their label alike.
    TextItem item(std::string_view text, int occurrence = 1) const;
    /// The box that the text was given.
    Rect box(std::string_view text, int occurrence = 1) const { return item(text, occurrence).field; }

    /// The texts on the label's line, itself included, from the left.
    Strings line(std::string_view label, int occurrence = 1) const;
    /// The text that follows the label on its line.
    std::string after(std::string_view label, int occurrence = 1) const;
    /// Those texts of the label's line that are amounts.
    std::vector<Grosze> amounts(std::string_view label, int occurrence = 1) const;
    /// The texts level with a box, which may be one of the other sheet of a split page.
    Strings levelWith(const Rect& field) const;
    /// The texts whose box has its centre in a region, in reading order: a column, a cell, a frame's content.
    Strings within(const Rect& field) const;

    /// Lines, and boxes without height or width, each running to the right or upwards.
    std::vector<Segment> rules() const;
    bool hasRule(Point from, Point to) const;
    /// The x of every upright rule that passes a height, and the y of every level rule, rising, each once.
    std::vector<double> columnRules(double y) const;
    std::vector<double> rowRules() const;
    std::vector<Rect> boxes() const;
    bool hasBox(const Rect& field) const;

    /// Every item with its place, as `selvane print --to dump` writes it.
    std::string dump() const;

private:
    struct Content {
        standin::Sheet sheet;
        std::vector<TextItem> items;
    };

    [[noreturn]] void fail(const std::string& reason) const;

    std::shared_ptr<const Content> content_;
};

/// Writes the lines.
std::ostream& operator<<(std::ostream& out, const Page& page);

/// The part of a text's line that its clip leaves, on the paper.
Rect inkOf(const TextItem& item);
bool touchesPaper(const Rect& paper, Size sheet);
bool liesOnPaper(const Rect& paper, Size sheet);

}  // namespace selvane::test

// For the messages of failed expectations.
namespace selvane {
void PrintTo(const Point& point, std::ostream* out);
namespace standin {
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Segment& segment, std::ostream* out);
void PrintTo(const TextItem& item, std::ostream* out);
}  // namespace standin
}  // namespace selvane
