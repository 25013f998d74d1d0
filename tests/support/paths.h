#pragma once

#include <string>
#include <string_view>

namespace selvane::test {

/// The absolute path of something in the source tree: `sourcePath("demo/company")`.
std::string sourcePath(std::string_view relative);

/// The `selvane` command of this build.
std::string commandPath();

}  // namespace selvane::test
