#pragma once

#include <cstddef>
#include <cstdint>

namespace selvane::standin::db {

// Numbers of a few bits each, packed one after another into words of 64 bits, so that a table of a million small
// numbers takes as many bits as they need. A number may straddle two words.

/// The number of `bits` bits (at most 32) that starts at bit `at` of `words`.
inline std::uint64_t bitsAt(const std::uint64_t* words, std::size_t at, std::size_t bits) {
    const std::size_t word = at / 64;
    const std::size_t shift = at % 64;
    std::uint64_t value = words[word] >> shift;
    if (shift + bits > 64) value |= words[word + 1] << (64 - shift);
    return value & ((std::uint64_t{1} << bits) - 1);
}

/// Puts `value`, of `bits` bits (at most 32), at bit `at` of `words`, in place of what was there.
inline void setBitsAt(std::uint64_t* words, std::size_t at, std::size_t bits, std::uint64_t value) {
    const std::size_t word = at / 64;
    const std::size_t shift = at % 64;
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    words[word] = (words[word] & ~(mask << shift)) | (value << shift);
    if (shift + bits > 64) {
        const std::size_t low = 64 - shift;
        words[word + 1] = (words[word + 1] & ~(mask >> low)) | (value >> low);
    }
}

}  // namespace selvane::standin::db
