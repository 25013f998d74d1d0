#include "fixedassets/forms/form.h"

namespace selvane {
namespace {

using namespace fixedassets;

Frame body(Host& host, const AssetDocument& document) {
    return {
        {.height = 210,
         .rules = {across(105, formLeft, 1100), upright(1100, 0, 210), across(70, 1100), across(140, 1100)},
         .texts = {{250, 55, 800, "Symbol klasyfikacji", bold},
                   {250, 105, 800, document.classification},
                   {250, 160, 800, "Numer inwentarzowy", bold},
                   {250, 210, 800, document.inventoryNumber}},
         .pairs = {{1150, 60, 700, "Wartość inwentarzowa", amountText(host, document.inventoryValue)},
                   {1150, 130, 700, "Dotychczasowe umorzenie", amountText(host, document.accumulated)},
                   {1150, 200, 700, "Wartość modernizacji", amountText(host, document.modernisationValue)}}},
        {.height = 270,
         .rules = {across(135, formLeft, 1100), upright(1100, 0, 270), across(70, 1100), upright(1500, 70, 270)},
         .texts = {{250, 60, 800, "Nazwa", bold},
                   {250, 125, 800, document.name},
                   {250, 180, 800, "Charakterystyka", bold},
                   {250, 260, 800, document.characteristics},
                   {1150, 60, 700, "Zaksięgowano", boldCentred},
                   {1150, 130, 300, "Podpis", boldCentred},
                   {1550, 130, 300, "Data", boldCentred}}},
    };
}

}  // namespace

void DRUKUJMT(Host& host, const AssetDocument& document) {
    printForm(host, document,
              {.code = "MT", .title = "MODERNIZACJA ŚRODKA TRWAŁEGO", .frames = {body(host, document)}});
}

}  // namespace selvane
