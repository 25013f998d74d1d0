#pragma once

#include <stdexcept>

namespace selvane {

/// Anything that stops a printout. The message is one line of UTF-8 that names the thing at fault.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace selvane
