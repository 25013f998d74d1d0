/*
 * Tests the translation of printed texts and the spelling out of numbers. The translator tests
 * follow a language from the setting or the scripted pick into a Translation, whose lifetime
 * bounds the translating, and on to the dictionary section in force. The numeral tests compare
 * whole ranges of numbers with the Python package num2words, run once for each language. Nearly
 * all go through the host of a Trial; the one on repeated entries builds its own translator over a
 * temporary folder.
 */
#include <gmock/gmock.h>

#include <random>
#include <sstream>

#include "host/translation/dictionary_translator.h"
#include "platform/guards.h"
#include "support/process.h"
#include "support/trial.h"

namespace selvane::test {
namespace {

// A text without an entry comes back as it was, and the blanks and colon around a known one are
// kept. Inside the "Liczby" dictionary even "Razem" stays Polish, so a lookup does not fall back
// to the dictionary in force before.
TEST(Translator, TranslatesOnlyWithinATranslationAndItsDictionary) {
    Trial trial;
    Host& host = trial.host();
    host.set(DrukarkaJezykWydruku, "angielski");
    EXPECT_THAT(host.translator.TXTLANGUAGES(), testing::ElementsAre("angielski"));
    {
        const Translation translation(host);
        EXPECT_EQ(host.TXTTRANSLATE("Razem"), "Total");
        EXPECT_EQ(host.TXTTRANSLATE(" Winno być: "), " Should be: ");
        EXPECT_EQ(host.TXTTRANSLATE("Żółw:"), "Żółw:");
        EXPECT_EQ(host.TXTTRANSLATE(": "), ": ");
        const ScopedDictionary numbers(host, "Liczby");
        EXPECT_EQ(host.TXTTRANSLATE("Razem"), "Razem");
    }
    EXPECT_EQ(host.translator.TXTLANGUAGE(), "");
}

TEST(Translator, APickedLanguageServesOneTranslation) {
    Trial trial;
    Host& host = trial.host();
    // Each call opens a Translation of its own and ends it on return, so two calls in a row are
    // two translations.
    const auto total = [&] {
        const Translation translation(host);
        return host.TXTTRANSLATE("Razem");
    };
    trial.script().languages = {Text("angielski"), std::nullopt, Text("polski")};
    EXPECT_TRUE(host.translator.TXTSELECTLANGUAGE());
    EXPECT_EQ(total(), "Total");
    // The pick was used up by the translation before, and this test has not set a language yet.
    EXPECT_EQ(total(), "Razem");
    EXPECT_FALSE(host.translator.TXTSELECTLANGUAGE());
    host.set(DrukarkaJezykWydruku, "angielski");
    EXPECT_TRUE(host.translator.TXTSELECTLANGUAGE());
    // The setting now says English, but the Polish picked just before goes ahead of it.
    EXPECT_EQ(total(), "Razem");
}

TEST(Translator, ALanguageIsNeverAPath) {
    Trial trial;
    trial.host().set(DrukarkaJezykWydruku, "../company");
    EXPECT_THAT([&] { trial.host().translator.TXTBEGIN(); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("no dictionary for the language \"../company\"")));
}

/// An entry given twice would leave one of its translations unread; texts that differ in case are entries of their own.
TEST(Translator, RefusesADictionaryThatGivesAnEntryTwice) {
    Trial trial;
    trial.host().set(DrukarkaJezykWydruku, "angielski");
    const TemporaryFolder folder;
    const auto file = folder.write("angielski.json",
                                   "{\"Faktura\": {\n  \"Razem\": \"Total\",\n  \"RAZEM\": \"TOTAL\",\n"
                                   "  \"Razem\": \"Sum\"\n},\n\"Liczby\": {}}\n");
    // This translator reads the temporary folder, so the test can write the dictionary itself.
    standin::DictionaryTranslator translator(trial.host(), trial.script(), folder.path());
    EXPECT_THAT([&] { translator.TXTBEGIN(); },
                testing::ThrowsMessage<Error>(
                    testing::StrEq(file.string() + ": line 4: Faktura.Razem: the key is given twice")));
    // The same translator goes on after the failure: the next TXTBEGIN reads the file afresh, so a
    // mended dictionary needs no new object.
    folder.write("angielski.json", R"({"Faktura": {"Razem": "Total", "RAZEM": "TOTAL"}})");
    translator.TXTBEGIN();
    translator.TXTDOCUMENT("Faktura");
    EXPECT_EQ(translator.TXTTRANSLATE("RAZEM"), "TOTAL");
    EXPECT_EQ(translator.TXTTRANSLATE("Razem"), "Total");
}

std::vector<std::int64_t> sampleNumbers() {
    std::vector<std::int64_t> numbers{1'001'000, 1'000'001, 2'000'000'050, 112'112'112'112, 999'999'999'999'999};
    // The three forms put the same number in the units, in the thousands, and in both millions and
    // units: 5, 5000 and 5000005. The largest product, 1125001125, still fits an int.
    for (int number = 1; number <= 1125; ++number)
        numbers.insert(numbers.end(), {number, number * 1000, number * 1'000'001});
    std::mt19937_64 random(1);
    // Shifts of 13 to 42 bits spread the sizes from about 2^22 to 2^51. Staying below 2^53 keeps
    // each number exact as the double that the numerals take; the 1 added rules out zero.
    for (int i = 0; i < 1000; ++i) numbers.push_back(static_cast<std::int64_t>(random() >> (13 + i % 30)) + 1);
    return numbers;
}

std::istringstream num2words(const std::vector<std::int64_t>& numbers, const std::string& language) {
    std::string input;
    for (const std::int64_t number : numbers) input += std::to_string(number) + "\n";
    // Version 0.5.10 misspells the Polish for ninety.
    const std::string program =
        "import sys, num2words\n"
        "for n in sys.stdin:\n"
        "    print(num2words.num2words(int(n), lang=sys.argv[1]).replace('dzisi\\u0105t', 'dziesi\\u0105t'))";
    // One process answers the whole list, a line for each number in the same order. The utf8 mode
    // makes the Polish letters independent of the locale.
    return std::istringstream(outputOf({"/usr/bin/python3", "-X", "utf8", "-c", program, language}, {.input = input}));
}

TEST(Numerals, AgreeWithNum2words) {
    Trial trial;
    Host& host = trial.host();
    host.set(DrukarkaJezykWydruku, "angielski");
    const Translation translation(host);
    const auto numbers = sampleNumbers();
    auto polishLines = num2words(numbers, "pl");
    auto englishLines = num2words(numbers, "en");
    for (const std::int64_t number : numbers) {
        std::string polish;
        std::string english;
        ASSERT_TRUE(std::getline(polishLines, polish) && std::getline(englishLines, english));
        const std::string digits = std::to_string(number);
        // num2words leaves out the opening "jeden" that SLOWNIE says. The leading group is a lone
        // 1 when the digits number 4, 7, 10 and so on: 1205 qualifies, 10000 does not, and 1
        // itself is already spelled out.
        const bool opensWithOne = digits.size() > 1 && digits.size() % 3 == 1 && digits.front() == '1';
        ASSERT_EQ(host.SLOWNIE.liczba(static_cast<double>(number)).utf8(), (opensWithOne ? "jeden " : "") + polish);
        ASSERT_EQ(host.SLOWNIE.liczbaTlumaczona(static_cast<double>(number)).utf8(), english);
    }
}

TEST(Numerals, StayPolishOutsideATranslationAndRefuseWhatTheyCannotSay) {
    Trial trial;
    EXPECT_EQ(trial.host().SLOWNIE.liczbaTlumaczona(1205), "jeden tysiąc dwieście pięć");
    EXPECT_THROW(trial.host().SLOWNIE.liczba(1e30), Error);
}

}  // namespace
}  // namespace selvane::test
