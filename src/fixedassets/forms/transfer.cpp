#include "fixedassets/forms/form.h"

namespace selvane {
namespace {

using namespace fixedassets;

Band entry(const Text& caption, const Text& value) {
    return {.height = 105, .texts = {{250, 55, 1600, caption, bold}, {250, 105, 1600, value}}};
}

Frame body(const AssetDocument& document) {
    return {entry("Symbol klasyfikacji.", document.classification),
            entry("Numer inwentarzowy", document.inventoryNumber),
            entry("Nazwa", document.name),
            entry("Charakterystyka", document.characteristics),
            entry("Stare miejsce użytkowania", document.placeOfUse),
            entry("Nowe miejsce użytkowania", document.newPlace),
            entry("Powód przeniesienia", document.transferReason),
            entry("Data przeniesienia", dateText(document.transferDate))};
}

Frame signatures() {
    constexpr double width = 533;
    Band band{.height = 250};
    double x = 250;
    for (const char* role : {"Zlecił", "Przekazał", "Przyjął"}) {
        band.texts.push_back({x, 50, width, role, boldCentred});
        band.texts.push_back({x, 250, width, "Data     Podpis", boldCentred});
        x += width;
    }
    return {band};
}

}  // namespace

void DRUKUJPT(Host& host, const AssetDocument& document) {
    printForm(host, document,
              {.code = "PT", .title = "PRZENIESIENIE ŚRODKA TRWAŁEGO", .frames = {body(document), signatures()}});
}

}  // namespace selvane
