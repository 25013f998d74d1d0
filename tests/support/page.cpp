/*
 * Turns a sheet into visible texts in reading order and answers questions about them. The
 * constructor filters the texts, groups them into lines from the top down and sorts each line from
 * the left; the queries then work on that fixed list. Those that take a label find it through
 * item(), which throws with the page's lines in the message when the label is not there often
 * enough.
 */
#include "support/page.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "host/output/dump.h"
#include "platform/numbers.h"

namespace selvane::test {
namespace {

double middle(const Rect& box) {
    return (box.bottom + box.top) / 2;
}

/// A value is often a little higher than its label, so one line is not one y.
bool level(const Rect& a, const Rect& b) {
    // The lower box sets the limit: with heights of 50 and 40 the middles may lie up to 12 apart.
    return std::abs(middle(a) - middle(b)) <= 0.3 * std::min(a.height(), b.height());
}

std::vector<std::vector<TextItem>> linesOf(std::vector<TextItem> items) {
    std::stable_sort(items.begin(), items.end(), [](auto& a, auto& b) { return middle(a.field) > middle(b.field); });
    std::vector<std::vector<TextItem>> lines;
    for (TextItem& item : items) {
        // Each text is measured against the first of its line, not the last, so a line cannot
        // drift downwards. With boxes 50 high and middles at 100, 90 and 80, the third is 20 below
        // the first, over the limit of 15, and opens a new line.
        if (lines.empty() || !level(lines.back().front().field, item.field)) lines.emplace_back();
        lines.back().push_back(std::move(item));
    }
    for (auto& line : lines) {
        std::stable_sort(line.begin(), line.end(), [](auto& a, auto& b) { return a.paper.left < b.paper.left; });
    }
    return lines;
}

std::vector<TextItem> visibleTexts(const standin::Sheet& sheet) {
    std::vector<TextItem> visible;
    for (const TextItem& item : sheet.texts) {
        if (!item.text.blank() && touchesPaper(inkOf(item), sheet.size)) visible.push_back(item);
    }
    return visible;
}

template <class Test>
std::vector<TextItem> those(const std::vector<TextItem>& items, Test passes) {
    std::vector<TextItem> chosen;
    std::copy_if(items.begin(), items.end(), std::back_inserter(chosen), passes);
    return chosen;
}

Strings textsOf(const std::vector<TextItem>& items) {
    Strings texts;
    for (const TextItem& item : items) texts.push_back(textOf(item));
    return texts;
}

std::string joined(const Strings& texts, const char* separator) {
    std::string all;
    for (const std::string& text : texts) all += all.empty() ? text : separator + text;
    return all;
}

// Measures from the given field, not from the first text of a line, so the result may differ from
// the line that lines() shows.
std::vector<TextItem> itemsLevelWith(const std::vector<TextItem>& items, const Rect& field) {
    auto line = those(items, [&](const TextItem& item) { return level(item.field, field); });
    std::stable_sort(line.begin(), line.end(), [](auto& a, auto& b) { return a.paper.left < b.paper.left; });
    return line;
}

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

// Everything after the last digit is the unit. "1 234,50 zł" splits into "1 234,50" and " zł",
// loses its space and comma and gives 123450. A text without digits is all unit and gives none.
std::optional<Grosze> parseGrosze(std::string_view printed) {
    std::string digits(printed.substr(0, printed.find_last_of("0123456789") + 1));
    const std::string_view unit = printed.substr(digits.size());
    // The limit counts bytes: " zł" takes 4 in UTF-8. A percentage such as "23,00%" is no amount.
    if (unit.size() > 4 || unit.find('%') != std::string_view::npos) return std::nullopt;
    std::erase(digits, ' ');
    // The shortest amount is like "0,00". At most 18 characters, comma included, keep the number
    // within the range of std::stoll.
    if (digits.size() < 4 || digits.size() > 18 || digits[digits.size() - 3] != ',') return std::nullopt;
    digits.erase(digits.size() - 3, 1);
    if (!isDigits(std::string_view(digits).substr(digits.starts_with('-') ? 1 : 0))) return std::nullopt;
    return std::stoll(digits);
}

Grosze grosze(double amount) {
    // llround removes the binary residue of the product: 0.29 * 100 is a little under 29 and would
    // be cut to 28.
    return std::llround(ZAOKRAGLIJ(amount) * 100);
}

std::string textOf(const TextItem& item) {
    return item.text.trimmed().utf8();
}

Page::Page(standin::Sheet sheet) {
    std::vector<TextItem> items;
    // The items are copied out before the next line moves the sheet away.
    for (auto& line : linesOf(visibleTexts(sheet))) std::move(line.begin(), line.end(), std::back_inserter(items));
    content_ = std::make_shared<const Content>(Content{std::move(sheet), std::move(items)});
}

Strings Page::texts() const {
    return textsOf(items());
}

Strings Page::lines() const {
    Strings lines;
    for (const auto& line : linesOf(items())) lines.push_back(joined(textsOf(line), " | "));
    return lines;
}

// Goes back to the sheet for the order in which the texts were drawn, whereas texts() follows the
// lines.
std::string Page::prose() const {
    return joined(textsOf(visibleTexts(sheet())), " ");
}

int Page::count(std::string_view text) const {
    return static_cast<int>(those(items(), [&](const TextItem& item) { return textOf(item) == text; }).size());
}

// Texts that merely contain the wanted one count only when none equals it: where "Suma" stands
// alone, "Suma VAT" is not returned. count() knows equal texts only.
std::vector<TextItem> Page::find(std::string_view text) const {
    auto equal = those(items(), [&](const TextItem& item) { return textOf(item) == text; });
    if (!equal.empty()) return equal;
    return those(items(), [&](const TextItem& item) { return item.text.utf8().find(text) != std::string::npos; });
}

TextItem Page::item(std::string_view text, int occurrence) const {
    const std::vector<TextItem> found = find(text);
    const int count = static_cast<int>(found.size());
    // Occurrences count from 1, and from the end when negative. With three found, 1 and -3 give
    // the first and -1 the last, while 0 and 4 fail.
    if (occurrence == 0 || std::abs(occurrence) > count) {
        fail('"' + std::string(text) + "\" occurs " + std::to_string(count) + " times");
    }
    return found[static_cast<std::size_t>(occurrence > 0 ? occurrence - 1 : count + occurrence)];
}

Strings Page::line(std::string_view label, int occurrence) const {
    return levelWith(box(label, occurrence));
}

std::string Page::after(std::string_view label, int occurrence) const {
    const TextItem anchor = item(label, occurrence);
    for (const TextItem& other : itemsLevelWith(items(), anchor.field)) {
        // The texts are sorted by their left edge, so the first one beyond the anchor is the
        // nearest; the anchor itself is passed over.
        if (other.paper.left > anchor.paper.left) return textOf(other);
    }
    fail("nothing follows \"" + std::string(label) + '"');
}

std::vector<Grosze> Page::amounts(std::string_view label, int occurrence) const {
    std::vector<Grosze> amounts;
    // The label is part of its line and is tried too; texts that are no amount are skipped without
    // an error.
    for (const std::string& text : line(label, occurrence)) {
        if (const auto amount = parseGrosze(text)) amounts.push_back(*amount);
    }
    return amounts;
}

Strings Page::levelWith(const Rect& field) const {
    return textsOf(itemsLevelWith(items(), field));
}

Strings Page::within(const Rect& field) const {
    return textsOf(those(items(), [&](const TextItem& item) {
        // The centre decides, edges included, so a text that juts out of the field still belongs
        // to it.
        const Point centre{(item.field.left + item.field.right) / 2, middle(item.field)};
        return field.left <= centre.x && centre.x <= field.right && field.bottom <= centre.y && centre.y <= field.top;
    }));
}

std::string Page::dump() const {
    return standin::dumpSheet(sheet());
}

void Page::fail(const std::string& reason) const {
    std::ostringstream message;
    // Printing the page calls lines(), which therefore must not call fail() itself.
    message << reason << " on " << *this;
    throw std::runtime_error(message.str());
}

std::ostream& operator<<(std::ostream& out, const Page& page) {
    out << "page " << page.number() << ":\n";
    for (const std::string& line : page.lines()) out << "    " << line << '\n';
    return out;
}

}  // namespace selvane::test
