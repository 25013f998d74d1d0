#pragma once

#include <gtest/gtest.h>

#include "support/trial.h"

// For tests that take the sample jobs as their parameter.
namespace selvane::test {

/// "family/name" of every job under demo/jobs.
Strings sampleJobs();
std::string jobTestName(const testing::TestParamInfo<std::string>& job);

}  // namespace selvane::test
