/*
 * Checks that a search in file order visits records by record number, ends at the first match and
 * leaves the area's position and its order by NUMER as they were.
 */
#include <gmock/gmock.h>

#include "platform/area.h"
#include "support/trial.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;

TEST(Area, AQuestionInTheOrderOfTheFileMeetsWhatTheAreaShowsAndLeavesItWhereItWas) {
    Trial trial(R"({"tables": {"OBROTYD": []}, "args": [{"$area": "OBROTYD", "order": ["NUMER"]}]})");
    // Records 1, 2 and 3 get the numbers 3, 1 and 2, so the two orders differ: by NUMER the
    // records come as 2, 3, 1.
    for (const int number : {3, 1, 2}) trial.append(table::OBROTYD, {SYMBOL.is("FA"), NUMER.is(number)});
    const Area invoices = trial.area(table::OBROTYD);
    std::vector<int> own;
    for ([[maybe_unused]] const Record& invoice : invoices.fromTop()) own.push_back(invoices.position());
    ASSERT_THAT(own, ElementsAre(2, 3, 1));  // by their numbers

    invoices.goTo(3);
    std::vector<int> met;
    const auto meets = [&](int passing) {
        met.clear();
        return invoices.anyInFileOrder([&](const Record& invoice) {
            met.push_back(invoices.position());
            return invoice[NUMER] == passing;
        });
    };
    // No record holds 4, so all three are visited; record 2 holds 1, so the second search stops
    // before record 3.
    EXPECT_FALSE(meets(4));
    EXPECT_THAT(met, ElementsAre(1, 2, 3));
    EXPECT_EQ(invoices.position(), 3);
    EXPECT_TRUE(meets(1));
    EXPECT_THAT(met, ElementsAre(1, 2));
    EXPECT_EQ(invoices.position(), 3);

    own.clear();
    for ([[maybe_unused]] const Record& invoice : invoices.fromTop()) own.push_back(invoices.position());
    EXPECT_THAT(own, ElementsAre(2, 3, 1));
}

}  // namespace
}  // namespace selvane::test
