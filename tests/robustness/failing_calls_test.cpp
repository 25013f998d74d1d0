#include <execinfo.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "exports/exports.h"
#include "host/job/job.h"
#include "robustness/failing_host.h"
#include "support/checks.h"
#include "support/sample_jobs.h"

// Makes the host's calls fail, one after another. A call that only repeats an earlier one, from the same place and in
// the same kind of pass, is passed over.
namespace selvane::test {
namespace {

/// Not an Error, which the few functions that answer any Error with a default would swallow.
struct HostFailure : std::exception {};

/// One job for each kind of run; with SELVANE_ALL_JOBS in the environment, every sample printout.
Strings jobs() {
    if (std::getenv("SELVANE_ALL_JOBS") == nullptr) {
        return {"statements/orders",          "settlements/schedule",           "contractors/postal_list",
                "contractors/envelopes",      "settlements/interest_note_mail", "invoiceruns/one_invoice_window",
                "invoiceruns/batch_mail",     "invoiceruns/by_key_pdf",         "textinvoice/invoice_80_columns",
                "fixedassets/documents_split"};
    }
    Strings all;
    for (const std::string& job : sampleJobs()) {
        const EntryKind kind = entryPoint(Trial(demoJob(job)).job()["call"].string()).kind;
        if (kind == EntryKind::Printout || kind == EntryKind::Window) all.push_back(job);
    }
    return all;
}

/// The settings that printouts change for a while.
Value::Array switchedSettings(Host& host) {
    return {host[DrukujFaktureCalaOdRazu], host[DrukujNiezaplaconeFakturyNaFakturze], host[StronaMaksLicz],
            host[WymusWydrukDoPlikuPDF]};
}

std::vector<std::size_t> sheetCounts(const Trial& trial) {
    std::vector<std::size_t> counts;
    for (const Document& document : trial.documents()) counts.push_back(document.pages.size());
    for (const Mail& mail : trial.mails()) counts.push_back(mail.pages.size());
    for (const TextJob& job : trial.textJobs()) counts.push_back(job.pages.size());
    return counts;
}

/// What an undisturbed run does.
struct Rehearsal {
    std::vector<int> distinctCalls;
    std::vector<std::size_t> sheets;
    Value::Array settingsAfter;
};

Rehearsal rehearse(const std::string& job) {
    Trial trial(job);
    Rehearsal rehearsal;
    std::set<std::pair<PrintMode, std::vector<void*>>> seen;
    int calls = 0;
    FailingHost watched(trial.host(), [&] {
        std::vector<void*> stack(100);
        stack.resize(static_cast<std::size_t>(backtrace(stack.data(), 100)));
        if (seen.emplace(trial.host()[DrukarkaTrybDrukowania], stack).second) rehearsal.distinctCalls.push_back(calls);
        ++calls;
    });
    trial.runThrough(watched.host());
    rehearsal.sheets = sheetCounts(trial);
    rehearsal.settingsAfter = switchedSettings(trial.host());
    return rehearsal;
}

void expectCleanFailure(const std::string& job, int failingCall, const Rehearsal& rehearsal) {
    SCOPED_TRACE("call " + std::to_string(failingCall) + " fails");
    Trial trial(job);
    const Value::Array settingsBefore = switchedSettings(trial.host());
    int calls = 0;
    FailingHost failing(trial.host(), [&] {
        if (calls++ == failingCall) throw HostFailure();
    });

    EXPECT_THROW(trial.runThrough(failing.host()), HostFailure);
    expectHostAtRest(trial);
    EXPECT_THAT(sheetCounts(trial), testing::IsSubsetOf(rehearsal.sheets)) << "a document was delivered in part";
    const Value::Array settings = switchedSettings(trial.host());
    for (std::size_t i = 0; i < settings.size(); ++i) {
        EXPECT_THAT(settings[i], testing::AnyOf(settingsBefore[i], rehearsal.settingsAfter[i])) << "setting " << i;
    }
}

using FailingCalls = testing::TestWithParam<std::string>;

TEST_P(FailingCalls, ReachTheCallerAndLeaveNothingBehind) {
    const Rehearsal rehearsal = rehearse(demoJob(GetParam()));
    ASSERT_FALSE(rehearsal.distinctCalls.empty());
    for (const int call : rehearsal.distinctCalls) {
        expectCleanFailure(demoJob(GetParam()), call, rehearsal);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, FailingCalls, testing::ValuesIn(jobs()), jobTestName);

}  // namespace
}  // namespace selvane::test
