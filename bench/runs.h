#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/output/file_output.h"

// Each measured run is a process of its own, so that its peak memory is its own and nothing stays cached between runs.
namespace selvane::bench {

struct Outcome {
    double seconds = 0;
    double peakBytes = 0;  ///< How far the resident set grew during the work; not measured for a program.
};

/// Runs `work` in a child process, and throws when it fails.
Outcome inChild(const std::function<void()>& work);
/// Runs a program, with its output thrown away.
Outcome runProgram(const std::vector<std::string>& arguments);

/// What `selvane print JOB --data FOLDER --out OUT --to FORMAT` does, in this process.
void printJob(const std::filesystem::path& job, const std::filesystem::path& data, const std::filesystem::path& out,
              standin::OutputFormat format = standin::OutputFormat::Pdf);

}  // namespace selvane::bench
