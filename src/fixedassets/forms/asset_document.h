#pragma once

#include "platform/input.h"

namespace selvane {

/// One document of a fixed asset, as the host hands it to the forms: an array of values at fixed positions.
/// Each kind of document fills only some of them, so whatever is missing or of another kind is read as absent,
/// and leaves its place on the form empty. Texts are trimmed.
struct AssetDocument {
    Text number;
    std::optional<Date> date;

    Text inventoryNumber;
    Text classification;
    Text name;
    Text characteristics;
    Text placeOfUse;  ///< Of a transfer: the old one.
    Text remarks;

    Text supplier;
    Text purchaseNumber;
    std::optional<Date> purchaseDate;
    std::optional<Date> takenIntoUse;
    std::optional<double> purchaseValue;

    std::optional<double> inventoryValue;
    std::optional<double> accumulated;
    std::optional<double> rate;
    std::optional<double> coefficient;
    bool writtenOffAtOnce = false;
    std::optional<double> oneOffWriteOff;

    std::optional<Date> liquidationStart;
    Text liquidationBasis;

    std::optional<double> modernisationValue;

    std::optional<double> valueChange;
    std::optional<double> accumulatedChange;
    std::optional<double> writeOffChange;

    std::optional<Date> transferDate;
    Text transferReason;
    Text newPlace;

    static AssetDocument read(const Input& values);
};

}  // namespace selvane
