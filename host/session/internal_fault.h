#pragma once

#include <stdexcept>
#include <string>

namespace selvane::standin {

/// A check of our own that failed: a fault of this program, not of the user's files or job. It is no Error, so that
/// nothing that answers a user's error takes it for one, and the command reports it as "internal error: …" with exit
/// status 2. The checks are the same in every build: none ends a run in abort().
class InternalFault : public std::logic_error {
public:
    explicit InternalFault(const std::string& what) : std::logic_error("internal error: " + what) {}
};

/// Out of line, so that a check costs its comparison alone where it holds.
[[noreturn, gnu::cold, gnu::noinline]] inline void failInternalCheck(const char* what) {
    throw InternalFault(what);
}

/// Throws an InternalFault that says `what` unless `holds`.
inline void checkInternally(bool holds, const char* what) {
    if (!holds) [[unlikely]]
        failInternalCheck(what);
}

}  // namespace selvane::standin
