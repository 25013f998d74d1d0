#include <algorithm>
#include <cctype>
#include <sstream>

#include "support/checks.h"
#include "support/sample_jobs.h"

namespace selvane::test {
namespace {

using SampleJob = testing::TestWithParam<std::string>;

TEST_P(SampleJob, IsSound) {
    // With the logo that `selvane demo` prints, unless the job has its own.
    expectSoundJob(R"({"logos": {"top": "../company/logo.png"}})", demoJob(GetParam()));
}

bool isWord(const std::string& token) {
    return token.size() >= 3 &&
           std::all_of(token.begin(), token.end(), [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
}

/// The first word that follows itself after a single blank, or "". Columns of a character printer stand further
/// apart than that.
std::string doubledWord(const std::string& text) {
    std::istringstream tokens(text);
    std::string previous;
    for (std::string token; std::getline(tokens, token, ' '); previous = token) {
        if (isWord(token) && token == previous) return token;
    }
    return "";
}

TEST(DoubledWord, IsFoundOnlyBetweenSingleBlanks) {
    EXPECT_EQ(doubledWord("Bank Bank Spółdzielczy"), "Bank");
    EXPECT_EQ(doubledWord("Konto Prosna Prosna"), "Prosna");
    EXPECT_EQ(doubledWord("Łódź Łódź"), "Łódź");
    EXPECT_EQ(doubledWord("invoice        invoice"), "");
    EXPECT_EQ(doubledWord("R A Z E M 12 12"), "");
}

// Sample data that holds what a printout prints of its own, as a bank account holding "Bank " before the
// bank's name in front of a letter that writes "Bank " itself.
TEST_P(SampleJob, RepeatsNoWord) {
    Trial trial(demoJob(GetParam()));
    trial.run();
    Strings texts = trial.texts();
    const Strings lines = trial.textLines();
    texts.insert(texts.end(), lines.begin(), lines.end());
    for (const std::string& text : texts) EXPECT_EQ(doubledWord(text), "") << text;
}

INSTANTIATE_TEST_SUITE_P(Demo, SampleJob, testing::ValuesIn(sampleJobs()), jobTestName);

}  // namespace
}  // namespace selvane::test
