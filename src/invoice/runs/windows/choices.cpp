/*
 * Carries the user's choices from a window's fields into the host's settings and around a print
 * run. readChoices fills a PrintChoices by the window's own field order, and printWithChoices
 * stores the lasting ones before it calls the print function under temporary settings.
 */
#include "invoice/runs/windows/choices.h"

namespace selvane {

WindowPurpose WindowPurpose::read(const Input& letters) {
    // Without letters the purpose is printing alone. "M" means mailing alone, "DM" both, and text
    // with neither letter leaves both off.
    const Text text = letters.orElse("D");
    return {.printing = text.contains("D"), .mailing = text.contains("M")};
}

namespace runs {

PrintChoices readChoices(const Input& fields, const FieldOrder& order) {
    const auto ask = [&](int position, const char* method, auto& choice) {
        // The default survives when the window has no such field, when the field was not shown,
        // and when it yields no value. The position is tested first, because 0 is no place in the
        // array.
        if (position > 0 && !fields[position].isNil()) choice = fields[position][method].orElse(choice);
    };
    PrintChoices choices;
    ask(order.copies, "PobierzDana", choices.copies);
    ask(order.copyCaption, "PobierzDana", choices.copyCaption);
    ask(order.transferForm, "PobierzDana", choices.transferForm);
    ask(order.qrCode, "PobierzDana", choices.qrCode);
    ask(order.unpaidInvoices, "PobierzDana", choices.unpaidInvoices);
    ask(order.allCopiesAtOnce, "PobierzDana", choices.allCopiesAtOnce);
    ask(order.duplicate, "PobierzDana", choices.duplicate);
    ask(order.farmerStatement, "PobierzDana", choices.farmerStatement);
    ask(order.receiver, "PobierzDana", choices.receiver);
    ask(order.issuer, "PobierzZawartosc", choices.issuer);
    ask(order.language, "PobierzZawartosc", choices.language);
    if (sameKey(choices.language, polish)) choices.language = {};
    return choices;
}

void presetForMailing(Host& host) {
    host.set(DrukowanaFakturaOryginalKopia, host[WysylanaFakturaOryginalKopia]);
    host.set(IloscDrukowanychFaktur, 1);
}

void storeLastingChoices(Host& host, const PrintChoices& choices) {
    host.set(DrukowanaFakturaOryginalKopia, Input(choices.copyCaption, {}));
    host.set(DrukujPrzelewNaFakturze, choices.transferForm);
    host.set(DrukujPrzelewQRNaFakturze, choices.qrCode);
}

void printWithChoices(Host& host, OutputMode mode, const PrintChoices& choices, const std::function<void()>& print) {
    storeLastingChoices(host, choices);
    // Set without a scope, so the language stays after the run, unlike the settings below.
    host.set(DrukarkaJezykWydruku, choices.language);
    const ScopedSetting unpaidInvoices(host, DrukujNiezaplaconeFakturyNaFakturze, choices.unpaidInvoices);
    if (!isPdfOrMail(mode)) return print();

    const ScopedSetting allPages(host, DrukarkaWszystkie, true);
    const ScopedSetting upright(host, DrukarkaOrientacja, Orientation::Portrait);
    print();
}

}  // namespace runs
}  // namespace selvane
