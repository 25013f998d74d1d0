#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exports/exports.h"
#include "host/job/job.h"
#include "host/job/job_values.h"
#include "host/stand_in.h"

namespace selvane::standin {

/// A job on a host of its own.
class JobRun {
public:
    /// `job` has the data folder's company as its base already. No area is opened yet, so tables may still change.
    JobRun(Job job, const std::filesystem::path& dataFolder, Output& output, std::ostream* messages = nullptr);

    const Job& job() const { return job_; }
    StandIn& standIn() { return standIn_; }
    JobAreas& areas() { return areas_; }
    JobValues& values() { return values_; }

    /// Opens the job's areas and selects the one that it names. Only the first call does anything.
    void openAreas();
    /// Makes the job's call, serves the windows that it leaves open, and returns its result.
    Value run();

private:
    Value runTellingAllLacking(const EntryPoint& entry);
    std::string alsoLacking(const EntryPoint& entry, std::string_view told);
    std::vector<std::string> argumentsAsWritten() const;
    Value runOf(const EntryPoint& entry);
    Value callOnPage(const EntryPoint& entry);
    std::function<bool()> opensJobsOf(const EntryPoint& entry);
    Value callOnce();
    Value sendMessages(Value receiver);

    Job job_;
    StandIn standIn_;
    JobAreas areas_;
    JobValues values_;
    bool areasOpen_ = false;
};

/// A whole print run of one page, on which `draw` is called in every pass. Where `callOpensJobs` says so, a pass
/// opens no job of its own: `draw` opens and ends them.
void printPage(Host& host, const Text& name, Orientation orientation, const std::function<void()>& draw,
               std::function<bool()> callOpensJobs = {});

/// "portrait" or "landscape".
Orientation readOrientation(const Node& name);

}  // namespace selvane::standin
