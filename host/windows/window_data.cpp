/*
 * Decides what a window's fields accept and show, and finds fields and buttons by name. Nil is the
 * sign of refusal: accepted() returns it, and the caller chooses between ignoring it and failing.
 * A list is stored as a position counted from 1, whichever way the item was chosen, and
 * shownText() turns it back into the item.
 */
#include "host/windows/window_data.h"

#include <algorithm>

#include "host/session/excerpt.h"
#include "platform/error.h"
#include "platform/numbers.h"

namespace selvane::standin {
namespace {

using Kind = Value::Kind;

// The bounds count as inside. An entry with too many decimals is refused, not rounded: 2.5 with 0
// decimals differs from its rounded value and fails.
bool isNumberWithin(const Value& entry, double lowest, double highest, int decimals) {
    if (!entry.is(Kind::Number)) return false;
    const double number = entry.number();
    return number >= lowest && number <= highest && ZAOKRAGLIJ(number, decimals) == number;
}

Value listPosition(const std::vector<Text>& items, const Value& entry) {
    // An empty list has the range 1 to 0, so no position fits.
    if (!entry.is(Kind::Text)) return isNumberWithin(entry, 1, static_cast<double>(items.size()), 0) ? entry : Value();
    const auto item = std::ranges::find_if(items, [&](const Text& text) { return sameKey(text, entry.text()); });
    // The first matching item wins; the third item gives 2 + 1 = 3.
    return item == items.end() ? Value() : Value(item - items.begin() + 1);
}

std::size_t indexOf(const Text& name, const std::vector<Text>& names, const Text& what, const Text& title) {
    // An exact match, unlike the sameKey() used for list items; of equal names the first is found.
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return static_cast<std::size_t>(found - names.begin());
    const Text others = names.empty() ? Text("none") : "\"" + AJOIN(names, "\", \"") + "\"";
    throw Error(("window \"" + title + "\" has no " + what + " \"").utf8() + excerpt(name.utf8()) +
                ("\"; it has " + others).utf8());
}

}  // namespace

Value FieldData::accepted(const Value& entry) const {
    switch (kind) {
        case FieldKind::Spin:
        case FieldKind::Number: return isNumberWithin(entry, lowest, highest, decimals) ? entry : Value();
        // Longer text is cut, not refused: with length 3, "abcd" becomes "abc".
        case FieldKind::Text: return entry.is(Kind::Text) ? entry.text().left(length) : Value();
        case FieldKind::List: return listPosition(items, entry);
        case FieldKind::CheckBox: return entry.is(Kind::Logical) ? entry : Value();
    }
    return {};
}

Text FieldData::shownText() const {
    switch (kind) {
        case FieldKind::Spin:
        case FieldKind::Number: return decimalText(value.number(), decimals);
        case FieldKind::Text: return value.text();
        // Position 1 is items[0]. An empty list holds 0, which must not reach at().
        case FieldKind::List: return items.empty() ? Text() : items.at(static_cast<std::size_t>(value.number()) - 1);
        // A check box shows its caption, not its state.
        case FieldKind::CheckBox: break;
    }
    return label;
}

std::vector<Text> WindowData::fieldLabels() const {
    std::vector<Text> all;
    for (const FieldData& field : fields) all.push_back(field.label);
    return all;
}

std::vector<Text> WindowData::buttonCaptions() const {
    std::vector<Text> all;
    for (const ButtonSetup& button : buttons) all.push_back(button.caption);
    return all;
}

std::size_t WindowData::fieldIndex(const Text& label) const {
    return indexOf(label, fieldLabels(), "field", title);
}

std::size_t WindowData::buttonIndex(const Text& caption) const {
    return indexOf(caption, buttonCaptions(), "button", title);
}

}  // namespace selvane::standin
