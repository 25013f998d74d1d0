#include "common/line_versions.h"

namespace selvane {

LineValues lineValues(const Record& line, LineVersion version) {
    if (version == LineVersion::Before) {
        return {NVL(line[NAZWA_RZ], line[NAZWA]), line[CENA_RZ], line[ILOSC_RZ], line[RABAT_RZ], line[STAWKA_RZ]};
    }
    if (version == LineVersion::After) {
        // On a correction ILOSC is the change of quantity.
        return {line[NAZWA], line[CENA], line[ILOSC_RZ] + line[ILOSC], line[RABAT_RZ], line[STAWKAVAT]};
    }
    return {line[NAZWA], line[CENA], line[ILOSC], line[RABAT], line[STAWKAVAT]};
}

// Prices may have more decimals than a grosz, and are compared as stored.
bool isChanged(const Record& line, LineChanges changes) {
    return line[CENA_RZ] != line[CENA] || line[ILOSC] != 0 ||
           (changes.compareRates && line[STAWKA_RZ] != line[STAWKAVAT]);
}

bool isVoid(const LineValues& values, LineChanges changes) {
    return values.price == 0 && values.quantity == 0 && (!changes.compareRates || values.rateCode == 0);
}

}  // namespace selvane
