#pragma once

#include <filesystem>

#include "host/bytes/file_reads.h"
#include "platform/text.h"

namespace selvane::standin::business {

/// A file in UTF-8 or, when it is not valid as that, in code page 852. "" when it is missing.
/// Throws Error when it is there but cannot be read.
Text readTextFile(const std::filesystem::path& file);

/// The bytes of a file that is there and regular. Throws an Error that names the file and, where the system gives one,
/// its reason: "cannot read data/x.json: Is a directory".
WholeFile readRegularFile(const std::filesystem::path& file);

}  // namespace selvane::standin::business
