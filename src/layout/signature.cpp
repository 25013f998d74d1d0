/*
 * Draws signature lines and closing rules, and calls the hook below them. y is lowered first, and
 * the drawing is then placed from the new y.
 */
#include "layout/signature.h"

namespace selvane {

void signOff(Page& page) {
    PODPISZDRUKMAGAZYNU(page, page.y - 25);
}

void ruleOff(Page& page, double toX) {
    // From y 300 the rule falls at 285 and the hook gets 260.
    page.y -= 15;
    page.box({0, page.y}, {toX, page.y});
    signOff(page);
}

void printSignatureLine(const Canvas& canvas, Point lowerLeft, const Text& name, const Text& caption) {
    const auto [x, y] = lowerLeft;
    canvas.text({x, y + 50, 1025, 50}, name, centred);
    canvas.text({x, y, 1025, 50}, caption, centred);
    canvas.line({x + 200, y + 50}, {x + 825, y + 50});
}

void printSignatureBlock(Page& page, const SignatureBlock& block) {
    // With the defaults, y 250 breaks the page, while y 260 stays and puts the caption at 10. This
    // break bypasses `PageFlow`, so only `extraPageHead` is drawn here.
    if (page.y <= block.limit) {
        page.next();
        if (block.extraPageHead) block.extraPageHead(page);
    }
    page.y -= block.drop;
    printSignatureLine(page, {0, page.y}, page.host()[cDrukarkaPodpis], "(sporządził)");
    signOff(page);
}

}  // namespace selvane
