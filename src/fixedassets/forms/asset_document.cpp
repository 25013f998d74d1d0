/*
 * Reads the host's array for one asset document into named fields. Three small readers check the
 * kind of each value first, so that a position left unfilled by some kind of document gives an
 * empty text or no value.
 */
#include "fixedassets/forms/asset_document.h"

namespace selvane {
namespace {

Text textIn(const Input& value) {
    return value.is(Value::Kind::Text) ? value.text().trimmed() : Text();
}

std::optional<Date> dateIn(const Input& value) {
    return value.is(Value::Kind::Date) ? std::optional(value.date()) : std::nullopt;
}

// The optional keeps a zero apart from a missing number: 0 arrives as a value, nil as none.
std::optional<double> numberIn(const Input& value) {
    return value.is(Value::Kind::Number) ? std::optional(value.number()) : std::nullopt;
}

}  // namespace

// The positions are those of the host's array and do not rise in step with the fields: the
// supplier is at 26, the purchase number at 4. The fields themselves must stay in the order in
// which the structure declares them, as designated initialisers require.
AssetDocument AssetDocument::read(const Input& values) {
    return {.number = textIn(values[2]),
            .date = dateIn(values[3]),
            .inventoryNumber = textIn(values[7]),
            .classification = textIn(values[8]),
            .name = textIn(values[9]),
            .characteristics = textIn(values[25]),
            .placeOfUse = textIn(values[27]),
            .remarks = textIn(values[37]),
            .supplier = textIn(values[26]),
            .purchaseNumber = textIn(values[4]),
            .purchaseDate = dateIn(values[5]),
            .takenIntoUse = dateIn(values[6]),
            .purchaseValue = numberIn(values[10]),
            .inventoryValue = numberIn(values[15]),
            .accumulated = numberIn(values[11]),
            .rate = numberIn(values[13]),
            .coefficient = numberIn(values[14]),
            .writtenOffAtOnce = values[35].isTrue(),
            .oneOffWriteOff = numberIn(values[36]),
            .liquidationStart = dateIn(values[19]),
            .liquidationBasis = textIn(values[20]),
            .modernisationValue = numberIn(values[21]),
            .valueChange = numberIn(values[22]),
            .accumulatedChange = numberIn(values[23]),
            .writeOffChange = numberIn(values[24]),
            .transferDate = dateIn(values[32]),
            .transferReason = textIn(values[33]),
            .newPlace = textIn(values[34])};
}

}  // namespace selvane
