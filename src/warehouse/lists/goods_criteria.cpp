#include "warehouse/lists/goods_criteria.h"

#include "common/number_texts.h"

namespace selvane::stock {
namespace {

/// The rates by the codes of the window's list, which still offers the rates of before 2011.
Text rateOf(Host& host, int code) {
    static constexpr int rates[] = {22, 12, 7, 3, 0};
    if (code >= 1 && code <= 5) return host.FUNKCJEMAGAZYNU.stawkaVATdruk(rates[code - 1]);
    return code == 6 ? Text("zwolnione") : Text();
}

}  // namespace

Criteria goodsCriteria(Host& host, const ListWindow& window, const Text& symbolLabel) {
    const auto asIs = [](const Input& value) { return value.text(); };
    Criteria criteria(host, window);
    criteria.formatted(1, "Indeks zawiera", asIs)
        .formatted(2, symbolLabel, asIs)
        .formatted(3, "Nazwa zawiera", asIs)
        .formatted(4, "Jednostka miary", asIs)
        .formatted(5, "Rodzaj towaru",
                   [](const Input& kind) { return kind.number() == 1 ? Text("Towar") : Text("Usługa"); })
        .formatted(6, "Cena",
                   [&](const Input& price) {
                       const Text shown = host.ZLOTYCENA(price.number());  // before its sign: a wrong value is named
                       return signOf(window, 1) + shown;
                   })
        .formatted(7, "Stawka VAT", [&](const Input& code) { return rateOf(host, code.integer()); })
        .formatted(8, "Stan",
                   [&](const Input& stock) {
                       const Text shown = LICZBASTANU(stock.number());  // before its sign: a wrong value is named
                       return signOf(window, 2) + shown;
                   })
        .either(9, "Poniżej minimalnego stanu", "Powyżej minimalnego stanu");
    return criteria;
}

Text signOf(const ListWindow& window, int sign) {
    return window["znak"][sign].text() + " ";
}

}  // namespace selvane::stock
