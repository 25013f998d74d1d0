/*
 * Looks for the sample data by climbing parent folders, then lists the job files found one folder
 * below its jobs folder.
 */
#include "host/command/demo_folder.h"

#include <algorithm>

#include "platform/error.h"

namespace selvane::standin {

namespace fs = std::filesystem;

fs::path findDemoFolder() {
    std::error_code ignored;
    // On failure both lookups yield an empty path, which has no relative part, so its climb ends
    // at once.
    for (fs::path folder : {fs::read_symlink("/proc/self/exe", ignored), fs::current_path(ignored)}) {
        for (; folder.has_relative_path(); folder = folder.parent_path()) {
            if (fs::is_directory(folder / "demo/company", ignored)) return folder / "demo";
        }
    }
    throw Error("cannot find the sample company, demo/company: run from the source tree, or give --data");
}

std::vector<DemoJob> demoJobs(const fs::path& demoFolder) {
    std::vector<DemoJob> jobs;
    if (!fs::is_directory(demoFolder / "jobs")) return jobs;
    for (const auto& family : fs::directory_iterator(demoFolder / "jobs")) {
        if (!family.is_directory()) continue;
        for (const auto& entry : fs::directory_iterator(family)) {
            const fs::path& file = entry.path();
            if (file.extension() != ".json" || file.stem().string().starts_with('_')) continue;
            jobs.push_back({family.path().filename().string(), file.stem().string(), file});
        }
    }
    // Directory order is unspecified. Sorting by label also puts each family's jobs side by side,
    // which familiesOf needs, as it drops only neighbouring repeats.
    std::sort(jobs.begin(), jobs.end(), [](const DemoJob& a, const DemoJob& b) { return a.label() < b.label(); });
    return jobs;
}

}  // namespace selvane::standin
