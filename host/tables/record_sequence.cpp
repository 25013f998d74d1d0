#include "host/tables/record_sequence.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace selvane::standin::db {
namespace {

/// A record less its place, which lies within 32 bits for records and places of an `int`.
std::int32_t offsetOf(std::size_t place, int record) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(record) - static_cast<std::int64_t>(place));
}

}  // namespace

void PackedRecords::startSizing() {
    const std::size_t blocks = (count_ + perBlock - 1) / perBlock;
    blocks_.assign(blocks + 1, {.least = std::numeric_limits<std::int32_t>::max()});
    most_.assign(blocks, std::numeric_limits<std::int32_t>::min());
}

void PackedRecords::size(std::size_t place, int record) {
    const std::int32_t offset = offsetOf(place, record);
    Block& block = blocks_[place / perBlock];
    block.least = std::min(block.least, offset);
    std::int32_t& most = most_[place / perBlock];
    most = std::max(most, offset);
}

void PackedRecords::startFilling() {
    std::uint32_t words = 0;
    for (std::size_t index = 0; index + 1 < blocks_.size(); ++index) {
        Block& block = blocks_[index];
        block.word = words;
        const auto spread = static_cast<std::uint32_t>(static_cast<std::int64_t>(most_[index]) - block.least);
        words += static_cast<std::uint32_t>(std::bit_width(spread));
    }
    blocks_.back() = {.least = 0, .word = words};
    most_ = {};
    words_.assign(words, 0);
}

void PackedRecords::fill(std::size_t place, int record) {
    const Block& block = blocks_[place / perBlock];
    const std::uint32_t width = blocks_[place / perBlock + 1].word - block.word;
    if (width == 0) return;
    const std::uint64_t value =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(offsetOf(place, record)) - block.least);
    const std::size_t bit = (place % perBlock) * width;
    const std::size_t word = block.word + bit / 64;
    const std::size_t shift = bit % 64;
    words_[word] |= value << shift;
    if (shift + width > 64) words_[word + 1] |= value >> (64 - shift);
}

}  // namespace selvane::standin::db
