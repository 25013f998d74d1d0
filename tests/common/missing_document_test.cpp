#include <gmock/gmock.h>

#include "support/checks.h"

namespace selvane::test {
namespace {

using namespace testing;

/// The printouts of the record that the selected area stands on, over an empty documents table.
std::string onEmptyDocuments(const char* call) {
    return std::string(R"({"select": "OBROTYD", "tables": {"OBROTYD": [], "OBROTYT": [], "ZAPLAT": []}, "call": )") +
           call + "}";
}

TEST(MissingDocument, IsRefusedByNameAndNothingIsPrinted) {
    const struct {
        std::string job;
        const char* overrides;
        const char* refusal;
    } cases[] = {
        {demoJob("warehousedocuments/order"), R"({"args": {"4": 77}})", "ZAMOWD has no document ZO/77/03/2026"},
        // The lines of an order whose header is lost are not an order.
        {demoJob("warehousedocuments/order"), R"({"tables": {"ZAMOWD": []}})", "ZAMOWD has no document ZO/1/03/2026"},
        {demoJob("warehousedocuments/offer"), R"({"args": {"4": 77}})", "OFERTAD has no document OF/77/03/2026"},
        {demoJob("warehousedocuments/document_by_key"), R"({"args": {"2": "WZ "}})",
         "OBROTYD has no document WZ/1/01/2026"},
        {demoJob("warehousedocuments/voucher"), R"({"args": {"4": 77}})", "OBROTYD has no document RR/77/02/2026"},
        {demoJob("warehousedocuments/voucher_window"), R"({"args": {"5": 77}})",
         "OBROTYD has no document WZ/77/03/2026"},
        {demoJob("invoiceruns/by_key_pdf"), R"({"args": {"5": 77}})", "OBROTYD has no document RR/77/02/2026"},
        {onEmptyDocuments(R"("DRUKUJMWZ", "args": [false])"), "{}", "OBROTYD stands on no document"},
        {onEmptyDocuments(R"("DRUKUJMWZ", "args": [true])"), "{}", "OBROTYD stands on no document"},
        {onEmptyDocuments(R"("DRUKUJMPZ", "args": [false])"), "{}", "OBROTYD stands on no document"},
        {onEmptyDocuments(R"("DRUKUJMRWPW", "args": [false, false, true])"), "{}", "OBROTYD stands on no document"},
        {onEmptyDocuments(R"("DRUKUJMPR")"), "{}", "OBROTYD stands on no document"},
        {onEmptyDocuments(R"("DRUKUJMDOKUMENT")"), "{}", "OBROTYD stands on no document"},
        // Not "Ten dokument ma już uregulowane zapłaty", as the empty fields, both 0, would have it.
        {onEmptyDocuments(R"("DRUKUJMZAPLATY")"), "{}", "OBROTYD stands on no document"},
        {demoJob("accountingnotes/debit_note"),
         R"({"tables": {"NOTY": []}, "args": {"1": {"WorkSpace": {"$area": "NOTY"}}}})", "NOTY stands on no document"},
        {demoJob("accountingdocuments/correction_note"), R"({"tables": {"NOTYKOR": []}})",
         "NOTYKOR stands on no document"},
        {demoJob("settlements/voucher_in"),
         R"({"tables": {"KASA": []}, "args": {"1": {"WorkSpace": {"$area": "KASA"}}}})", "KASA stands on no document"},
    };
    for (const auto& [job, overrides, refusal] : cases) {
        SCOPED_TRACE(refusal);
        SCOPED_TRACE(job);
        Trial trial(job, overrides);
        trial.run();
        EXPECT_THAT(trial.refusals(), ElementsAre(refusal));
        EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
        EXPECT_THAT(trial.pages(), IsEmpty());
        expectHostAtRest(trial);
    }
}

TEST(MissingDocument, IsNoAnswerWhenTheTableCannotBeQueried) {
    // The printout goes on as it does for any query that cannot be run: the order with a total of 0.
    Trial order(demoJob("warehousedocuments/order"), R"({"failingQueries": ["ZAMOWD"]})");
    order.run();
    EXPECT_THAT(order.refusals(), IsEmpty());
    EXPECT_THAT(order.texts(), Contains("razem: 0,00"));

    Trial byKey(demoJob("warehousedocuments/document_by_key"), R"({"failingQueries": ["OBROTYD"]})");
    byKey.run();
    EXPECT_THAT(byKey.refusals(), IsEmpty());
    EXPECT_THAT(byKey.pages(), IsEmpty());
    expectHostAtRest(byKey);
}

}  // namespace
}  // namespace selvane::test
