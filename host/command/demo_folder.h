#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace selvane::standin {

/// The nearest "demo" folder above this program, or else at or above the working folder. Throws Error without one.
std::filesystem::path findDemoFolder();

struct DemoJob {
    std::string family;
    std::string name;
    std::filesystem::path file;

    std::string label() const { return family + "/" + name; }
};

/// Every jobs/FAMILY/NAME.json, sorted. A file whose name starts with "_" is only a base of others.
std::vector<DemoJob> demoJobs(const std::filesystem::path& demoFolder);

}  // namespace selvane::standin
