#include <gtest/gtest.h>

#include <algorithm>

#include "host/command/demo_folder.h"
#include "support/checks.h"
#include "support/paths.h"

namespace selvane::test {
namespace {

Strings sampleJobs() {
    Strings labels;
    for (const standin::DemoJob& job : standin::demoJobs(sourcePath("demo"))) labels.push_back(job.label());
    return labels;
}

std::string testName(const testing::TestParamInfo<std::string>& job) {
    std::string name = job.param;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return name;
}

using SampleJob = testing::TestWithParam<std::string>;

TEST_P(SampleJob, IsSound) {
    // With the logo that `selvane demo` prints, unless the job has its own.
    expectSoundJob(R"({"logos": {"top": "../company/logo.png"}})", demoJob(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Demo, SampleJob, testing::ValuesIn(sampleJobs()), testName);

}  // namespace
}  // namespace selvane::test
