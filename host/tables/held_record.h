#pragma once

#include <cstddef>
#include <string_view>

#include "host/session/internal_fault.h"

namespace selvane::standin::db {

/// The bytes of a record where the one that gave them holds them, good until it may have put other bytes in their
/// place. The giver counts such loads, and the record keeps the count that it was given at: `isCurrent` tells whether
/// it still is, and `bytes` refuses one that is not with an InternalFault. So the bytes are taken where they are used.
class HeldRecord {
public:
    HeldRecord() = default;
    HeldRecord(std::string_view bytes, const std::size_t& loads) : bytes_(bytes), loads_(&loads), at_(loads) {}
    /// Bytes that stay in their place as long as the one that gave them.
    static HeldRecord lasting(std::string_view bytes) { return {bytes, neverLoaded}; }

    bool isCurrent() const { return *loads_ == at_; }
    std::string_view bytes() const {
        checkInternally(isCurrent(), "a record's bytes were used after their place had been read into again");
        return bytes_;
    }

private:
    static constexpr std::size_t neverLoaded = 0;

    std::string_view bytes_;
    // One made empty is never current: it keeps a count that its counter, which stays at 0, never reaches, so that the
    // check need not ask whether there is a counter.
    const std::size_t* loads_ = &neverLoaded;
    std::size_t at_ = neverLoaded + 1;
};

}  // namespace selvane::standin::db
