#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace selvane::standin {

/// What a run has delivered.
struct Receipts {
    std::vector<std::filesystem::path> written;
    std::vector<std::string> dispatched;
};

}  // namespace selvane::standin
