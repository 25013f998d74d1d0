/*
 * Checks the table content without printing it: how written cells feed the running sums, how the
 * sums become net, VAT and gross per rate, and how the amount due is worded from them. A table is
 * filled row by row, totalled by PodliczSumy and only then used for the payment lines. Amounts are
 * chosen so that a different order of rounding would show in the last digit.
 */
#include <gmock/gmock.h>

#include "invoice/text/table/amount_due.h"
#include "support/checks.h"

namespace selvane::test {
namespace {

using namespace textmode;
using testing::ElementsAre;

// Rate codes are not percentages. On the date in today, code 22 gives 23% and code 7 gives 8%; for
// 2010 code 22 gives 22%.
constexpr int code23 = 22;
constexpr int code8 = 7;
const RateContext today{.date = Date(2026, 3, 10)};

/// A key column and `summed` summed ones; a row has one amount in all of them.
struct Items : IglowaTabelaTresc {
    explicit Items(int summed, bool withVat = true) : IglowaTabelaTresc(2) {
        // There are two tables with the same columns. Column 1 becomes the key before any row is
        // written, because amounts are grouped by it as they come in.
        zVatem = withVat;
        TabelaSegreguj(NaglowekTabeliDodaj({.title = "key"}));
        for (int i = 1; i <= summed; ++i) NaglowekTabeliDodaj({.title = STRTRIM(i), .summed = true});
    }

    void add(int code, double amount) {
        TabelaNastepnyWiersz();
        // The key is written before the amounts, so that they are added to the right group.
        TabelaDodaj({1}, code);
        for (int column = 2; column <= std::ssize(aNaglowekTabeli); ++column) TabelaDodaj({column}, "", amount);
    }

    /// Each row of the ready sums as "label|net|VAT|gross".
    Strings ready() const {
        Strings rows;
        for (std::size_t i = 0; i < aSuma.groups.size(); ++i) {
            Text row = aSuma.groups[i].label.text();
            // A cell without a value becomes an empty string, which keeps "no VAT" apart from a
            // VAT of 0.00.
            for (const auto& list : aSumaGotowa.lists) row += "|" + (list.at(i) ? decimalText(*list[i], 2) : "");
            rows.push_back(row.utf8());
        }
        return rows;
    }
};

TEST(TextTableContent, ACorrectionSubtractsItsFirstTableAndEveryWriteCounts) {
    Items items(1);
    items.lSumujDrugie = true;
    items.add(code23, 100);
    items.Tabela(2);
    items.add(code8, 5);
    items.add(code23, 30);
    // A second write to a cell replaces its value but adds to the sums: rate 23% ends at -100 + 30
    // + 1 = -69 and the second table at 5 + 30 + 1 = 36. The running totals per table keep their
    // plain sign; the subtraction shows only in the groups.
    items.TabelaDodaj({2}, "", 1);

    EXPECT_THAT(items.aSuma.byColumn[1], ElementsAre(-69, 5));
    EXPECT_THAT(items.aSumy, ElementsAre(ElementsAre(0, 100), ElementsAre(0, 36)));
    EXPECT_EQ(items.rows(2).back()[1].value, 1);
}

TEST(TextTableContent, ANumberOutOfRangeChangesNothing) {
    Items items(1);
    // Column 0 is skipped without an error, while a column past the last one raises it.
    items.TabelaDodaj({0}, "ignored");
    EXPECT_THROW(items.TabelaDodaj({3}, "x"), Error);
    EXPECT_THROW(items.Tabela(3), Error);
    EXPECT_THROW(items.UwagiDodaj(0, {}), Error);
    EXPECT_THROW(items.DodajSumyStrony(1, 1), Error);
    // A key column that does not exist is accepted here and raises an Error at the next write of
    // an amount.
    items.TabelaSegreguj({9});
    EXPECT_THROW(items.TabelaDodaj({2}, "x", 5), Error);

    EXPECT_TRUE(items.rows(1).empty());
    EXPECT_EQ(items.nTabela, 1);
    EXPECT_THAT(items.aSumy[0], ElementsAre(0, 0));

    // The host may write the members, and leave them out of step.
    Items written(1);
    written.add(code23, 1);
    written.aSuma.byColumn[1].clear();
    // The write has to check the sums before it touches anything: after the Error both the cell
    // and the running total still hold the 1 from before.
    EXPECT_THROW(written.TabelaDodaj({2}, "x", 5), Error);
    EXPECT_EQ(written.rows(1).back()[1].value, 1);
    EXPECT_THAT(written.aSumy[0], ElementsAre(0, 1));
    written.aSumyStrony.pop_back();
    EXPECT_THROW(written.DodajSumyStrony(1, 1), Error);
    EXPECT_THAT(written.aSumyStrony, ElementsAre(0));
}

TEST(TextTableSums, VatComesFromEachRatesTotal) {
    Trial trial;
    const auto settled = [&](int summed, const VatTerms& terms) {
        Items items(summed);
        for (int i = 0; i < 3; ++i) items.add(code23, 10.02);
        items.add(code8, 54);
        items.add(exemptCode, 7);
        items.PodliczSumy(trial.host(), terms);
        return items.ready();
    };
    // Row by row the VAT at 23% would be 6.90.
    EXPECT_THAT(settled(4, {.rates = today}), ElementsAre("Razem|91.06|11.23|102.29", "Stawka 23%|30.06|6.91|36.97",
                                                          "Stawka 8%|54.00|4.32|58.32", "Zwolnione|7.00|0.00|7.00"));
    // Here the rows are gross, so VAT is taken out of the total: 30.06 x 23 / 123 = 5.62, which
    // leaves 24.44 net.
    EXPECT_THAT(settled(3, {.side = Prices::Gross, .rates = today}),
                ElementsAre("Razem|81.44|9.62|91.06", "Stawka 23%|24.44|5.62|30.06", "Stawka 8%|50.00|4.00|54.00",
                            "Zwolnione|7.00|0.00|7.00"));
    EXPECT_THAT(settled(2, {.rates = today}),
                ElementsAre("Razem|91.06", "Stawka 23%|30.06", "Stawka 8%|54.00", "Zwolnione|7.00"));
    // The 8% group takes the other code at the rate of the replacement date, 22% in 2010: 54.00 x
    // 0.22 = 11.88.
    EXPECT_THAT(settled(3, {.rates = today, .replacements = {{code8, code23}}, .replacementDate = Date(2010, 1, 1)}),
                testing::Contains("Stawka 22%|54.00|11.88|65.88"));
}

TEST(TextTableSums, SomeTransactionsShowNoVat) {
    Trial trial;
    const auto settled = [&](int transactionType) {
        Items items(3);
        items.add(code23, 100);
        items.add(notSubjectCode, 50);
        items.PodliczSumy(trial.host(), {.rates = {today.date, transactionType}});
        return items.ready();
    };
    EXPECT_THAT(settled(2),
                ElementsAre("Razem|150.00|23.00|173.00", "Stawka 23%|100.00|23.00|123.00", "o.o.|50.00||50.00"));
    for (const int type : {5, 6, 10}) {
        // For these types the group keeps its gross of 123.00 but shows no VAT, and the overall
        // total adds none: 150.00 net stays 150.00.
        EXPECT_THAT(settled(type),
                    ElementsAre("Razem|150.00|0.00|150.00", "Stawka 23%|100.00||123.00", "np.|50.00||50.00"));
    }
}

Strings amountDue(const char* job, const PaymentTerms& terms, int summed = 3, double net = 1000.10) {
    // The amount in words is turned off by default, which leaves the second line empty; the job
    // given by the test can turn it on again. The result has four lines in each case, empty ones
    // included.
    Trial trial(R"({"oFirma": {"drukujBezKwotySlownieNaFakturze": true}})", job);
    Items items(summed, summed == 3);
    if (net != 0) items.add(code23, net);
    items.PodliczSumy(trial.host(), {.rates = today});
    Strings lines;
    for (const Text& line : StworzUwagiNaPodstawieSum(trial.host(), items, terms)) lines.push_back(line.utf8());
    return lines;
}

// The invoice is 1000.10 net and 230.02 VAT. At 4.25 they are 4250.43 and 977.59; the gross at once would be 5228.01.
TEST(TextAmountDue, InEachCurrencySetting) {
    EXPECT_THAT(amountDue("{}", {}), ElementsAre("do zapłaty: 1230,12 PLN", "", "", ""));
    // Taxed abroad, the amount is the net one, and an overpayment goes below zero: 1000.10 -
    // 1100.00 = -99.90.
    EXPECT_THAT(amountDue("{}", {.taxedAbroad = true, .paid = 1100}),
                ElementsAre("razem: 1000,10 PLN", "", "zapłacono: 1100,00 PLN", "pozostało do zapłaty: -99,90 PLN"));
    EXPECT_THAT(amountDue("{}", {.currency = "EUR", .rate = 4.25, .paid = 1230.12}),
                ElementsAre("do zapłaty: 1230,12 EUR (5228,02 PLN)", "", "zapłacono: 1230,12 EUR (5228,02 PLN)",
                            "pozostało do zapłaty: 0,00 EUR (0,00 PLN)"));
    EXPECT_THAT(amountDue(R"({"variables": {"WWalucieBezPLN": true}})", {.currency = "EUR", .rate = 4.25}),
                ElementsAre("do zapłaty: 1230,12 EUR", "", "zapłacono: 0,00 EUR", "pozostało do zapłaty: 1230,12 EUR"));
    // The HUF rate is for a hundred units: 1230.12 x 1.1 / 100 = 13.53 and 500 x 1.1 / 100 = 5.50,
    // leaving 8.03.
    EXPECT_THAT(amountDue(R"({"oUstawieniaFirmy": {"FWRPLN": true}})", {.currency = "HUF", .rate = 1.1, .paid = 500}),
                ElementsAre("do zapłaty: 13,53 PLN", "", "zapłacono: 5,50 PLN", "pozostało do zapłaty: 8,03 PLN"));
    EXPECT_THAT(amountDue("{}", {}, 1, 0), ElementsAre("do zapłaty: 0,00 PLN", "", "", ""));
    EXPECT_EQ(amountDue(R"({"oFirma": {"drukujBezKwotySlownieNaFakturze": false}})", {.currency = "EUR", .rate = 4}, 1,
                        2.5)[1],
              "słownie: dwa 50/100 EUR (dziesięć 00/100 PLN)");
}

TEST(TextAmountDue, OfASplitPayment) {
    // Account parts are trimmed, and blank ones drop out together with their separators, so the
    // VAT account prints its number alone.
    PaymentTerms terms{.splitPayment = true, .account = {"11 22  ", "Bank A", "AAPL"}, .vatAccount = {"33", "", " "}};
    const char* const net = "Kwotę netto należy wpłacić na konto: 11 22 Bank A, swift: AAPL";
    const char* const vat = "Kwotę VAT należy wpłacić na konto: 33";
    // In PLN the two transfer lines appear once the setting for paid and remaining amounts is off;
    // in EUR they appear without it.
    EXPECT_THAT(amountDue("{}", terms), ElementsAre("do zapłaty: 1230,12 PLN", "", "", ""));
    EXPECT_THAT(amountDue(R"({"settings": {"DrukujFakturyZaplaconoPozostalo": false}})", terms),
                ElementsAre("do zapłaty: 1230,12 PLN", "", net, vat));

    terms.currency = "EUR";
    terms.rate = 4.25;
    // The net part stays in EUR and the VAT part is converted: 230.02 x 4.25 = 977.59. With one
    // summed column there is no VAT to split off, so the net is shown with its value in PLN.
    EXPECT_THAT(amountDue("{}", terms), ElementsAre("do zapłaty: 1000,10 EUR netto 977,59 PLN VAT ", "", net, vat));
    EXPECT_EQ(amountDue("{}", terms, 1)[0], "do zapłaty: 1000,10 EUR (4250,43 PLN)");
}

}  // namespace
}  // namespace selvane::test
