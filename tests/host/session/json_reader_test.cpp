/*
 * Pins down readJson and its companions against nlohmann's own parser: the same text must give the
 * same value, except that a key given twice in one object is refused. The tests go on to arrays
 * handed out element by element, a bound on the nesting, and readJsonFile, which puts the file's
 * path before each error and, for a repeated key, its line as well. Keys are compared without
 * regard to the case of ASCII letters unless the rules turn that off.
 */
#include "host/session/json_reader.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/process.h"

namespace selvane::standin {
namespace {

using nlohmann::json;

// The depth counts brackets only: nested(2) is [[1]].
std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + "1" + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonReader, ReadsWhatTheParserReads) {
    // The large number is 2^64 - 1, which fits an unsigned 64-bit integer but not a signed one,
    // and the string holds an escaped NUL that must not end it.
    const std::string text = R"({"a": [null, true, false, -7, 18446744073709551615, 2.5e-3, "ż\u0000"],
        "b": {"c": {}, "d": []}, "e": [[{"f": 1}], {"f": 2}]})";
    EXPECT_EQ(readJson(text), json::parse(text));
    EXPECT_EQ(readJson("3"), json(3));
    // Text after a complete value is refused, as is a text that stops before a value does.
    EXPECT_THROW(readJson(R"({"a": 1} x)"), json::exception);
    EXPECT_THROW(readJson(R"({"a": )"), json::exception);
}

TEST(JsonReader, RefusesAKeyGivenAgainInAnyCase) {
    struct Case {
        std::string text;
        std::string place;
        std::string first;
        std::string message;
    };
    // A place spells the later key as it was given and counts array elements from 1: in
    // args[2][3].B the object is the third element of the second array. The message adds both
    // spellings only where they differ.
    const std::vector<Case> refused{
        {R"({"call": 1, "call": 2})", "call", "call", "call: the key is given twice"},
        {R"({"NUMER": 2, "numer": 1})", "numer", "NUMER",
         "numer: the key is given twice (NUMER and numer are one name)"},
        {R"({"mail": {"smtp": {"host": "a", "user": "u", "HOST": "b"}}})", "mail.smtp.HOST", "host",
         "mail.smtp.HOST: the key is given twice (host and HOST are one name)"},
        {R"({"args": [[], [1, {"a": 1}, {"b": 1, "B": 2}]]})", "args[2][3].B", "b",
         "args[2][3].B: the key is given twice (b and B are one name)"},
        // The keys of an object that has ended are forgotten, and those of the one around it are not.
        {R"([{"a": 1, "b": {"c": 1}}, {"b": {"c": 2}, "A": 0, "a": 1}])", "[2].a", "A",
         "[2].a: the key is given twice (A and a are one name)"},
        {R"({"t": {"x": {"y": 1}, "X": 2}})", "t.X", "x", "t.X: the key is given twice (x and X are one name)"},
    };
    for (const Case& wanted : refused) {
        try {
            readJson(wanted.text);
            // Reached only if nothing was thrown, so that an accepted text cannot pass unnoticed.
            ADD_FAILURE() << wanted.text;
        } catch (const KeyGivenTwice& twice) {
            EXPECT_EQ(twice.place(), wanted.place) << wanted.text;
            EXPECT_EQ(twice.first(), wanted.first) << wanted.text;
            EXPECT_EQ(twice.what(), wanted.message) << wanted.text;
        }
    }
    // One key in objects side by side or one within the other, and keys that differ beyond ASCII's letters.
    EXPECT_NO_THROW(
        readJson(R"([{"a": 1, "b": {"a": 2}}, {"a": 3, "b": {"A": 4}}, {"ż": 1, "Ż": 2, "a_": 3, "A": 4}])"));
}

TEST(JsonReader, HandsOutTheElementsOfTheArraysPickedOneAtATime) {
    const std::string text = R"({"rows": [{"a": 1}, [2, {"b": [3]}], 4], "other": [5, 6], "more": {"rows": [7]}})";
    std::vector<std::pair<std::size_t, std::string>> asked;
    std::vector<json> elements;
    // The depth is the number of objects and arrays around the array asked about, so "rows" at the
    // top has 1 and the one inside "more" has 2. The key is null for an array that is itself an
    // element of an array.
    const StreamedArrays streamed{.isStreamed =
                                      [&](std::size_t depth, const std::string* key) {
                                          asked.emplace_back(depth, key ? *key : "(element)");
                                          // The depth is needed as well as the key, or the "rows"
                                          // inside "more" would be handed out too.
                                          return depth == 1 && key && *key == "rows";
                                      },
                                  .element = [&](json& element) { elements.push_back(std::move(element)); }};
    // A streamed array stays in the result as an empty one, while arrays answered with false are
    // kept whole, also inside the elements handed out.
    const json rest = readJson(text, streamed);
    EXPECT_EQ(elements, (std::vector<json>{json::parse(R"({"a": 1})"), json::parse(R"([2, {"b": [3]}])"), json(4)}));
    EXPECT_EQ(rest, json::parse(R"({"rows": [], "other": [5, 6], "more": {"rows": [7]}})"));
    // Arrays within the elements handed out are asked about too, each with its depth and the key that holds it.
    EXPECT_THAT(asked, testing::ElementsAre(std::pair<std::size_t, std::string>{1, "rows"},
                                            std::pair<std::size_t, std::string>{2, "(element)"},
                                            std::pair<std::size_t, std::string>{4, "b"},
                                            std::pair<std::size_t, std::string>{1, "other"},
                                            std::pair<std::size_t, std::string>{2, "rows"}));

    // A key given twice in an element is found there, and the keys of one element do not count against the next.
    const StreamedArrays all{.isStreamed = [](std::size_t, const std::string*) { return true; },
                             .element = [](json&) {}};
    EXPECT_NO_THROW(readJson(R"([{"a": 1, "b": 2}, {"A": 1, "b": 2}])", all));
    try {
        readJson(R"([{"a": 1}, {"b": 1, "B": 2}])", all);
        ADD_FAILURE() << "no key given twice found";
    } catch (const KeyGivenTwice& twice) {
        // The element's index still counts those already handed out before it.
        EXPECT_EQ(twice.place(), "[2].B");
    }
}

TEST(JsonReader, BoundsTheNestingWhereItIsAsked) {
    EXPECT_EQ(readJson(nested(32), {.deepestNesting = 32}), json::parse(nested(32)));
    EXPECT_THAT([] { readJson(nested(33), {.deepestNesting = 32}); },
                testing::ThrowsMessage<Error>(testing::StrEq("the JSON is nested too deeply")));
    // An object is a level like an array: one around 32 arrays makes 33.
    EXPECT_THAT([] { readJson(R"({"a": )" + nested(32) + "}", {.deepestNesting = 32}); }, testing::Throws<Error>());
    // With no bound given, even 5,000 levels are read.
    EXPECT_EQ(readJson(nested(5000)), json::parse(nested(5000)));
}

/// A file names itself in what it refuses, and a key given twice names the line where it comes again too.
TEST(JsonReader, ReadsAFileNamingItAndTheLineOfAKeyGivenTwice) {
    const test::TemporaryFolder folder;
    struct Case {
        std::string text;
        JsonRules rules;
        std::string message;
    };
    const std::vector<Case> refused{
        {R"({"a": 1, "a": 2})", {}, "line 1: a: the key is given twice"},
        {"{\n  \"a\": {\"b\": [1,\n 2], \"c\": 3},\n  \"d\": \"\\n\",\n  \"A\": {}\n}\n",
         {},
         "line 5: A: the key is given twice (a and A are one name)"},
        {"{\"x\": {\n\"Razem\": \"Total\",\n\"RAZEM\": \"TOTAL\",\n\"Razem\": \"Sum\"}}",
         {.keysAreNames = false},
         "line 4: x.Razem: the key is given twice"},
        // The text ends with the key, before its value.
        {"[{\"a\": 1},\n{\"a\": 1,\n\"a\"", {}, "line 3: [2].a: the key is given twice"},
    };
    for (const Case& wanted : refused) {
        const auto file = folder.write("refused.json", wanted.text);
        EXPECT_THAT([&] { readJsonFile(file, wanted.rules); },
                    testing::ThrowsMessage<Error>(testing::StrEq(file.string() + ": " + wanted.message)))
            << wanted.text;
    }
    EXPECT_EQ(readJsonFile(folder.write("texts.json", R"({"Razem": 1, "RAZEM": 2})"), {.keysAreNames = false}),
              json::parse(R"({"Razem": 1, "RAZEM": 2})"));
    const auto broken = folder.write("broken.json", R"({"a": )");
    // The parser's own exception comes out as an Error with the path in front; only the start is
    // compared, as the rest is the library's wording.
    EXPECT_THAT([&] { readJsonFile(broken); },
                testing::ThrowsMessage<Error>(testing::StartsWith(broken.string() + ": [json.exception.parse_error")));
    EXPECT_THAT(
        [&] { readJsonFile(folder.path()); },
        testing::ThrowsMessage<Error>(testing::StrEq("cannot read " + folder.path().string() + ": Is a directory")));
}

TEST(JsonReader, FindsAMemberByItsName) {
    json object = json::parse(R"({"NUMER": 1, "Symbol": "FA"})");
    // A member found in another case is changed in place and keeps its spelling; one not found is
    // added as it was asked for, like "rok" below.
    memberNamed(object, "numer") = 2;
    memberNamed(object, "SYMBOL") = "KFA";
    memberNamed(object, "rok") = 2026;
    EXPECT_EQ(object, json::parse(R"({"NUMER": 2, "Symbol": "KFA", "rok": 2026})"));
    EXPECT_TRUE(sameKey("DrukarkaDate", "drukarkadate"));
    // Only ASCII letters are folded, so these two remain different keys.
    EXPECT_FALSE(sameKey("ż", "Ż"));
}

}  // namespace
}  // namespace selvane::standin
