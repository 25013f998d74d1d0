/*
 * Packs records in three passes over the same places, each opened by a start call that turns what
 * the last pass gathered into what the next needs. The first pass notes the ends of each block,
 * the second the range of its offsets, and the third writes the offsets as bits.
 */
#include "host/tables/record_sequence.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace selvane::standin::db {

void PackedRecords::startStepping() {
    const std::size_t blocks = (count_ + perBlock - 1) / perBlock;
    // The extra entry lets the last block, too, find its width from the next one's `word`: 300
    // records make 3 blocks and 4 entries.
    blocks_.assign(blocks + 1, {});
    most_.assign(blocks, 0);
}

void PackedRecords::step(std::size_t place, int record) {
    // The first record of each block, and its last.
    if (place % perBlock == 0) blocks_[place / perBlock].least = record;
    if (place % perBlock == perBlock - 1 || place + 1 == count_) most_[place / perBlock] = record;
}

void PackedRecords::startSizing() {
    for (std::size_t index = 0; index < most_.size(); ++index) {
        Block& block = blocks_[index];
        const auto steps = static_cast<std::int64_t>(std::min(perBlock, count_ - index * perBlock) - 1);
        // A lone record has no steps to divide by. From 10 to 391 over 127 steps gives 3, worked
        // out before both ends are overwritten below.
        block.step = steps == 0 ? 0 : static_cast<std::int32_t>((most_[index] - block.least) / steps);
        block.least = std::numeric_limits<std::int64_t>::max();
        most_[index] = std::numeric_limits<std::int64_t>::min();
    }
}

std::int64_t PackedRecords::offsetOf(std::size_t place, int record) const {
    return record - std::int64_t{blocks_[place / perBlock].step} * static_cast<std::int64_t>(place % perBlock);
}

void PackedRecords::size(std::size_t place, int record) {
    const std::int64_t offset = offsetOf(place, record);
    Block& block = blocks_[place / perBlock];
    block.least = std::min(block.least, offset);
    std::int64_t& most = most_[place / perBlock];
    most = std::max(most, offset);
}

void PackedRecords::startFilling() {
    std::uint32_t words = 0;
    for (std::size_t index = 0; index < most_.size(); ++index) {
        Block& block = blocks_[index];
        block.word = words;
        // Two records of an int differ by less than 2^31, and so do their steps: their offsets by less than 2^32.
        const auto width = std::bit_width(static_cast<std::uint64_t>(most_[index] - block.least));
        // 128 offsets of `width` bits fill twice `width` words: offsets from 0 to 5 take 3 bits
        // each, so 6 words.
        words += static_cast<std::uint32_t>(width * wordsABit);
    }
    blocks_.back().word = words;
    most_ = {};
    words_.assign(words, 0);
}

void PackedRecords::fill(std::size_t place, int record) {
    const Block& block = blocks_[place / perBlock];
    const std::uint32_t width = (blocks_[place / perBlock + 1].word - block.word) / wordsABit;
    // `least` and `step` alone give back every record of such a block.
    if (width == 0) return;
    const auto value = static_cast<std::uint64_t>(offsetOf(place, record) - block.least);
    setBitsAt(words_.data() + block.word, (place % perBlock) * width, width, value);
}

}  // namespace selvane::standin::db
