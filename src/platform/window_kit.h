#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/geometry.h"
#include "platform/value.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

// The window kit of Morvik. Places and sizes are in pixels, from the lower-left corner of a window's drawing area.
namespace selvane {

/// A field of a window. It stays readable after its window is destroyed. Print actions get fields as plain objects
/// in an array, so the four methods also answer by name.
class InputField : public Object {
public:
    /// A number, a logical or a text; of a drop-down list the position of the chosen item, counted from 1.
    virtual Value PobierzDana() = 0;
    /// The text that the field shows.
    virtual Text PobierzZawartosc() = 0;
    /// The presets. One that the field cannot hold, nil included, leaves it as it was.
    virtual void UstawDana(const Value& value) = 0;
    virtual void UstawZawartosc(const Text& shown) = 0;

    Value send(Name message, std::span<Value> arguments) override;
};

struct FieldSetup {
    Point at;
    Size size;  ///< Of a drop-down list: when it is open.
    Text help;
    int helpTopic = 0;  ///< In place of a help text.
};

struct NumberRange {
    int lowest = 0;
    int highest = 0;
};

struct NumberFormat {
    int digits = 0;
    int decimals = 0;
    bool nonNegative = false;
};

struct ButtonSetup {
    Text caption;
    int icon = 0;
    Point at;
    Size size;
    Text helpLink;
    int key = 0;  ///< The code of `ustawSkrotKlawiszowy`; 0 for none.
};

/// A modal window, which makes and owns its controls. The kit keeps it alive until `destroy`, so it outlives the call
/// that built it. "destroy" also answers by name.
class OKNOMODALNE : public Object {
public:
    virtual Size drawingareaCurrentSize() = 0;

    /// A label; it names the field that is made next.
    virtual void NAPIS(Point at, const Text& text) = 0;
    /// A spin field of whole numbers.
    virtual std::shared_ptr<InputField> POLEOBROTOWE(const FieldSetup& setup, NumberRange range) = 0;
    virtual std::shared_ptr<InputField> POLELICZBY(const FieldSetup& setup, NumberFormat format) = 0;
    virtual std::shared_ptr<InputField> POLETEKSTOWE(const FieldSetup& setup, int length) = 0;
    /// A drop-down list, standing on its first item.
    virtual std::shared_ptr<InputField> POLEZWIJANE(const FieldSetup& setup, const std::vector<Text>& items) = 0;
    /// A check box, not ticked.
    virtual std::shared_ptr<InputField> POLEZAZNACZENIA(Point at, const Text& caption) = 0;
    /// A text field that presets itself with the person who issues the company's invoices.
    virtual std::shared_ptr<InputField> POLEOSOBYUPOWAZNIONEJDOWYSTAWIANIAFAKTUR(const FieldSetup& setup) = 0;
    /// A button beside one of this window's fields, which shows an explanation.
    virtual void PRZYCISKINFO(InputField& field, const Text& text) = 0;
    /// `activate` may own the window and its fields, and may destroy the window: `destroy` lets go of all actions,
    /// and a running one lives until it returns.
    virtual void PRZYCISKZIKONA(const ButtonSetup& setup, std::function<void()> activate) = 0;

    /// From now on an event loop serves the window: its own, or the host's once the entry point has returned.
    virtual void show() = 0;
    /// Gives the focus to one of this window's fields.
    virtual void SETAPPFOCUS(InputField& field) = 0;
    /// Serves the window until it is destroyed. An error of an action destroys it, and reaches the caller.
    virtual void EVENTLOOP() = 0;
    /// Closes the window. Destroying twice is harmless.
    virtual void destroy() = 0;

    Value send(Name message, std::span<Value> arguments) override;
};

class WindowKit {
public:
    virtual ~WindowKit() = default;

    /// An empty window that is not shown yet.
    virtual std::shared_ptr<OKNOMODALNE> newWindow(Size size, const Text& title) = 0;
    /// Lets the host work off the events that are waiting, without serving any window.
    virtual void STABLEEVENTS() = 0;
};

}  // namespace selvane

#pragma GCC visibility pop
