// A job file, merged into the sample company's job and read as the command reads it before a run.
// Its bases are looked for beside the sample jobs of the VAT registers, so that they may name real ones.

#include <cstdint>

#include <nlohmann/json.hpp>

#include "host/job/job.h"
#include "host/job/job_options.h"
#include "host/output/file_output.h"

namespace {

using namespace selvane;

const std::filesystem::path demo = std::filesystem::path(SELVANE_SOURCE_DIR) / "demo";

/// Every value as a job's arguments and settings are read: dates are told from texts here.
void readValues(const standin::Node& node) {
    if (node.json().is_array()) {
        for (const standin::Node& element : node.elements()) readValues(element);
    } else if (node.json().is_object()) {
        for (const auto& [key, member] : node.members()) readValues(member);
    } else {
        node.scalar();
    }
}

void readJob(std::string_view text) {
    const standin::Job job =
        standin::Job::ofCompany(demo / "company").with(standin::Job::parse(text, demo / "jobs/vat"));
    standin::standInOptions(job);
    standin::outputOptions(job);
    for (const char* part : {"args", "variables", "settings", "tables", "append", "select"}) readValues(job[part]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        readJob({reinterpret_cast<const char*>(data), size});
    } catch (const Error&) {
        // The clear answer to a job that is not well formed.
    }
    return 0;
}
