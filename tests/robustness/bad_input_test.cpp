#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

#include "exports/exports.h"
#include "host/job/job.h"
#include "robustness/spoiled_jobs.h"
#include "support/checks.h"
#include "support/paths.h"
#include "support/sample_jobs.h"

// Whatever it is given, an entry point either does its work or throws an Error that names it, and the host is at rest.
namespace selvane::test {
namespace {

/// Ends the whole program, naming the call, when a call hangs: no printout here takes more than a few seconds.
class Watchdog {
public:
    explicit Watchdog(std::string call)
        : thread_([this, call = std::move(call)] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_for(lock, std::chrono::minutes(1), [&] { return done_; })) {
                  std::cerr << call << " hangs\n";
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;  ///< Last, so that it starts when the rest is ready.
};

void expectWorkOrClearError(Trial& trial, const std::string& entryPoint, const std::function<void()>& call) {
    const Watchdog watchdog(entryPoint);
    try {
        call();
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith(entryPoint + ":"));
    }
    expectHostAtRest(trial);
}

void expectCallSurvives(Trial& trial, const EntryPoint& entry, const Value::Array& arguments) {
    SCOPED_TRACE(entry.name.str() + testing::PrintToString(Value::arrayOf(arguments)));
    expectWorkOrClearError(trial, entry.name.str(), [&] {
        if (entry.kind == EntryKind::Block) {
            trial.callBlock(entry.name, arguments);
        } else {
            trial.call(entry.name, arguments);
        }
    });
}

TEST(EveryEntryPoint, SurvivesArgumentsAllOfOneKind) {
    for (const EntryPoint& entry : entryPoints()) {
        // It is meant to leave a job open for its caller.
        if (entry.name == "DRUKUJKOPERTYPOCZATEK") continue;
        for (const char* selection : {"{}", R"({"select": "OBROTYD"})"}) {
            Trial trial(selection);
            expectCallSurvives(trial, entry, {});
            for (const char* json : {"null", "true", "0", "-1", "\"x\"", "\"2026-03-05\"", "[]", "[[]]", "{}"}) {
                expectCallSurvives(trial, entry, Value::Array(12, trial.value(json)));
            }
        }
    }
}

/// The first sample job of each entry point.
Strings sampleCalls() {
    std::set<std::string> called;
    Strings jobs;
    for (const std::string& job : sampleJobs()) {
        const auto file = sourcePath("demo/jobs/" + job + ".json");
        if (called.insert(standin::Job::load(file)["call"].string()).second) jobs.push_back(job);
    }
    return jobs;
}

using SampleCall = testing::TestWithParam<std::string>;

TEST_P(SampleCall, SurvivesAnyOneValueBeingWrong) {
    for (const std::string& spoiled : spoiledArguments(demoJob(GetParam()))) {
        SCOPED_TRACE(spoiled);
        Trial trial(demoJob(GetParam()), spoiled);
        expectWorkOrClearError(trial, trial.job()["call"].string(), [&] { trial.run(); });
        if (HasFailure()) return;
    }
}

TEST_P(SampleCall, SurvivesEmptyTables) {
    Trial trial(demoJob(GetParam()), emptiedTables(demoJob(GetParam())));
    expectWorkOrClearError(trial, trial.job()["call"].string(), [&] { trial.run(); });
}

INSTANTIATE_TEST_SUITE_P(Demo, SampleCall, testing::ValuesIn(sampleCalls()), jobTestName);

}  // namespace
}  // namespace selvane::test
