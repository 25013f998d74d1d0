#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

#include "platform/text.h"

namespace selvane::standin::business {

/// A file in UTF-8 or, when it is not valid as that, in code page 852. "" when it is missing.
/// Throws Error when it is there but cannot be read.
Text readTextFile(const std::filesystem::path& file);

/// Throws an Error that names the file.
nlohmann::json readJsonFile(const std::filesystem::path& file);

}  // namespace selvane::standin::business
