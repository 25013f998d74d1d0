#include "support/checks.h"
#include "support/sample_jobs.h"

namespace selvane::test {
namespace {

using SampleJob = testing::TestWithParam<std::string>;

TEST_P(SampleJob, IsSound) {
    // With the logo that `selvane demo` prints, unless the job has its own.
    expectSoundJob(R"({"logos": {"top": "../company/logo.png"}})", demoJob(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Demo, SampleJob, testing::ValuesIn(sampleJobs()), jobTestName);

}  // namespace
}  // namespace selvane::test
