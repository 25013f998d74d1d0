/*
 * Turns the demo folder's jobs into GoogleTest parameters and their names.
 */
#include "support/sample_jobs.h"

#include <algorithm>

#include "host/command/demo_folder.h"
#include "support/paths.h"

namespace selvane::test {

Strings sampleJobs() {
    Strings labels;
    for (const standin::DemoJob& job : standin::demoJobs(sourcePath("demo"))) labels.push_back(job.label());
    return labels;
}

std::string jobTestName(const testing::TestParamInfo<std::string>& job) {
    std::string name = job.param;
    // GoogleTest refuses other signs in names: "a/b-c" becomes "a_b_c". `isalnum` needs the
    // `unsigned char` for bytes above 127.
    std::ranges::replace_if(
        name, [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return name;
}

}  // namespace selvane::test
