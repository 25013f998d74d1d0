#include "host/tables/squeeze.h"

#include <gmock/gmock.h>

namespace selvane::standin::db {
namespace {

using namespace std::string_literals;

std::string squeezed(std::string_view record) {
    std::string into;
    squeeze(record, into);
    return into;
}

std::string unsqueezed(std::string_view squeezed, std::size_t size) {
    std::string into(size, '#');
    unsqueeze(squeezed, into);
    return into;
}

TEST(Squeeze, RunsOfBlanksAndZerosTakeTwoBytesAndComeBackAsTheyWere) {
    std::string everyByte;
    for (int c = 0; c < 256; ++c) everyByte += static_cast<char>(c);
    struct Case {
        std::string record;
        std::string squeezed;
    };
    const std::vector<Case> cases{
        {"", ""},
        {"FA 1", "FA 1"},
        {"a  b", "a  b"},  // two blanks stay as they are
        {"a   b",
         "a\0\x03"s
         "b"},                                 // three are a run
        {std::string(127, ' '), "\0\x7F"s},    // the longest run
        {std::string(129, ' '), "\0\x7F  "s},  // and two left over
        {std::string(200, ' '), "\0\x7F\0\x49"s},
        {"\0"s, "\0\x81"s},  // a zero alone is a run
        {std::string(130, '\0'), "\0\xFF\0\x83"s},
        {" 2026FA" + std::string(30, ' ') + "\xA3\xF3" + std::string(2, '\0') + "*", " 2026FA\0\x1E\xA3\xF3\0\x82*"s},
        // Every byte once: the zero takes two, the others one each.
        {everyByte, "\0\x81"s + everyByte.substr(1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(squeezed(c.record), c.squeezed) << testing::PrintToString(c.record);
        EXPECT_EQ(unsqueezed(c.squeezed, c.record.size()), c.record) << testing::PrintToString(c.record);
    }
}

TEST(Squeeze, AppendsToWhatItIsGiven) {
    std::string into = "A";
    squeeze("b    ", into);
    squeeze("    c", into);
    EXPECT_EQ(into,
              "Ab\0\x04\0\x04"s
              "c");
    EXPECT_EQ(unsqueezed(std::string_view(into).substr(1, 3), 5), "b    ");
    EXPECT_EQ(unsqueezed(std::string_view(into).substr(4), 5), "    c");
}

}  // namespace
}  // namespace selvane::standin::db
