/*
 * Builds the columns and cells that the fixed-asset tables share, turning absent dates and unknown
 * codes into empty texts.
 */
#include "fixedassets/cells.h"

namespace selvane::fixedassets {

Column amountColumn(double from, double to, std::vector<Text> caption, Inset inset) {
    return {
        .from = from, .to = to, .caption = std::move(caption), .align = Align::Right, .inset = inset, .summed = true};
}

Text dateIfAny(Date date) {
    return date.empty() ? Text() : DTOC(date);
}

Text methodName(Host& host, double code) {
    const Input names = host[TypAmortyzacji];
    // Names are stored one place after their code: with 6 entries, codes 1 to 5 read entries 2 to
    // 6, and anything outside gives an empty text.
    if (code < 1 || code >= names.size()) return {};
    return names[static_cast<int>(code) + 1].text().trimmed();
}

bool isTransfer(const Record& document) {
    return document[DOKUMENT].trimmed() == "PT";
}

Cell basisCell(const Record& document) {
    const Text basis = document[PODSTAWA].trimmed();
    if (!isTransfer(document)) return basis;

    const Text from = document[MIEJSCE_ST].trimmed();
    const Text to = document[MIEJSCE_NW].trimmed();
    // The texts are captured by copy because the cell is drawn after this function has returned.
    return drawnCell(125, [from, to, basis](const Canvas& canvas, TextBox box) {
        canvas.fitted(box, from);
        box.y -= 30;
        canvas.fitted(box, to);
        box.y -= 30;
        canvas.fitted(box, basis, {.step = 30}, 2);
    });
}

}  // namespace selvane::fixedassets
