#pragma once

#include <gmock/gmock.h>

#include "platform/area.h"
#include "support/checks.h"

namespace selvane::test {

using Fields = std::vector<Condition>;

// Fields that only the stand-in's services read.
inline constexpr Field<Text> correctionReason{"POWOD_KOR"};
inline constexpr Field<Text> vatMarks{"GTU"};
inline constexpr Field<Text> countryOfTaxation{"KRAJ_OPOD"};
inline constexpr Field<double> promotionFund{"FUNDUSZ"};
inline constexpr Field<bool> splitPayment{"MPP"};

// The stand-in's rate codes of today.
inline constexpr int vat23 = 22;
inline constexpr int vat8 = 7;
inline constexpr int vat5 = 3;

inline const char* const invoiceJob = R"({
  "call": "DRUKUJMFAKTURETERAZSAMAFAKTURA",
  "args": [null, 1, false, "Odbierający", null, true, false, true, "Wystawiający"],
  "tables": {"OBROTYD": [], "OBROTYT": []},
  "select": "OBROTYD"
})";

/// "L001", "L002" and so on, one to a line.
inline Text numberedLines(const Text& prefix, int count) {
    std::vector<Text> lines;
    for (int i = 1; i <= count; ++i) lines.push_back(prefix + STRZERO(i, 3));
    return AJOIN(lines, "\r\n");
}

/// One document, number 1 of March 2026, which the test fills with lines and prints.
class InvoiceTrial : public Trial {
public:
    explicit InvoiceTrial(const Text& symbol = "FA", const Fields& fields = {}, std::string_view overrides = "{}")
        : Trial(invoiceJob, overrides), symbol_(symbol) {
        addDocument(symbol, "F/1", fields);
    }

    /// What a correction corrects, dated 2 March.
    void addCorrected(Fields fields = {}) {
        fields.insert(fields.begin(), {DATA_DOK.is({2026, 3, 2}), DATA_FAKT.is({2026, 3, 2})});
        addDocument("WZ+", "F/0", fields);
    }

    void addLine(const Text& name, double quantity, double price, int rate = vat23, Fields more = {}) {
        more.insert(more.end(), {ROK.is(2026), SYMBOL.is(symbol_), MIESIAC.is(3), NUMER.is(1), NAZWA.is(name),
                                 JM.is("kg"), ILOSC.is(quantity), CENA.is(price), STAWKAVAT.is(rate)});
        append(table::OBROTYT, more);
    }

    /// A line of a correction, with its quantity and price before and after.
    void addChange(const Text& name, std::pair<double, double> before, std::pair<double, double> after,
                   int rate = vat23) {
        addLine(name, after.first - before.first, after.second, rate,
                {ILOSC_RZ.is(before.first), CENA_RZ.is(before.second), STAWKA_RZ.is(rate)});
    }

    /// Gives the first page.
    Page print() {
        run();
        expectHostAtRest(*this);
        return page(1);
    }

    int occurrences(std::string_view text) const {
        int count = 0;
        for (const Page& sheet : pages()) count += static_cast<int>(sheet.find(text).size());
        return count;
    }

private:
    void addDocument(const Text& symbol, const Text& number, const Fields& fields) {
        const Date day(2026, 3, 10);
        append(table::OBROTYD,
               {ROK.is(2026), SYMBOL.is(symbol), MIESIAC.is(3), NUMER.is(1), KROK.is(2026), KSYMBOL.is("WZ+"),
                KMIESIAC.is(3), KNUMER.is(1), NAZWA_SKR.is("DEKARZ"), FAKTURA.is(number), DATA_DOK.is(day),
                DATA_FAKT.is(day), TERMIN.is(day + 14), ZAPLATA.is("przelew"), KONTO.is("11 2222")});
        if (!fields.empty()) update(table::OBROTYD, {FAKTURA.is(number)}, fields);
    }

    Text symbol_;
};

}  // namespace selvane::test
