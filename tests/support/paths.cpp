/*
 * Builds paths from two macros that the build has to define.
 */
#include "support/paths.h"

namespace selvane::test {

std::string sourcePath(std::string_view relative) {
    return std::string(SELVANE_SOURCE_DIR "/").append(relative);
}

std::string commandPath() {
    return SELVANE_COMMAND;
}

}  // namespace selvane::test
