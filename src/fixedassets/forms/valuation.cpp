#include "fixedassets/forms/form.h"

// The forms that set or change an asset's value. They differ in their amounts and in what they say of the purchase.
namespace selvane {
namespace {

using namespace fixedassets;

struct ValueLine {
    Text caption;
    Text amount;
};

struct Valuation {
    Text purchaseNumber;
    Text purchaseDate;
    std::vector<ValueLine> values;
    std::optional<Text> takenIntoUse;  ///< Without it the cell has no caption either.
};

Band lineBand(const Text& caption, const Text& value) {
    return {.height = 70, .texts = {{250, 60, 500, caption, bold}, {700, 60, 1200, value}}};
}

Band valueBand(const AssetDocument& document, const Valuation& valuation) {
    Band band{.height = 290,
              .rules = {upright(1000, 0, 290), across(70, 1000)},
              .texts = {{250, 60, 700, "Dostawca", bold},
                        {250, 120, 500, document.supplier},
                        {250, 220, 700, "Nr dokumentu i data nabycia", bold},
                        {250, 280, 530, valuation.purchaseNumber},
                        {800, 280, 150, valuation.purchaseDate, rightAligned},
                        {1050, 60, 800, "Wartość z rozliczenia", boldCentred}}};
    double depth = 130;
    for (const auto& [caption, amount] : valuation.values) {
        band.texts.push_back({1050, depth, 400, caption, bold});
        band.texts.push_back({1450, depth, 400, amount, rightAligned});
        depth += 50;
    }
    return band;
}

Band placeBand(const AssetDocument& document, const Valuation& valuation) {
    Band band{.height = 130,
              .rules = {upright(1000, 0, 130)},
              .texts = {{250, 60, 700, "Miejsce użytkowania", bold}, {250, 120, 700, document.placeOfUse}}};
    if (valuation.takenIntoUse) {
        band.texts.push_back({1050, 60, 800, "Data przekazania do użytkowania", bold});
        band.texts.push_back({1050, 120, 150, *valuation.takenIntoUse, rightAligned});
    }
    return band;
}

Frame postingOrder(Host& host, const AssetDocument& document) {
    const Text rate = document.rate ? host.ZLOTY(*document.rate) + "%" : Text();
    const Text coefficient = document.coefficient ? decimalText(*document.coefficient, 2) : Text();
    return {
        {.height = 70, .texts = {{250, 60, 1600, "Polecenie księgowania", boldCentred}}},
        {.height = 140,
         .rules = {upright(750, 0, 140), upright(1000, 0, 140), upright(1450, 0, 70), across(70)},
         .texts = {{250, 60, 450, "Numer", boldCentred},
                   {800, 60, 150, "Data", boldCentred},
                   {1050, 60, 350, "Stawka amortyzacyjna", boldCentred},
                   {1050, 130, 350, rate, rightAligned},
                   {1500, 60, 350, "Współczynnik przeliczeniowy", boldCentred},
                   {1500, 130, 350, coefficient, rightAligned}}},
        {.height = 130,
         .rules = {upright(1000, 0, 130), upright(1200, 0, 130), upright(1500, 0, 130)},
         .texts = {{250, 60, 700, "Symbol klasyfikacji", bold},
                   {250, 120, 700, document.classification},
                   {1025, 60, 150, "Konto Wn", boldCentred},
                   {1225, 60, 250, "Kwota", boldCentred},
                   {1525, 60, 350, "Konto Ma", boldCentred}}},
        {.height = 270,
         .rules = {upright(1000, 0, 270), across(130, formLeft, 1000), across(70, 1000), upright(1400, 70, 270)},
         .texts = {{250, 60, 700, "Numer inwentarzowy", bold},
                   {250, 120, 700, document.inventoryNumber},
                   {1050, 60, 800, "Zaksięgowano", boldCentred},
                   {1050, 130, 300, "Podpis", boldCentred},
                   {1450, 130, 400, "Data", boldCentred}}},
    };
}

Frame body(Host& host, const AssetDocument& document, const Valuation& valuation) {
    const Frame bands{
        lineBand("Nazwa", document.name),
        lineBand("Charakterystyka", document.characteristics),
        valueBand(document, valuation),
        placeBand(document, valuation),
        {.height = 180,
         .rules = {upright(1000, 0, 180)},
         .texts = {{250, 60, 700, "Podpis zespołu przyjmującego", bold},
                   {1050, 60, 800, "Podpis osoby odpowiedzialnej", bold}}},
        {.height = 140, .texts = {{250, 60, 1550, "Uwagi", bold}, {250, 130, 1550, document.remarks}}},
    };
    return withPostingOrder(host, bands, postingOrder(host, document));
}

Valuation purchase(Host& host, const AssetDocument& document, const Text& accumulated) {
    return {.purchaseNumber = document.purchaseNumber,
            .purchaseDate = dateText(document.purchaseDate),
            .values = {{"Wartość nabycia", amountText(host, document.purchaseValue)},
                       {"lub wytworzenia"},
                       {"Wartość umorzenia", accumulated}}};
}

}  // namespace

void DRUKUJBO(Host& host, const AssetDocument& document) {
    const Valuation valuation = purchase(host, document, amountText(host, document.accumulated));
    printForm(host, document,
              {.code = "BO", .title = "BILANS OTWARCIA ŚRODKA TRWAŁEGO", .frames = {body(host, document, valuation)}});
}

void DRUKUJOT(Host& host, const AssetDocument& document) {
    const Text nothingYet = "0.00";
    const bool atOnce = document.writtenOffAtOnce;
    Valuation valuation = purchase(host, document, atOnce ? Text() : nothingYet);
    valuation.values.push_back(
        {"Wartość amortyzacji", atOnce ? amountText(host, document.oneOffWriteOff) : nothingYet});
    valuation.takenIntoUse = dateText(document.takenIntoUse);
    printForm(host, document,
              {.code = "OT", .title = "ZAKUP ŚRODKA TRWAŁEGO", .frames = {body(host, document, valuation)}});
}

void DRUKUJPK(Host& host, const AssetDocument& document) {
    const Valuation valuation{.values = {{"Zmiana wartości nabycia", amountText(host, document.valueChange)},
                                         {"lub wytworzenia"},
                                         {"Zmiana wartości umorzenia", amountText(host, document.accumulatedChange)},
                                         {"Zmiana wartości amortyzacji", amountText(host, document.writeOffChange)}}};
    printForm(host, document,
              {.code = "PK",
               .title = "KOREKTA WARTOŚCI ŚRODKA TRWAŁEGO",
               .titleWidth = 750,
               .frames = {body(host, document, valuation)}});
}

}  // namespace selvane
