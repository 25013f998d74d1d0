/*
 * Declares the window that a script answers in place of a user. Building calls come first, then
 * show(), then EVENTLOOP(), which throws when show() was left out and leaves the window destroyed
 * either way. State is split: what there is to see lives in data_, while the buttons' actions stay
 * in actions_.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/session/script.h"
#include "host/windows/window_data.h"
#include "platform/host.h"

namespace selvane::standin {

class ScriptedWindow : public OKNOMODALNE {
public:
    ScriptedWindow(Host& host, Script& script, Size size, const Text& title);

    // Still readable after destroy(), which keeps the labels, fields and buttons.
    const WindowData& data() const { return *data_; }

    Size drawingareaCurrentSize() override { return data_->size; }

    void NAPIS(Point at, const Text& text) override;
    std::shared_ptr<InputField> POLEOBROTOWE(const FieldSetup& setup, NumberRange range) override;
    std::shared_ptr<InputField> POLELICZBY(const FieldSetup& setup, NumberFormat format) override;
    std::shared_ptr<InputField> POLETEKSTOWE(const FieldSetup& setup, int length) override;
    std::shared_ptr<InputField> POLEZWIJANE(const FieldSetup& setup, const std::vector<Text>& items) override;
    std::shared_ptr<InputField> POLEZAZNACZENIA(Point at, const Text& caption) override;
    std::shared_ptr<InputField> POLEOSOBYUPOWAZNIONEJDOWYSTAWIANIAFAKTUR(const FieldSetup& setup) override;
    void PRZYCISKINFO(InputField& field, const Text& text) override;
    void PRZYCISKZIKONA(const ButtonSetup& setup, std::function<void()> activate) override;

    void show() override;
    void SETAPPFOCUS(InputField& field) override;
    void EVENTLOOP() override;
    void destroy() override;

private:
    std::shared_ptr<InputField> add(FieldData field);
    FieldData& dataOf(InputField& field);
    void takeTurn();
    void fill(const Text& label, const Value& entry);
    void press(const Text& caption);
    [[noreturn]] void fail(const std::string& reason) const;

    // Held by reference, like script_, so both must outlive the window.
    Host& host_;
    Script& script_;
    std::shared_ptr<WindowData> data_;  // shared with the fields, which may outlive the window
    // Runs parallel to data_->buttons: the index of a caption there finds its action here.
    std::vector<std::function<void()>> actions_;
    // Set by NAPIS or by a check box's caption, and emptied by add().
    Text pendingLabel_;
};

}  // namespace selvane::standin
