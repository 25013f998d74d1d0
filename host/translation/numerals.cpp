/*
 * Puts the whole part of a number into Polish or English words. `groupsOf` cuts it into groups of
 * three digits, and the `words` of each language joins them from the highest down, naming the
 * digits with its `belowThousand` and adding the word for the power of a thousand.
 * `liczbaTlumaczona` chooses the language by the translation under way.
 */
#include "host/translation/numerals.h"

#include <array>
#include <cstdint>
#include <vector>

#include "platform/error.h"

namespace selvane::standin {
namespace {

/// Three digits of a number, and their power of a thousand.
struct Group {
    int value;
    int scale;
};

/// The groups that are not 0, the highest first.
std::vector<Group> groupsOf(double number) {
    // Written as a negation so that NaN fails too. The upper limit keeps the cast below in range
    // and the scale at 5 or less, the last index of both `scales` tables.
    if (!(number >= 0 && number < 1e18))
        throw Error("the number " + std::to_string(number) + " cannot be put in words");
    std::vector<Group> groups;
    // The cast drops the fraction, so 12.99 is put in words as 12.
    auto rest = static_cast<std::int64_t>(number);
    // Groups come off the low end and are inserted in front: 5000012 gives 12 of scale 0, skips
    // the zero group, and ends as 5 of scale 2, then 12 of scale 0.
    for (int scale = 0; rest > 0; ++scale, rest /= 1000) {
        if (rest % 1000 != 0) groups.insert(groups.begin(), {static_cast<int>(rest % 1000), scale});
    }
    return groups;
}

// The separator appears only between two texts that both hold something, so empty table words
// leave no stray blanks.
Text joined(const Text& first, const Text& separator, const Text& second) {
    return first.empty() || second.empty() ? first + second : first + separator + second;
}

namespace polish {

constexpr std::array units{"",           "jeden",      "dwa",          "trzy",        "cztery",
                           "pięć",       "sześć",      "siedem",       "osiem",       "dziewięć",
                           "dziesięć",   "jedenaście", "dwanaście",    "trzynaście",  "czternaście",
                           "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
constexpr std::array tens{"",
                          "",
                          "dwadzieścia",
                          "trzydzieści",
                          "czterdzieści",
                          "pięćdziesiąt",
                          "sześćdziesiąt",
                          "siedemdziesiąt",
                          "osiemdziesiąt",
                          "dziewięćdziesiąt"};
constexpr std::array hundreds{"",        "sto",      "dwieście",  "trzysta",  "czterysta",
                              "pięćset", "sześćset", "siedemset", "osiemset", "dziewięćset"};

struct Noun {
    const char* one;
    const char* few;
    const char* many;
};
// Indexed by the scale of a group. The units have no noun, hence the empty first entry.
constexpr std::array<Noun, 6> scales{{{"", "", ""},
                                      {"tysiąc", "tysiące", "tysięcy"},
                                      {"milion", "miliony", "milionów"},
                                      {"miliard", "miliardy", "miliardów"},
                                      {"bilion", "biliony", "bilionów"},
                                      {"biliard", "biliardy", "biliardów"}}};

// For 342 the rest is 42, which gives "czterdzieści dwa" after "trzysta". For 700 the rest is 0
// and only "siedemset" remains.
Text belowThousand(int number) {
    const int rest = number % 100;
    const Text words = rest < 20 ? units.at(rest) : joined(tens.at(rest / 10), " ", units.at(rest % 10));
    return joined(hundreds.at(number / 100), " ", words);
}

Text counted(const Noun& noun, int count) {
    if (count == 1) return noun.one;
    // A last digit of 2 to 4 takes the `few` form unless the tens digit is 1: 22 and 104 take it,
    // 12 and 112 do not. 21 takes `many`, since `one` serves the count 1 alone.
    const bool few = count % 10 >= 2 && count % 10 <= 4 && count % 100 / 10 != 1;
    return few ? noun.few : noun.many;
}

// An amount opens with "jeden tysiąc", so that nothing can be written in front of it.
Text words(double number) {
    Text text;
    for (const auto [value, scale] : groupsOf(number)) {
        // Later in the number a single thousand is the noun alone: 1001000 gives "jeden milion
        // tysiąc". The test of the scale keeps the last word of 1001, "jeden tysiąc jeden".
        const bool nounAlone = value == 1 && scale > 0 && !text.empty();
        const Text count = nounAlone ? Text() : belowThousand(value);
        text = joined(text, " ", joined(count, " ", counted(scales.at(scale), value)));
    }
    // No group is left for 0 or for 0.5, so the text is still empty here.
    return NVL(text, "zero");
}

}  // namespace polish

namespace english {

constexpr std::array units{"",         "one",     "two",     "three",     "four",     "five",    "six",
                           "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                           "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Tens 0 and 1 are placeholders, because a rest below 20 is read from `units`.
constexpr std::array tens{"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
constexpr std::array scales{"", "thousand", "million", "billion", "trillion", "quadrillion"};

// 342 gives "three hundred and forty-two", and 300 gives "three hundred" without the "and".
Text belowThousand(int number) {
    const int rest = number % 100;
    const Text words = rest < 20 ? units.at(rest) : joined(tens.at(rest / 10), "-", units.at(rest % 10));
    return number < 100 ? words : joined(units.at(number / 100) + Text(" hundred"), " and ", words);
}

Text words(double number) {
    Text text;
    for (const auto [value, scale] : groupsOf(number)) {
        // A last group below 100 is tied on with "and": 1005 gives "one thousand and five", while
        // 1234 gives "one thousand, two hundred and thirty-four".
        const Text separator = scale == 0 && value < 100 ? " and " : ", ";
        text = joined(text, separator, joined(belowThousand(value), " ", scales.at(scale)));
    }
    return NVL(text, "zero");
}

}  // namespace english
}  // namespace

Text Numerals::liczba(double number) {
    return polish::words(number);
}

Text Numerals::liczbaTlumaczona(double number) {
    // Any other language, and no translation under way, gives the Polish words.
    return translator_.TXTLANGUAGE() == "angielski" ? english::words(number) : polish::words(number);
}

}  // namespace selvane::standin
