/*
 * Gathers the criteria sentences for the heads of the registers, from a window's ready lines or
 * from its ticked filters. The ticked ones are asked for by number, in rising order.
 */
#include "fixedassets/registers/filters.h"

#include <algorithm>

#include "layout/criteria.h"

namespace selvane::fixedassets {

std::vector<Text> readCriteria(const Input& lines) {
    std::vector<Text> criteria;
    if (lines.isNil()) return criteria;
    for (const Input& line : lines.elements()) criteria.push_back(line.orElse(""));
    return criteria;
}

std::vector<Text> tickedFilters(Host& host, const ListWindow& window, MethodFilter method) {
    const auto methodName = [&](const Input& code) { return nearestMethodName(host, code.number()); };
    const auto state = [](const Input& liquidated) -> Text {
        return liquidated.isTrue() ? "Środki Trwałe Zlikwidowane" : "Środki Trwałe Aktualne";
    };

    Criteria criteria(host, window, "ZaznaczonyFiltr");
    // With the method filter present the liquidation state is number 3 and the five labels are 4
    // to 8; without it they are 2 and 3 to 7.
    int next = 1;
    criteria.text(next++, "Symbol klasyfikacji środków trwałych - ");
    if (method == MethodFilter::Present) criteria.formatted(next++, "Rodzaj Amortyzacji - ", methodName);
    criteria.formatted(next++, "", state);
    for (const char* label :
         {"Nazwa środka trwałego - ", "Typ środka trwałego - ", "Numer fabryczny środka trwałego - ",
          "Numer inwentarzowy środka trwałego - ", "Miejsce użytkowania środka trwałego - "}) {
        criteria.text(next++, label);
    }
    return criteria.sentences();
}

Text nearestMethodName(Host& host, double code) {
    // The clamp comes before the cast, so that a huge code can't overflow the int: 7 becomes 3 and
    // picks element 4.
    return host[TypAmortyzacji][static_cast<int>(std::clamp(code, 0.0, 3.0)) + 1].text().trimmed();
}

}  // namespace selvane::fixedassets
