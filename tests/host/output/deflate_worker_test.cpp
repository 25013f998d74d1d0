#include "host/output/deflate_worker.h"

#include <gmock/gmock.h>

#include <string>

namespace selvane::test {
namespace {

using standin::pdf::Deflater;
using standin::pdf::DeflateWorker;

/// A buffer handed over just before the worker is destroyed is deflated all the same, however soon after `start` the
/// destructor comes: most often before the thread has even woken to it.
TEST(DeflateWorker, DeflatesWhatItWasGivenWhenDestroyedRightAfterTheStart) {
    std::string data;
    for (int line = 0; line < 2000; ++line)
        data += "100 " + std::to_string(line) + " m 2000 " + std::to_string(line) + " l S\n";
    std::string expected;
    Deflater(Deflater::contentLevel).deflate(data, expected);
    for (int round = 0; round < 20; ++round) {
        std::string deflated;
        {
            DeflateWorker worker(Deflater::contentLevel);
            worker.start(data, deflated);
        }
        ASSERT_TRUE(deflated == expected) << "round " << round << ": " << deflated.size() << " bytes deflated";
    }
}

}  // namespace
}  // namespace selvane::test
