#pragma once

#include <stdexcept>

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

namespace selvane {

/// Anything that stops a printout. The message is one line of UTF-8 that names the thing at fault.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace selvane

#pragma GCC visibility pop
