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

}  // namespace selvane
