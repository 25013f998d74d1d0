#include "accounting/notes/receipt_pages.h"
#include "common/multiline.h"
#include "layout/print_run.h"
#include "platform/guards.h"

namespace selvane {
namespace {

using namespace notes;

/// The footer gives the name on one line, where its line marks are blanks.
Text companyName(Host& host) {
    const SelectionGuard callersArea(host);
    const OpenTable company(host, table::FIRMA);
    return onOneLine(company[NAZWAPELNA]);
}

Text printTitle(const Text& description) {
    Text title = "UPO " + description;
    for (const Text character : {"/", "\\", "*", "?", "&"}) title = title.replaced(character, "");
    return title;
}

/// The grey of the bands, or the paper's own colour when the user wants no shading.
Colour shadeOf(Host& host) {
    return host[DrukarkaZacieniowanie] ? Colour{220, 220, 220} : Colour{255, 255, 255};
}

}  // namespace

void DRUKUJUPO(Host& host, const Text& xml, const Text& description) {
    const ReceiptFooter footer{.company = companyName(host), .description = description, .shade = shadeOf(host)};
    // Read in the first pass, so that the printer gets what the preview showed.
    std::optional<Receipt> receipt;
    printThroughWydruk(host, printTitle(description), [&](Page& page, WYDRUK& /*printout*/) {
        if (!receipt) receipt = readReceipt(host, xml);
        ReceiptPages(*receipt, footer).print(page);
    });
}

double DRUKUJUPOPOLE(const Canvas& canvas, const ReceiptField& field) {
    const double x = field.x + 10;
    const double width = field.width - 20;
    double y = field.top;
    if (!field.label.empty()) {
        y -= canvas.wrapped({x, y - field.labelHeight, width, field.labelHeight}, field.label + ":");
    }
    y -= 15;
    y -= canvas.wrapped({x, y - field.valueHeight, width, field.valueHeight}, field.value, {.style = centred});
    return y - 15;
}

}  // namespace selvane
