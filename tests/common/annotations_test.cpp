/*
 * Calls helpers by name on small in-memory tables and compares what they return: the extra remarks
 * of an invoice, the decision whether a correction lists all its lines, and the exchange rate
 * sentence. Each test varies the record, the settings or the arguments and leaves the rest fixed,
 * so a difference in the result points at one condition.
 */
#include <gmock/gmock.h>

#include "support/checks.h"

namespace selvane::test {
namespace {

TEST(Annotations, ComeInAFixedOrder) {
    constexpr const char* plain = R"({"select": "OBROTYD", "tables": {"OBROTYD": [{"SYMBOL": "FA"}]}})";
    EXPECT_EQ(Trial(plain).call("USTALDODATKOWYOPISNAFAKTURE"), Value::arrayOf({}));

    // The second argument is laid over the first: the plain job gives no remarks, and these
    // company settings and row fields switch on five at once, which fixes their order.
    Trial trial(plain, R"({"company": {"cashMethod": true}, "oFirma": {"Faktura_OO": true}, "tables": {"OBROTYD": [
        {"SYMBOL": "FA", "FAKTURAT": "U", "SAMOFAKT": true, "TYP_FAKT": 2, "MPP": true}]}})");
    EXPECT_EQ(trial.call("USTALDODATKOWYOPISNAFAKTURE"),
              Value::arrayOf({"Metoda kasowa", "procedura marży - towary używane", "Samofakturowanie",
                              "Odwrotne obciążenie", "Mechanizm podzielonej płatności"}));
}

TEST(CorrectionLines, AllAreListedOnlyWhenNoneChanged) {
    const struct {
        // Written to one line of the correction before the call. Price and quantity count as
        // changes, the VAT rate only when rates are compared, and discount and name not even then.
        Condition change;
        bool compareRates;
        bool listsAll;
    } cases[] = {
        {CENA.is(2.01), false, false},  {ILOSC.is(-1), false, false}, {STAWKAVAT.is(7), true, false},
        {STAWKAVAT.is(7), false, true}, {RABAT.is(5), true, true},    {NAZWA.is("inna"), true, true},
    };
    for (const auto& [change, compareRates, listsAll] : cases) {
        SCOPED_TRACE(change.field.str());
        // The row numbered 2 belongs to another document; its quantity of 4 must not count as a
        // change. The two rows numbered 1 start with equal old and new prices, so they are
        // unchanged.
        Trial trial(R"({"settings": {"lFakturaDrukujWszystkiePozycjeFakturKorygujacych": false}, "tables": {"OBROTYT": [
            {"ROK": 2026, "SYMBOL": "KFA", "MIESIAC": 1, "NUMER": 2, "ILOSC": 4},
            {"ROK": 2026, "SYMBOL": "KFA", "MIESIAC": 1, "NUMER": 1, "CENA": 1, "CENA_RZ": 1},
            {"ROK": 2026, "SYMBOL": "KFA", "MIESIAC": 1, "NUMER": 1, "CENA": 2, "CENA_RZ": 2}]}})");
        // The condition picks the row with the old price 2; a new price of 2.01 is then a change
        // of 0.01.
        trial.update(table::OBROTYT, {CENA_RZ.is(2)}, {change});
        const Value::Array arguments{2026, "KFA", 1, 1, compareRates};
        EXPECT_EQ(trial.call("DRUKUJWSZYSTKIEPOZYCJEDOKUMENTUMAGAZYNOWEGO", arguments), Value(listsAll));
        expectHostAtRest(trial);

        // With the setting on, all lines are listed whatever changed.
        trial.set(lFakturaDrukujWszystkiePozycjeFakturKorygujacych, true);
        EXPECT_TRUE(trial.call("DRUKUJWSZYSTKIEPOZYCJEDOKUMENTUMAGAZYNOWEGO", arguments).isTrue());
    }
}

TEST(ExchangeRateLine, NamesTheTableWhenItHasANumberAndADate) {
    const Date day(2026, 3, 4);
    // The forint is quoted per 100 and 1.08765 is rounded to 1.0877. A blank table number or a
    // date left out drops the bracket, while an empty date that is passed still prints, as a blank
    // pattern.
    const std::pair<Value::Array, Text> cases[] = {
        {{"EUR ", 4.5, "44/A ", day}, "Zastosowano kurs 1 EUR = 4.5000 PLN (Tabela 44/A z dnia 04-03-2026)"},
        {{"HUF", 1.08765, "  ", day}, "Zastosowano kurs 100 HUF = 1.0877 PLN"},
        {{"EUR", 4.5, "44/A"}, "Zastosowano kurs 1 EUR = 4.5000 PLN"},
        {{"EUR", 4.5, "44/A", Date()}, "Zastosowano kurs 1 EUR = 4.5000 PLN (Tabela 44/A z dnia   -  -    )"},
    };
    Trial trial;
    for (const auto& [arguments, line] : cases)
        EXPECT_EQ(trial.call("DRUKFAKTURAZASTOSOWANOKURS", arguments).text(), line);
}

}  // namespace
}  // namespace selvane::test
