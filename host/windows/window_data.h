#pragma once

#include <vector>

#include "platform/window_kit.h"

// All that there is to see of a window without a screen.
namespace selvane::standin {

enum class FieldKind { Spin, Number, Text, List, CheckBox };

struct FieldData {
    FieldKind kind = FieldKind::Text;
    Text label;  ///< Of a check box: its caption.
    FieldSetup setup;
    Value value;
    Value shownWith;  ///< The value at the moment when the window was shown.
    Text info;
    bool focused = false;

    // What the field can hold, by its kind.
    double lowest = 0;
    double highest = 0;
    int decimals = 0;
    std::size_t length = Text::npos;
    std::vector<Text> items;

    /// The value that `entry` gives the field, or nil when it cannot hold that. A list takes a position or an item.
    Value accepted(const Value& entry) const;
    Text shownText() const;
};

struct LabelData {
    Point at;
    Text text;
};

struct WindowData {
    Text title;
    Size size;
    std::vector<LabelData> labels;
    std::vector<FieldData> fields;
    std::vector<ButtonSetup> buttons;
    bool shown = false;
    bool destroyed = false;

    bool isOpen() const { return shown && !destroyed; }
    std::vector<Text> fieldLabels() const;
    std::vector<Text> buttonCaptions() const;

    /// Each throws an Error that lists what the window does have.
    std::size_t fieldIndex(const Text& label) const;
    std::size_t buttonIndex(const Text& caption) const;
    const FieldData& field(const Text& label) const { return fields[fieldIndex(label)]; }
    const ButtonSetup& button(const Text& caption) const { return buttons[buttonIndex(caption)]; }
};

}  // namespace selvane::standin
