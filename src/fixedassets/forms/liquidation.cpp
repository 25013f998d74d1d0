#include "fixedassets/forms/form.h"

namespace selvane {
namespace {

using namespace fixedassets;

Band codeAndAmount(const Text& codeCaption, const Text& code, const Text& amountCaption, const Text& amount) {
    return {.height = 70,
            .rules = {upright(1200, 0, 70)},
            .texts = {{250, 60, 400, codeCaption, bold}, {600, 60, 550, code, rightAligned}},
            .pairs = {{1250, 60, 600, amountCaption, amount}}};
}

Frame body(Host& host, const AssetDocument& document) {
    return {
        codeAndAmount("Symbol klasyfikacji", document.classification, "Wartość inwentarzowa",
                      amountText(host, document.inventoryValue)),
        codeAndAmount("Numer inwentarzowy", document.inventoryNumber, "Dotychczasowe umorzenie",
                      amountText(host, document.accumulated)),
        {.height = 200,
         .rules = {upright(900, 0, 200), across(70, 900)},
         .texts = {{250, 60, 650, "Nazwa", bold},
                   {250, 130, 650, document.name},
                   {950, 60, 350, "Miejsce użytkowania", bold},
                   {1300, 60, 450, document.placeOfUse, rightAligned},
                   {950, 130, 350, "Podstawa likwidacji", bold},
                   {950, 190, 350, document.liquidationBasis}}},
        {.height = 70, .pairs = {{250, 60, 1600, "Data rozpoczęcia likwidacji", dateText(document.liquidationStart)}}},
        {.height = 240,
         .rules = {upright(1050, 0, 240)},
         .texts = {{200, 60, 850, "Komisja likwidacyjna", boldCentred},
                   {1050, 60, 850, "Decyzje komisji zatwierdzam", boldCentred},
                   {200, 230, 350, "Data", boldCentred},
                   {550, 230, 500, "Podpisy", boldCentred},
                   {1050, 230, 350, "Data", boldCentred},
                   {1400, 230, 500, "Podpisy", boldCentred}}},
        {.height = 360,
         .texts = {{200, 60, 1700, "Miejsce użytkowania lub przeznaczenia", boldCentred},
                   {250, 190, 1700, "Wpłynęło", bold},
                   {1150, 190, 1700, "Podpis", bold},
                   {250, 270, 1700, "Dotyczy", bold}}},
    };
}

Band cellsToFillIn(const Text& first, const Text& second, const Text& third) {
    return {.height = 200,
            .rules = {upright(1100, 0, 200), upright(1500, 0, 200), across(70)},
            .texts = {{200, 60, 900, first, boldCentred},
                      {1100, 60, 400, second, boldCentred},
                      {1500, 60, 400, third, boldCentred}}};
}

Frame postingOrder() {
    return {{.height = 70, .texts = {{200, 60, 1700, "Polecenie księgowania", boldCentred}}},
            cellsToFillIn("Treść", "Konto Winien", "Konto Ma"),
            cellsToFillIn("Uwagi", "Księgowano", "Podpis gł. księg.")};
}

}  // namespace

void DRUKUJLT(Host& host, const AssetDocument& document) {
    printForm(host, document,
              {.code = "LT",
               .title = "LIKWIDACJA ŚRODKA TRWAŁEGO",
               .frames = {withPostingOrder(host, body(host, document), postingOrder())}});
}

}  // namespace selvane
