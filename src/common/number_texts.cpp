/*
 * Turns amounts and stock quantities into printout texts, and measures how far a shortened
 * quantity must move to stay in its column. inWords first reads back the figure that ZLOTY shows
 * and spells out that, not the raw amount. LICZBASTANU and ODSUNLSTANU share unsignedQuantity and
 * droppedTail, so the width measured is that of the very tail cut off.
 */
#include "common/number_texts.h"

#include <cmath>

#include "platform/guards.h"

namespace selvane {
namespace {

Text translatedMinus(Host& host) {
    const ScopedDictionary numbers(host, "Liczby");
    return host.TXTTRANSLATE("minus");
}

Text unsignedQuantity(double quantity) {
    return groupedText(std::abs(quantity), 3, '.');
}

Text droppedTail(const Text& quantity) {
    // The longest tail has to come first: "7.000" loses ".000" and becomes "7", while a match on
    // "00" would leave "7.0". "2.500" loses "00" and "0.250" loses "0".
    for (const Text tail : {".000", "00", "0"}) {
        if (quantity.endsWith(tail)) return tail;
    }
    return {};
}

double tailWidth(const Canvas& canvas, double textHeight, const Text& tail) {
    constexpr int centralEuropean = 238;
    Host& host = canvas.host();
    const double height = onPaper(host, Size{0, textHeight}).height;
    const Font font{.family = "Arial", .height = 0.9 * height, .width = height / 3, .characterSet = centralEuropean};
    return inField(host, Size{canvas.surface().textWidth(font, tail), 0}).width;
}

}  // namespace

Text DRUKSLOWNIE(Host& host, double amount, const InWords& form) {
    const bool translated = form.translate && !host.translator.TXTLANGUAGE().blank();
    // The sign goes here and returns below as a word, so -123.45 gives the whole part 123 and the
    // hundredths "45".
    const double rounded = std::abs(ZAOKRAGLIJ(amount));
    const Text hundredths = decimalText(rounded, 2).right(2);
    const double whole = std::trunc(rounded);

    Text words;
    if (isNegative(amount)) words += (translated ? translatedMinus(host) : "minus") + " ";
    if (whole != 0)
        words += (translated ? host.SLOWNIE.liczbaTlumaczona(whole) : host.SLOWNIE.liczba(whole)).trimmed() + " ";
    return words + hundredths + "/100 " + NVL(form.currency, "PLN");
}

double WARTOSCDODRUKU(Host& host, double amount) {
    // Grouping blanks go and the comma becomes a point before VAL reads the text: "1 234,50" is
    // read as "1234.50".
    return VAL(host.ZLOTY(amount).replaced(" ", "").replaced(",", "."));
}

Text inWords(Host& host, double amount, const InWords& form) {
    return DRUKSLOWNIE(host, WARTOSCDODRUKU(host, amount), form);
}

Text LICZBASTANU(double quantity) {
    const Text digits = unsignedQuantity(quantity);
    return (quantity < 0 ? "-" : "") + digits.left(digits.size() - droppedTail(digits).size());
}

double ODSUNLSTANU(const Canvas& canvas, double textHeight, double quantity) {
    try {
        const Text tail = droppedTail(unsignedQuantity(quantity));
        const double width = tail.empty() ? 0 : tailWidth(canvas, textHeight, tail);
        // A width that is not finite would spoil the caller's x, so it counts as no shift.
        return std::isfinite(width) ? width : 0;
    } catch (const Error&) {
        return 0;  // a figure slightly out of line is no reason to stop a printout
    }
}

}  // namespace selvane
