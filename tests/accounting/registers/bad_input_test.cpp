/*
 * Runs demo jobs of the registers and trips, each with an argument spoilt by an override, and
 * checks that the error comes before any dialog or page and leaves the host at rest.
 */
#include <gmock/gmock.h>

#include "support/checks.h"

namespace selvane::test {
namespace {

using namespace testing;

/// Data that no printout of the family can print are refused before the printer is asked.
TEST(RegistersAndTrips, RefuseWhatTheyCannotPrintBeforeTheRun) {
    // The key "1" addresses the first argument of the call, counted from one. In the sales
    // register the fifth criterion is the month, so ticking it with 14 asks for a month that does
    // not exist.
    const std::pair<const char*, const char*> cases[] = {
        {"registers/rental_register", R"({"args": {"1": {"nMiesiac": 13}}})"},
        {"registers/vehicle_costs", R"({"args": {"1": {"UstawionyFiltr": 0}}})"},
        {"registers/sales_register", R"({"args": {"1": {"Zaznacznik": {"5": true}, "Filtr": {"5": 14}}}})"},
        {"trips/mileage_record", R"({"args": {"1": {"nMiesiac": 13}}})"},
        {"trips/mileage_vat", R"({"args": {"1": {"nMiesiac": 13}}})"},
        {"trips/mileage_settlement", R"({"args": {"1": 7}})"},
        {"trips/business_trip", R"({"args": {"1": {"nRazem": "dużo"}}})"},
        {"trips/business_trip", R"({"args": {"1": {"aPozycje": [["Nocleg", 100, "PLN", 1, 100]]}}})"},
    };
    for (const auto& [job, overrides] : cases) {
        // Two cases share a job, so the trace names the override too.
        SCOPED_TRACE(job + std::string(" ") + overrides);
        Trial trial(demoJob(job), overrides);
        EXPECT_THROW(trial.run(), Error);
        EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
        EXPECT_THAT(trial.pages(), IsEmpty());
        expectHostAtRest(trial);
    }
}

}  // namespace
}  // namespace selvane::test
