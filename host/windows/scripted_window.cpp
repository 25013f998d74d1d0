/*
 * Plays a modal window from a script instead of a screen. The builder methods append labels,
 * fields and buttons to a shared WindowData, and a caption waits in pendingLabel_ until the next
 * field takes it. After show(), EVENTLOOP() takes turns until destroy() has been called: a turn
 * fetches an answer, fills the fields it names and then presses a button. A step that cannot be
 * carried out throws Error through fail().
 */
#include "host/windows/scripted_window.h"

#include <cmath>
#include <sstream>
#include <utility>

#include "platform/guards.h"

namespace selvane::standin {
namespace {

// A handle on one field. It keeps the shared data and an index rather than a pointer to FieldData,
// because adding another field can reallocate the vector.
class ScriptedField : public InputField {
public:
    ScriptedField(std::shared_ptr<WindowData> window, std::size_t index) : window_(std::move(window)), index_(index) {}

    bool belongsTo(const WindowData& window) const { return window_.get() == &window; }
    FieldData& data() const { return window_->fields[index_]; }

    Value PobierzDana() override { return data().value; }
    Text PobierzZawartosc() override { return data().shownText(); }

    void UstawDana(const Value& value) override {
        // A refused value leaves the old one in place without an error, unlike fill(), which
        // throws.
        if (Value accepted = data().accepted(value); !accepted.isNil()) data().value = std::move(accepted);
    }
    void UstawZawartosc(const Text& shown) override {
        // Numeric kinds parse the text first. A list looks the text up among its items, and a
        // check box refuses it, as it takes a logical value.
        UstawDana(data().kind == FieldKind::Spin || data().kind == FieldKind::Number ? Value(VAL(shown)) : shown);
    }

private:
    std::shared_ptr<WindowData> window_;
    std::size_t index_;
};

Text personIssuingInvoices(Host& host) {
    const OpenTable company(host, table::FIRMA);
    return company.has(OSOBA_FAKT) ? company[OSOBA_FAKT].trimmed() : Text();
}

}  // namespace

ScriptedWindow::ScriptedWindow(Host& host, Script& script, Size size, const Text& title)
    : host_(host), script_(script), data_(std::make_shared<WindowData>(WindowData{.title = title, .size = size})) {}

void ScriptedWindow::NAPIS(Point at, const Text& text) {
    data_->labels.push_back({at, text});
    pendingLabel_ = text;
}

std::shared_ptr<InputField> ScriptedWindow::POLEOBROTOWE(const FieldSetup& setup, NumberRange range) {
    return add({.kind = FieldKind::Spin,
                .setup = setup,
                .value = range.lowest,
                .lowest = static_cast<double>(range.lowest),
                .highest = static_cast<double>(range.highest)});
}

std::shared_ptr<InputField> ScriptedWindow::POLELICZBY(const FieldSetup& setup, NumberFormat format) {
    // The digits include the decimals: 5 digits with 2 decimals give (100000 - 1) / 100 = 999.99.
    const double highest = (std::pow(10.0, format.digits) - 1) / std::pow(10.0, format.decimals);
    return add({.kind = FieldKind::Number,
                .setup = setup,
                .value = 0,
                .lowest = format.nonNegative ? 0 : -highest,
                .highest = highest,
                .decimals = format.decimals});
}

std::shared_ptr<InputField> ScriptedWindow::POLETEKSTOWE(const FieldSetup& setup, int length) {
    return add({.kind = FieldKind::Text, .setup = setup, .value = "", .length = static_cast<std::size_t>(length)});
}

std::shared_ptr<InputField> ScriptedWindow::POLEZWIJANE(const FieldSetup& setup, const std::vector<Text>& items) {
    // Positions count from 1, so 0 marks a list with nothing to choose.
    return add({.kind = FieldKind::List, .setup = setup, .value = items.empty() ? 0 : 1, .items = items});
}

std::shared_ptr<InputField> ScriptedWindow::POLEZAZNACZENIA(Point at, const Text& caption) {
    // The caption replaces a label still waiting from NAPIS, which then names no field.
    pendingLabel_ = caption;
    return add({.kind = FieldKind::CheckBox, .setup = {.at = at}, .value = false});
}

std::shared_ptr<InputField> ScriptedWindow::POLEOSOBYUPOWAZNIONEJDOWYSTAWIANIAFAKTUR(const FieldSetup& setup) {
    return add({.kind = FieldKind::Text, .setup = setup, .value = personIssuingInvoices(host_)});
}

void ScriptedWindow::PRZYCISKINFO(InputField& field, const Text& text) {
    dataOf(field).info = text;
}

void ScriptedWindow::PRZYCISKZIKONA(const ButtonSetup& setup, std::function<void()> activate) {
    // destroy() empties actions_ but keeps the buttons, so a button added later would no longer
    // share its index with its action.
    if (data_->destroyed) fail("is destroyed");
    data_->buttons.push_back(setup);
    actions_.push_back(std::move(activate));
}

void ScriptedWindow::show() {
    data_->shown = true;
    for (FieldData& field : data_->fields) field.shownWith = field.value;
}

void ScriptedWindow::SETAPPFOCUS(InputField& field) {
    for (FieldData& other : data_->fields) other.focused = false;
    dataOf(field).focused = true;
}

void ScriptedWindow::EVENTLOOP() {
    // Declared before the check, so the window is closed also when the check or a turn throws.
    const Finally close([this] { destroy(); });
    if (!data_->shown) fail("was never shown");
    while (data_->isOpen()) takeTurn();
}

void ScriptedWindow::destroy() {
    data_->destroyed = true;
    // Frees whatever the actions captured, while data_ stays readable for the fields and data().
    actions_.clear();
}

std::shared_ptr<InputField> ScriptedWindow::add(FieldData field) {
    // Taking the label empties it, so a second field added without a new NAPIS gets an empty
    // label.
    field.label = std::exchange(pendingLabel_, {});
    data_->fields.push_back(std::move(field));
    return std::make_shared<ScriptedField>(data_, data_->fields.size() - 1);
}

FieldData& ScriptedWindow::dataOf(InputField& field) {
    const auto* own = dynamic_cast<ScriptedField*>(&field);
    if (own == nullptr || !own->belongsTo(*data_)) fail("was given a field of another window");
    return own->data();
}

void ScriptedWindow::takeTurn() {
    // Read before nextAnswer(), which may take the last answer off the list.
    const bool unanswered = script_.windows.empty();
    const WindowAnswer answer = nextAnswer(script_.windows);
    for (const auto& [label, entry] : answer.fields) fill(label, entry);
    press(answer.button);
    // Without this, a first button that leaves the window open would be pressed for ever.
    if (unanswered && data_->isOpen()) fail("stays open, and no answer is left for it");
}

void ScriptedWindow::fill(const Text& label, const Value& entry) {
    FieldData& field = data_->fields[data_->fieldIndex(label)];
    Value accepted = field.accepted(entry);
    if (accepted.isNil()) {
        std::ostringstream reason;
        reason << "cannot take " << entry << " in the field \"" << label << '"';
        fail(reason.str());
    }
    field.value = std::move(accepted);
}

void ScriptedWindow::press(const Text& caption) {
    if (actions_.empty()) fail("has no button");
    // A copy, because the action may destroy the window and with it the stored one.
    const std::function<void()> action = actions_[caption.empty() ? 0 : data_->buttonIndex(caption)];
    // A button may have been made without an action, and calling an empty function would throw.
    if (action) action();
}

void ScriptedWindow::fail(const std::string& reason) const {
    throw Error("window \"" + data_->title.utf8() + "\" " + reason);
}

}  // namespace selvane::standin
