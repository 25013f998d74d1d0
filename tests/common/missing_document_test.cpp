/*
 * Runs printouts whose document is not there, or whose table cannot be queried, and expects the
 * same outcome from both: one refusal that names the table, no printer dialog and no page. Jobs
 * come from the demo folder or are built here over empty tables, and overrides take the document
 * away or make its query fail.
 */
#include <gmock/gmock.h>

#include "support/checks.h"

namespace selvane::test {
namespace {

using namespace testing;

/// The printouts of the record that the selected area stands on, over an empty documents table.
std::string onEmptyDocuments(const char* call) {
    // The argument is a fragment of JSON that follows "call": the quoted name, and after it
    // further members if needed, as in "DRUKUJMWZ", "args": [false]. The closing brace is added
    // here, so the fragment must not bring its own.
    return std::string(R"({"select": "OBROTYD", "tables": {"OBROTYD": [], "OBROTYT": [], "ZAPLAT": []}, "call": )") +
           call + "}";
}

// There are two wordings. A document asked for by key is named by that key, while a printout of
// the current record has no key to name and says that the area stands on no document.
TEST(MissingDocument, IsRefusedByNameAndNothingIsPrinted) {
    const struct {
        std::string job;
        // Laid over the job. An argument is replaced by its position and the others stay: {"4":
        // 77} turns order ZO/1/03/2026 into ZO/77/03/2026, which does not exist.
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
        // The job alone would not tell the cases apart, since the order appears twice and the jobs
        // over empty tables differ only in their call.
        SCOPED_TRACE(refusal);
        SCOPED_TRACE(job);
        Trial trial(job, overrides);
        trial.run();
        // Exactly one message: a second refusal for the same document would fail here too.
        EXPECT_THAT(trial.refusals(), ElementsAre(refusal));
        // The refusal has to come before the user is asked for a printer.
        EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
        EXPECT_THAT(trial.pages(), IsEmpty());
        expectHostAtRest(trial);
    }
}

// Here the key is the job's own and only the query fails, so the message must say that the table
// could not be read, not that the document does not exist.
TEST(MissingDocument, IsRefusedAlikeWhenItsTableCannotBeQueried) {
    // Printed, the order was a page that held only "razem: 0,00", and the offer one that held only its signature.
    const struct {
        const char* job;
        // The table whose queries are made to fail, which is the one that holds the document's
        // header.
        const char* table;
        const char* refusal;
    } cases[] = {
        {"warehousedocuments/order", "ZAMOWD", "ZAMOWD cannot be queried; document ZO/1/03/2026 is not printed"},
        {"warehousedocuments/offer", "OFERTAD", "OFERTAD cannot be queried; document OF/1/03/2026 is not printed"},
        {"warehousedocuments/document_by_key", "OBROTYD",
         "OBROTYD cannot be queried; document PZ/1/01/2026 is not printed"},
        {"warehousedocuments/voucher", "OBROTYD", "OBROTYD cannot be queried; document RR/1/02/2026 is not printed"},
        {"warehousedocuments/voucher_window", "OBROTYD",
         "OBROTYD cannot be queried; document WZ/1/03/2026 is not printed"},
        {"invoiceruns/by_key_pdf", "OBROTYD", "OBROTYD cannot be queried; document RR/1/02/2026 is not printed"},
        {"invoiceruns/by_key_window", "OBROTYD", "OBROTYD cannot be queried; document FA/4/03/2026 is not printed"},
    };
    for (const auto& [job, table, refusal] : cases) {
        SCOPED_TRACE(job);
        // For the order this gives {"failingQueries": ["ZAMOWD"]}; no rows are overridden.
        Trial trial(demoJob(job), std::string(R"({"failingQueries": [")") + table + "\"]}");
        trial.run();
        EXPECT_THAT(trial.refusals(), ElementsAre(refusal));
        EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
        EXPECT_THAT(trial.pages(), IsEmpty());
        // A refused printout must leave the host as a finished one does.
        expectHostAtRest(trial);
    }
}

}  // namespace
}  // namespace selvane::test
