#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "host/job/node.h"

namespace selvane::standin {

/// The host's side of one call, as docs/jobs.md describes it. Its bases are merged in and its file names are
/// absolute. Copies share the JSON, which never changes.
class Job {
public:
    /// Throws Error for a file that cannot be read, malformed JSON and an unknown key at the top.
    static Job load(const std::filesystem::path& file);
    /// File names in `json` start from `folder`.
    static Job parse(std::string_view json, const std::filesystem::path& folder);
    /// What a data folder says in its "company.json": the base of every job that runs on it.
    static Job ofCompany(const std::filesystem::path& dataFolder);

    /// This job as the base of another.
    Job with(const Job& overrides) const;

    Node operator[](const std::string& key) const { return Node(*json_, "")[key]; }

private:
    explicit Job(nlohmann::json json);

    std::shared_ptr<const nlohmann::json> json_;
};

/// Throws Error unless `file` is a regular file that can be read.
std::string readBytes(const std::filesystem::path& file);

}  // namespace selvane::standin
