#pragma once

#include <filesystem>
#include <string>

#include "dbf_writer.h"

namespace selvane::bench {

/// A copy of the sample company in a folder of its own, in which some tables are generated DBF files.
class Company {
public:
    Company();
    ~Company();
    Company(const Company&) = delete;
    Company& operator=(const Company&) = delete;

    /// Replaces the sample table with `count` generated records, laid out as the sample's fields.
    void generate(const std::string& table, std::size_t count, const RecordFiller& fill);
    /// Writes a job file into the folder and returns its path.
    std::filesystem::path job(const std::string& name, const std::string& json) const;

    const std::filesystem::path& folder() const { return folder_; }
    /// The bytes of the generated tables, which every run holds in memory.
    std::size_t tableBytes() const { return tableBytes_; }

private:
    std::filesystem::path folder_;
    std::size_t tableBytes_ = 0;
};

std::filesystem::path sourceDir();

}  // namespace selvane::bench
