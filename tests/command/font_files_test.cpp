#include <gmock/gmock.h>

#include <sstream>

#include "support/paths.h"
#include "support/process.h"

namespace selvane::test {
namespace {

/// The calls that read from the file, in a trace of strace's that names each call's file: a call left unfinished
/// by another thread names it, and its resumption does not.
int readsOf(const std::string& trace, const std::string& file) {
    std::istringstream lines(trace);
    int reads = 0;
    for (std::string line; std::getline(lines, line);) {
        const bool reading = line.find(" read(") != std::string::npos || line.find(" pread64(") != std::string::npos;
        if (reading && line.find(file + ">,") != std::string::npos) ++reads;
    }
    return reads;
}

/// The layout measures with a face and the PDF writer places its glyphs: both take it from one reading of its file.
TEST(FontFiles, EachFaceOfARunIsReadOnceInOneRead) {
    const TemporaryFolder folder;
    const std::filesystem::path trace = folder / "trace";
    const ProcessResult run =
        runProgram({"strace", "-f", "-qq", "-y", "-e", "trace=read,pread64", "-o", trace, commandPath(), "print",
                    sourcePath("demo/jobs/invoice/vat_invoice.json"), "--out", folder / "out"},
                   // The leak checker of a sanitized build cannot work under a tracer.
                   {.environment = {{"ASAN_OPTIONS", "detect_leaks=0"}}});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string calls = readFile(trace);
    for (const char* face : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}) {
        EXPECT_EQ(readsOf(calls, std::string("/usr/share/fonts/truetype/liberation/") + face), 1) << face;
    }
}

}  // namespace
}  // namespace selvane::test
