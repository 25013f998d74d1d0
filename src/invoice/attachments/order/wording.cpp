/*
 * Supplies the titles and cell texts of the order block, and reads the settings that decide which
 * of them appear. Column titles come back in Polish for the caller to translate, while the block's
 * title and the captions of its dates are translated already.
 */
#include "invoice/attachments/order/wording.h"

#include "common/lookups.h"

namespace selvane::advance {

Text nameCell(Host& host, const DrukFakturaZamPoz& line) {
    // Only the index needs trimming, since readLine has trimmed the name.
    return host[MagazynINDEX] ? line.cIndeks.trimmed() + " / " + line.cNazwa : line.cNazwa;
}

Text CodeColumn::cell(Host& host, const DrukFakturaZamPoz& line) const {
    if (barCode) return EANTOWARU(host, line.cMagazyn, line.cIndeks).trimmed();
    return SWWTOWARU(host, line.cMagazyn, line.cIndeks, line.cSWW).trimmed();
}

std::vector<CodeColumn> codeColumns(Host& host, const Text& customsTitle) {
    // This switch goes before the choice of code: when it is off, the choice below has no effect.
    // A choice outside 1 to 6 gives no column either.
    if (!host[DrukarkaDrukujPKWIUNaRachunku]) return {};
    const CodeColumn barCode{.title = "Kod", .barCode = true};
    switch (host[DrukarkaDrukujPKWIUczyEAN]) {
        case 1: return {{"PKWiU"}};
        case 2: return {barCode};
        case 3: return {{"PKOB"}};
        // The order matters: the text table has room for one code and takes the first.
        case 4: return {{"PKWiU"}, barCode};
        case 5: return {{"Symbol"}};
        case 6: return {{customsTitle}};
        default: return {};
    }
}

Text priceTitle(Prices side, const Text& suffix) {
    // The suffix brings its own leading blank.
    return (side == Prices::Gross ? "Cena jedn. brutto" : "Cena jedn. netto") + suffix;
}

Text valueTitle(Prices side) {
    return side == Prices::Gross ? "Wartość brutto" : "Wartość netto";
}

Text orderTitle(Host& host, const Order& order) {
    return host.TXTTRANSLATE("Do zamówienia nr") + ": " + order.cNumerZamowienia;
}

std::vector<std::pair<Text, Text>> orderDates(Host& host, const Order& order) {
    std::vector<std::pair<Text, Text>> dates;
    if (!host[lFZDrukujSzczegolyZamowienia]) return dates;
    dates.emplace_back(host.TXTTRANSLATE("Data dokumentu"), order.cDataZamowienia);
    // The deadline depends on both settings: with the details off, the list has already been
    // returned empty.
    if (!host[lFZDrukujUkryjTerminRealizacji]) {
        dates.emplace_back(host.TXTTRANSLATE("Termin realizacji"), order.cTerminZamowienia);
    }
    return dates;
}

}  // namespace selvane::advance
