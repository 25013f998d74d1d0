#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "host/output/file_output.h"

// What the `selvane` command does once its arguments are read. Each returns the exit status, or throws.
namespace selvane::standin {

enum ExitStatus { Success = 0, Refused = 1, Failed = 2 };

struct Console {
    std::ostream& out;
    std::ostream& err;
    /// `err` is a terminal this wide: there a long printout shows how far it has got. 0 for none.
    int terminalColumns = 0;
};

struct PrintRequest {
    std::filesystem::path job;
    std::filesystem::path data;  ///< Empty for the sample company.
    std::filesystem::path out = "out";
    OutputFormat format = OutputFormat::Pdf;
    bool formatGiven = false;  ///< By --to, which a job that mails refuses.
    std::string printer;
};

struct DemoRequest {
    std::string filter;  ///< A family, a job, or "family/job"; "" for all.
    std::filesystem::path out = "out";
    OutputFormat format = OutputFormat::Pdf;
};

ExitStatus listEntryPoints(Console console);
ExitStatus printJob(const PrintRequest& request, Console console);
/// Goes on after a job that fails.
ExitStatus printDemo(const DemoRequest& request, Console console);

/// Writes an exception as one line.
void report(const std::exception& error, std::ostream& err);

}  // namespace selvane::standin
