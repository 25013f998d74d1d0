#pragma once

#include <atomic>
#include <cstddef>
#include <string_view>

#include "host/session/internal_fault.h"

namespace selvane::standin::db {

/// How often the one that gives records has put other bytes where it gave some: what tells a `HeldRecord` whether its
/// bytes still stand. The count outlives its owner, so that a record kept past the end of the one that gave it reads
/// no freed memory: when the owner ends, the count goes up once more, which leaves every record that it gave behind,
/// and its place is handed to a later owner, which counts on from there and so never comes back to a count given
/// before. Each place is counted from one thread at a time; the atomic only keeps a stale record that is checked on
/// the thread of an earlier owner from racing with the later one.
class LoadCount {
public:
    LoadCount();
    ~LoadCount();
    // Records that it gave point to it.
    LoadCount(const LoadCount&) = delete;
    LoadCount& operator=(const LoadCount&) = delete;

    LoadCount& operator++() {
        count_->store(count_->load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        return *this;
    }
    const std::atomic<std::size_t>& count() const { return *count_; }

private:
    std::atomic<std::size_t>* count_;
};

/// The bytes of a record where the one that gave them holds them, good until it may have put other bytes in their
/// place, or has ended. The giver counts such loads in a `LoadCount`, and the record keeps the count that it was given
/// at: `isCurrent` tells whether it still is, and `bytes` refuses one that is not with an InternalFault. The check is
/// for bytes kept beyond the call that gave them; bytes used at once can be taken without it, with `bytesNow`.
class HeldRecord {
public:
    HeldRecord() = default;
    HeldRecord(std::string_view bytes, const LoadCount& loads) : bytes_(bytes), loads_(&loads.count()), at_(*loads_) {}
    /// Bytes that never move nor change, such as none.
    static HeldRecord lasting(std::string_view bytes) { return HeldRecord(bytes); }

    bool isCurrent() const { return loads_->load(std::memory_order_relaxed) == at_; }
    std::string_view bytes() const {
        checkInternally(isCurrent(), "a record's bytes were used after their place had been read into again");
        return bytes_;
    }
    /// The bytes, unchecked, of a record that was given in the same expression.
    std::string_view bytesNow() const { return bytes_; }

private:
    explicit HeldRecord(std::string_view bytes) : bytes_(bytes), at_(neverLoaded) {}

    static constexpr std::size_t neverLoaded = 0;
    static const std::atomic<std::size_t> unloaded;  ///< Stays at `neverLoaded`

    std::string_view bytes_;
    // One made empty is never current: it keeps a count that its counter, which stays at 0, never reaches, so that the
    // check need not ask whether there is a counter.
    const std::atomic<std::size_t>* loads_ = &unloaded;
    std::size_t at_ = neverLoaded + 1;
};

}  // namespace selvane::standin::db
