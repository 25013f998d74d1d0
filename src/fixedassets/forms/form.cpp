/*
 * Prints a fixed-asset form as a title box followed by frames, each a stack of bands. Positions
 * inside a band are depths below its top, and every band lowers the page's y by its height, so the
 * next one starts where it ended.
 */
#include "fixedassets/forms/form.h"

#include <algorithm>

#include "layout/print_run.h"
#include "layout/signature.h"

namespace selvane::fixedassets {
namespace {

void printPair(const Page& page, const FormPair& pair) {
    constexpr double gap = 15;
    TextBox box{pair.x, page.y - pair.depth, pair.width, formTextHeight};
    page.text(box, pair.value, rightAligned);
    // The caption gets what the value leaves, less the gap, but at least a quarter of the width.
    // At width 400, a value 120 wide leaves 265; one 350 wide would leave 35, so the caption gets
    // 100.
    box.width = std::max(pair.width - page.textWidth(box.height, pair.value) - gap, pair.width / 4);
    page.text(box, pair.caption, bold);
}

void printBand(Page& page, const Band& band) {
    for (const auto& [from, to] : band.rules) page.line({from.x, page.y - from.y}, {to.x, page.y - to.y});
    for (const FormText& item : band.texts) {
        page.text({item.x, page.y - item.depth, item.width, item.height}, item.text, item.style);
    }
    for (const FormPair& pair : band.pairs) printPair(page, pair);
    // Lowered last, since everything above measures from the top of the band.
    page.y -= band.height;
}

void printFrame(Page& page, const Frame& frame, double left = formLeft) {
    const double top = page.y;
    for (const Band& band : frame) {
        // Draws a rule between bands but none above the first, where y still equals top. The outer
        // box waits until the bands have shown how deep the frame is.
        if (page.y < top) page.line({left, page.y}, {formRight, page.y});
        printBand(page, band);
    }
    page.box({left, page.y}, {formRight, top});
}

Band titleBox(const AssetDocument& document, const Form& form) {
    return {.height = 210,
            .rules = {upright(1600, 0, 210), across(70, 800, 1600), across(140, 800, 1600), upright(1100, 70, 210)},
            .texts = {{1600, 160, 300, form.code, centred, 110},
                      {1200 - form.titleWidth / 2, 60, form.titleWidth, form.title, centred},
                      {825, 130, 250, "Numer"},
                      {1125, 130, 450, "Data"},
                      {825, 200, 250, document.number},
                      {1125, 200, 450, dateText(document.date)}}};
}

/// The title box with the company's stamp beside it; a tall stamp pushes the body down.
void printHead(Page& page, const Band& title) {
    page.y -= 200;
    const double belowStamp = page.host().headers.DRUKUJFIRMEST(page.surface(), {180, page.y + 30}, 600, 42);
    printFrame(page, {title}, 800);
    // The lower of the two ends wins. If the box ends at 1500 and the stamp at 1450, the body
    // starts at 1450 and not at 1480.
    page.y = std::min(page.y - 20, belowStamp);
}

}  // namespace

void printForm(Host& host, const AssetDocument& document, const Form& form) {
    printRun(host, {.name = "Dokument " + form.code}, [&](Page& page) {
        printHead(page, titleBox(document, form));
        for (const Frame& frame : form.frames) printFrame(page, frame);
        signOff(page);
    });
}

// The frame is taken by value, so the caller's own bands stay as they were. The added bands join
// the same frame and are ruled like the rest.
Frame withPostingOrder(Host& host, Frame frame, const Frame& postingOrder) {
    if (host[ST_DPK]) frame.insert(frame.end(), postingOrder.begin(), postingOrder.end());
    return frame;
}

Text dateText(std::optional<Date> date) {
    return date ? DTOC(*date) : Text();
}

Text amountText(Host& host, std::optional<double> amount) {
    return amount ? host.ZLOTY(*amount) : Text();
}

}  // namespace selvane::fixedassets
