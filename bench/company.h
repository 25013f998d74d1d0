#pragma once

#include <filesystem>
#include <string>

#include "dbf_writer.h"

namespace selvane::bench {

/// A copy of the sample company in `company/` of a folder, in which some tables are generated DBF files.
class Company {
public:
    /// Replaces whatever `company/` the folder held.
    explicit Company(std::filesystem::path folder);
    /// The company that an earlier run wrote into the folder, as it left it.
    static Company writtenIn(std::filesystem::path folder) { return {Existing{}, std::move(folder)}; }

    /// Replaces the sample table with `count` generated records, laid out as the sample's fields.
    void generate(const std::string& table, std::size_t count, const RecordFiller& fill);
    /// Writes a job file beside `company/` and returns its path.
    std::filesystem::path job(const std::string& name, const std::string& json) const;

    /// Moves the whole folder to `to`, in place of whatever was there, and returns the company there.
    Company moveTo(const std::filesystem::path& to) const;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path data() const { return folder_ / "company"; }

private:
    struct Existing {};
    Company(Existing, std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path folder_;
};

std::filesystem::path sourceDir();

}  // namespace selvane::bench
