/*
 * Builds the option window row by row and turns a pressed button into a mode and a set of choices.
 * Each add method places a field at y_, files it in the shared array under its position from the
 * FieldOrder and moves y_ down. show comes last: it adds the buttons, whose handlers read the
 * array when pressed. Initial values come mostly from the host's settings.
 */
#include "invoice/runs/windows/option_window.h"

#include <algorithm>

namespace selvane::runs {
namespace {

constexpr double windowWidth = 540;
constexpr double rowStep = 30;
constexpr double labelX = 10;
constexpr double fieldX = 250;
constexpr Size plainField{280, 20};
constexpr int languageHelpTopic = 1455;

/// Gives the buttons their sizes and places.
void lineUp(std::vector<ButtonSetup>& buttons, ButtonRow row, double available) {
    constexpr double gap = 10;
    const auto count = static_cast<double>(buttons.size());
    // The count is at least 1, because show adds the cancel button. In a width of 540, four
    // buttons with margins of 30 would get 122.5 and are capped at 100; six with margins of 60 get
    // 75.
    const double width = std::min((available - row.margins) / count - 5, 100.0);
    // Centres the row, then shifts it. Four buttons of 100 take 430 with their gaps, so at 540
    // without a shift they start at 55 and end at 485.
    double x = available / 2 + row.shift - (count * (width + gap) - gap) / 2;
    for (ButtonSetup& button : buttons) {
        button.at = {x, 10};
        button.size = {width, 25};
        x += width + gap;
    }
}

}  // namespace

std::vector<ModeButton> batchButtons(WindowPurpose purpose) {
    constexpr ModeButton pdf{OutputMode::Pdf, "PDF", 50, F7,
                             "Naciśnij, jeśli chcesz rozpocząć drukowanie do dokumentu PDF."};
    constexpr ModeButton mail{OutputMode::Mail, "Wyślij", 7, F8, "Naciśnij, jeśli chcesz wysłać mailem."};
    std::vector<ModeButton> buttons;
    if (purpose.printing) buttons = {printButton, pdf};
    if (purpose.mailing) buttons.push_back(mail);
    return buttons;
}

// The window is one row taller than the first row's height, to make room for that row. The array
// has its full length from the start, so a field that is not added stays nil and readChoices
// passes over it.
OptionWindow::OptionWindow(Host& host, WindowPurpose purpose, double firstRowY, const FieldOrder& order)
    : host_(host),
      order_(order),
      window_(host.windows.newWindow({windowWidth, firstRowY + rowStep},
                                     purpose.printing ? "Drukowanie" : "Drukowanie do wysyłki")),
      fields_(Value::arrayOf(Value::Array(static_cast<std::size_t>(order.count)))),
      y_(firstRowY) {}

/// A taller field hangs down from its row.
FieldSetup OptionWindow::labelled(const Text& label, const Text& help, Size size) {
    window_->NAPIS({labelX, y_}, label);
    // A plain field of height 20 sits at y_ itself. One of 120 starts at y_ - 100, so its top
    // stays level with a plain field's.
    return {.at = {fieldX, y_ + plainField.height - size.height}, .size = size, .help = help};
}

/// Ends the row.
InputField& OptionWindow::keep(int position, const std::shared_ptr<InputField>& field) {
    // Positions count from 1. A field for which the order holds 0 makes at() throw, so a window
    // may add only fields that its order lists.
    fields_.array().at(static_cast<std::size_t>(position - 1)) = field;
    // The first field added is the one that show gives the focus.
    if (firstField_ == nullptr) firstField_ = field.get();
    y_ -= rowStep;
    return *field;
}

void OptionWindow::addCheckBox(int position, const Text& caption, bool ticked) {
    // The box carries its own caption, so no separate label is written. It is created at y_ before
    // keep moves on.
    keep(position, window_->POLEZAZNACZENIA({labelX, y_}, caption)).UstawDana(ticked);
}

void OptionWindow::addCopiesAndCaption() {
    const FieldSetup copies =
        labelled("Liczba egzemplarzy", "Wybierz liczbę egzemplarzy faktur, które mają zostać wydrukowane", plainField);
    // The field admits 0, which printPass later raises to 1.
    keep(order_.copies, window_->POLEOBROTOWE(copies, {0, 99})).UstawDana(host_[IloscDrukowanychFaktur]);

    const FieldSetup caption = labelled("Rodzaj wydruku", "Wybierz rodzaj drukowanej faktury", {plainField.width, 120});
    keep(order_.copyCaption, window_->POLEZWIJANE(caption, {"Oryginał/Kopia", "Oryginał", "Kopia", "(nieokreślony)"}))
        .UstawDana(host_[DrukowanaFakturaOryginalKopia].value());
}

void OptionWindow::addTransferForm(double height) {
    const Text help =
        "Wybierz sposób drukowania przelewu na fakturze. "
        "Aktywne tylko dla normalnego wydruku (nie dla drukarki igłowej)";
    const FieldSetup setup = labelled("Drukuj przelew", help, {plainField.width, height});
    keep(order_.transferForm, window_->POLEZWIJANE(setup, {"Nie", "Przelew", "Wpłata", "Przelew/Wpłata"}))
        .UstawDana(host_[DrukujPrzelewNaFakturze]);
}

void OptionWindow::addQrCode(const Text& caption) {
    addCheckBox(order_.qrCode, caption, host_[DrukujPrzelewQRNaFakturze]);
}

void OptionWindow::addReceiver(const Text& person) {
    const FieldSetup setup =
        labelled("Osoba upoważniona do odbioru faktury", "Wpisz osobę upoważnioną do odbioru faktury", plainField);
    constexpr int length = 40;
    // Only the first 40 characters fit the field; blanks left at the end of that piece go too.
    keep(order_.receiver, window_->POLETEKSTOWE(setup, length)).UstawDana(person.left(length).trimmedRight());
}

void OptionWindow::addIssuer(double height) {
    const FieldSetup setup = labelled("Osoba upoważniona do wystawienia faktury",
                                      "Wpisz osobę upoważnioną do wystawienia faktury", {plainField.width, height});
    // Unlike the other fields, this one gets no initial value here.
    keep(order_.issuer, window_->POLEOSOBYUPOWAZNIONEJDOWYSTAWIANIAFAKTUR(setup));
}

void OptionWindow::addAllCopiesAtOnce() {
    addCheckBox(order_.allCopiesAtOnce, "Drukuj wszystkie egzemplarze od razu", host_[DrukujFaktureCalaOdRazu]);
}

void OptionWindow::addDuplicate() {
    // Starts unticked each time instead of following a setting, so a duplicate has to be asked for
    // anew.
    addCheckBox(order_.duplicate, "Drukuj duplikat", false);
}

void OptionWindow::addFarmerStatement() {
    addCheckBox(order_.farmerStatement, "Drukuj oświadczenie sprzedawcy produktów rolnych", true);
}

void OptionWindow::addUnpaidInvoices() {
    addCheckBox(order_.unpaidInvoices, "Drukuj niezapłacone faktury", host_[DrukujNiezaplaconeFakturyNaFakturze]);
}

void OptionWindow::addLanguage(double width, const Text& explanation) {
    std::vector<Text> languages = host_.translator.TXTLANGUAGES();
    // Polish is put ahead of the translator's languages.
    languages.insert(languages.begin(), polish);
    FieldSetup setup = labelled("Język wydruku", {}, {width, 140});
    setup.helpTopic = languageHelpTopic;

    InputField& field = keep(order_.language, window_->POLEZWIJANE(setup, languages));
    // An unset language is shown as Polish, and readChoices turns Polish back into an unset one.
    field.UstawZawartosc(NVL(host_[DrukarkaJezykWydruku], polish));
    if (!explanation.empty()) window_->PRZYCISKINFO(field, explanation);
}

void OptionWindow::show(const std::vector<ModeButton>& buttons, ButtonRow row, const Action& action) {
    std::vector<ButtonSetup> setups;
    for (const ModeButton& button : buttons) {
        setups.push_back({.caption = button.caption, .icon = button.icon, .helpLink = button.help, .key = button.key});
    }
    // Cancel goes in last, so each earlier setup keeps the index of its mode button while lineUp
    // still counts all of them.
    setups.push_back({.caption = "Anuluj", .icon = 24, .helpLink = "Naciśnij jeśli chcesz anulować drukowanie"});
    lineUp(setups, row, window_->drawingareaCurrentSize().width);

    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The handler copies what it needs instead of holding this object, which may be gone by
        // the time the button is pressed. The choices are read at that moment, so later edits
        // count.
        window_->PRZYCISKZIKONA(setups[i],
                                [action, mode = buttons[i].mode, window = window_, fields = fields_, order = order_] {
                                    action(mode, *window, readChoices({fields, "aPole"}, order));
                                });
    }
    // Cancelling only closes the window; the action is not called.
    window_->PRZYCISKZIKONA(setups.back(), [window = window_] { window->destroy(); });
    window_->show();
    if (firstField_ != nullptr) window_->SETAPPFOCUS(*firstField_);
}

}  // namespace selvane::runs
