#include "host/session/json_reader.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace selvane::standin {
namespace {

using nlohmann::json;

std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + "1" + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonReader, ReadsWhatTheParserReads) {
    const std::string text = R"({"a": [null, true, false, -7, 18446744073709551615, 2.5e-3, "ż\u0000"],
        "b": {"c": {}, "d": []}, "e": [[{"f": 1}], {"f": 2}]})";
    EXPECT_EQ(readJson(text), json::parse(text));
    EXPECT_EQ(readJson("3"), json(3));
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

TEST(JsonReader, BoundsTheNestingWhereItIsAsked) {
    EXPECT_EQ(readJson(nested(32), {.deepestNesting = 32}), json::parse(nested(32)));
    EXPECT_THAT([] { readJson(nested(33), {.deepestNesting = 32}); },
                testing::ThrowsMessage<Error>(testing::StrEq("the JSON is nested too deeply")));
    EXPECT_THAT([] { readJson(R"({"a": )" + nested(32) + "}", {.deepestNesting = 32}); }, testing::Throws<Error>());
    EXPECT_EQ(readJson(nested(5000)), json::parse(nested(5000)));
}

TEST(JsonReader, FindsAMemberByItsName) {
    json object = json::parse(R"({"NUMER": 1, "Symbol": "FA"})");
    memberNamed(object, "numer") = 2;
    memberNamed(object, "SYMBOL") = "KFA";
    memberNamed(object, "rok") = 2026;
    EXPECT_EQ(object, json::parse(R"({"NUMER": 2, "Symbol": "KFA", "rok": 2026})"));
    EXPECT_TRUE(sameKey("DrukarkaDate", "drukarkadate"));
    EXPECT_FALSE(sameKey("ż", "Ż"));
}

}  // namespace
}  // namespace selvane::standin
