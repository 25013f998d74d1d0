#pragma once

#include <map>
#include <string>

#include "support/process.h"

namespace selvane::test {

/// A private cupsd on a free port of the loopback interface, with one queue that prints to nowhere.
/// While it lives it is this thread's CUPS server.
class TestCupsServer {
public:
    static constexpr const char* queue = "Biuro";

    TestCupsServer();
    ~TestCupsServer();

    /// For the variable CUPS_SERVER of another process.
    std::string address() const { return "127.0.0.1:" + std::to_string(port_.number); }
    /// The documents as they were spooled, in order.
    std::vector<std::string> jobs() const;
    /// What the server holds of a job: "media" "A4", "orientation-requested" "landscape", "job-name" and so on.
    std::map<std::string, std::string> attributesOf(int job) const;

private:
    /// A port that is bound but not listened on: nobody else is given it, and cupsd may still take it.
    struct ReservedPort {
        ReservedPort();
        ~ReservedPort();
        int descriptor;
        int number = 0;
    };

    CommandLine configure() const;

    TemporaryFolder folder_;
    ReservedPort port_;
    BackgroundProcess process_;
};

}  // namespace selvane::test
