/*
 * Checks the demo company's data by reading its tables through the host: stored document values
 * against what the services and payments give, identification and account numbers against their
 * check digits, and each table file for at least one row. Each test builds its own Trial. The
 * EXPECT macros let a loop go on past a bad record, and SCOPED_TRACE tells which one it was.
 */
#include <filesystem>
#include <numeric>

#include "services_trial.h"
#include "support/paths.h"

namespace selvane::test {
namespace {

std::vector<int> digitsOf(const Text& number) {
    std::vector<int> digits;
    for (const char c : number.bytes()) {
        if (c >= '0' && c <= '9') digits.push_back(c - '0');
    }
    return digits;
}

/// Whether the last digit is the weighted sum of the others, in a modulus. A blank number passes.
bool checks(const Text& number, const std::vector<int>& weights, int modulus) {
    const std::vector<int> digits = digitsOf(number);
    // With the weights 6, 5, 7, 2, 3, 4, 5, 6, 7 the number 1234563218 sums to 118, and 118 % 11
    // is 8, its last digit. The final % 10 turns a remainder of 10 into 0.
    return digits.empty() ||
           (digits.size() == weights.size() + 1 &&
            std::inner_product(weights.begin(), weights.end(), digits.begin(), 0) % modulus % 10 == digits.back());
}

bool isAccount(const Text& account) {
    if (account.blank()) return true;
    const std::vector<int> digits = digitsOf(account);
    std::vector<int> rearranged(digits.begin() + 2, digits.end());
    // The IBAN rule: the two check digits go last, after the country as digits (P is 25, L is 21),
    // and the whole must leave 1 when divided by 97.
    rearranged.insert(rearranged.end(), {2, 5, 2, 1, digits[0], digits[1]});
    // Takes the remainder digit by digit, as 30 digits fit no built-in integer; a step reaches 96
    // * 10 + 9 = 969 at most.
    const auto append = [](int rest, int digit) { return (rest * 10 + digit) % 97; };
    return digits.size() == 26 && std::accumulate(rearranged.begin(), rearranged.end(), 0, append) == 1;
}

double paymentsOf(Host& host, const DocumentKey& key) {
    double paid = 0;
    const Query payments(host, table::ZAPLAT, byKey(key));
    for (const Record& payment : payments.fromHere()) paid += payment[KWOTA];
    return ZAOKRAGLIJ(paid);
}

TEST(SampleCompany, HeadersAgreeWithLinesPaymentsAndContractors) {
    Trial trial;
    Host& host = trial.host();
    const OpenTable documents(host, table::OBROTYD);
    // An empty table would skip the loop and pass with nothing compared.
    ASSERT_FALSE(documents.atEnd());
    for (const Record& document : documents.fromTop()) {
        SCOPED_TRACE(host.FUNKCJEMAGAZYNU.NumerDokumentu());
        EXPECT_EQ(host.FUNKCJEMAGAZYNU.wartoscDokumentuNetto(document.key(), document[CENA_BRT]), document[WARTOSC_D]);
        EXPECT_EQ(paymentsOf(host, document.key()), document[WARTOSC_Z]);
        EXPECT_EQ(host.KONTRAHENT.nipBezKodu(document[NAZWA_SKR]), document[NIP].trimmed());
    }
}

TEST(SampleCompany, ItsNumbersHaveValidCheckDigits) {
    Trial trial;
    for (const Name name : {table::FIRMA, table::WSPOLNIK, table::KLIENT}) {
        const OpenTable parties(trial.host(), name);
        for (const Record& party : parties.fromTop()) {
            SCOPED_TRACE(name.str() + " " + std::to_string(parties.position()));
            EXPECT_TRUE(party[NIP_KOD] != "PL" || checks(party[NIP], {6, 5, 7, 2, 3, 4, 5, 6, 7}, 11));
            EXPECT_TRUE(!party.has(REGON) || checks(party[REGON], {8, 9, 2, 3, 4, 5, 6, 7}, 11));
            EXPECT_TRUE(!party.has(PESEL) || checks(party[PESEL], {9, 7, 3, 1, 9, 7, 3, 1, 9, 7}, 10));
            EXPECT_TRUE(isAccount(party[KONTO]));
        }
    }
}

TEST(SampleCompany, EveryTableOpensAndHasRows) {
    Trial trial;
    int tables = 0;
    for (const auto& file : std::filesystem::directory_iterator(sourcePath("demo/company/tables"))) {
        EXPECT_FALSE(OpenTable(trial.host(), file.path().stem().string()).atEnd()) << file;
        ++tables;
    }
    // Fails on an empty folder, where the loop checks nothing.
    EXPECT_GT(tables, 0);
}

}  // namespace
}  // namespace selvane::test
