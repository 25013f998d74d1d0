#pragma once

#include "invoice/runs/windows/choices.h"
#include "platform/window_kit.h"

namespace selvane::runs {

struct ModeButton {
    OutputMode mode;
    const char* caption;
    int icon;
    int key;
    const char* help;
};

/// The host's codes of the function keys.
enum FunctionKey { F5 = 65652, F6, F7, F8 };

inline constexpr ModeButton printButton{
    OutputMode::Printer, "Drukuj", 4, F5,
    "Naciśnij jeśli chcesz wydrukować dokument na drukarce lokalnej bądź sieciowej"};

/// The buttons that both windows of batches begin with.
std::vector<ModeButton> batchButtons(WindowPurpose purpose);

/// How the buttons, at most 100 wide, share the window's width.
struct ButtonRow {
    double margins = 0;  ///< What is taken off the width before it is shared.
    double shift = 0;    ///< Of the row's centre from the window's.
};

/// Builds a window row by row from the top, each field preset from the working settings.
class OptionWindow {
public:
    using Action = std::function<void(OutputMode, OKNOMODALNE&, const PrintChoices&)>;

    OptionWindow(Host& host, WindowPurpose purpose, double firstRowY, const FieldOrder& order);

    // A height is that of the field when it is open.
    void addCopiesAndCaption();
    void addTransferForm(double height = 120);
    void addQrCode(const Text& caption = "Drukuj przelew w postaci kodu QR");
    void addReceiver(const Text& person);
    void addIssuer(double height = 20);
    void addAllCopiesAtOnce();
    void addDuplicate();
    void addFarmerStatement();
    void addUnpaidInvoices();
    void addLanguage(double width, const Text& explanation = {});

    /// Adds the buttons and "Anuluj", and shows the window. `action` outlives this object.
    void show(const std::vector<ModeButton>& buttons, ButtonRow row, const Action& action);
    void EVENTLOOP() { window_->EVENTLOOP(); }

private:
    FieldSetup labelled(const Text& label, const Text& help, Size size);
    void addCheckBox(int position, const Text& caption, bool ticked);
    InputField& keep(int position, const std::shared_ptr<InputField>& field);

    Host& host_;
    FieldOrder order_;
    std::shared_ptr<OKNOMODALNE> window_;
    Value fields_;
    InputField* firstField_ = nullptr;
    double y_;
};

}  // namespace selvane::runs
