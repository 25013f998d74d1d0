#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "host/tables/packed_bits.h"

namespace selvane::standin::db {

/// Record numbers by their places, packed: a large table is mostly in the order of its documents, so the records of an
/// order run on as neighbours for long stretches, or a few apart where the documents of several keys take turns, and
/// those of one key rise in the file's order.
///
/// The places are in blocks of 128. A block steps from its first record to its last evenly, as near as whole steps go,
/// and holds how far each record lies from its step, less the least of those, in as few bits as the largest needs:
/// a block of neighbours, or of records an even few apart, needs none, and none needs more than 32. A block's bits
/// take twice as many words as the bits of one of its records, so where its words begin, and where the next block's
/// do, say both where a record lies and how wide it is.
class PackedRecords {
public:
    PackedRecords() = default;
    /// Of `count` places; `each(set)` calls `set(place, record)` once for every place, in any order, and is called
    /// three times: to find each block's step, to size the blocks and to fill them.
    template <class Each>
    PackedRecords(std::size_t count, const Each& each) : count_(count) {
        startStepping();
        each([this](std::size_t place, int record) { step(place, record); });
        startSizing();
        each([this](std::size_t place, int record) { size(place, record); });
        startFilling();
        each([this](std::size_t place, int record) { fill(place, record); });
    }

    std::size_t size() const { return count_; }
    int operator[](std::size_t place) const {
        const std::size_t index = place / perBlock;
        const Block& block = blocks_[index];
        const std::uint32_t width = (blocks_[index + 1].word - block.word) / wordsABit;
        const std::size_t within = place % perBlock;
        const std::int64_t stepped = block.least + std::int64_t{block.step} * static_cast<std::int64_t>(within);
        if (width == 0) return static_cast<int>(stepped);
        const std::uint64_t value = bitsAt(words_.data() + block.word, within * width, width);
        return static_cast<int>(stepped + static_cast<std::int64_t>(value));
    }

private:
    static constexpr std::size_t perBlock = 128;
    static constexpr std::size_t wordsABit = perBlock / 64;
    struct Block {
        std::int64_t least = 0;  ///< The least of its records less their steps
        std::int32_t step = 0;
        std::uint32_t word = 0;  ///< Where its words begin
    };

    void startStepping();
    void step(std::size_t place, int record);
    void startSizing();
    void size(std::size_t place, int record);
    void startFilling();
    void fill(std::size_t place, int record);
    std::int64_t offsetOf(std::size_t place, int record) const;

    std::size_t count_ = 0;
    std::vector<Block> blocks_;  ///< And one past the last, where the words end
    std::vector<std::uint64_t> words_;
    std::vector<std::int64_t> most_;  ///< By block, while it is made: its last record, then the most of its offsets
};

/// Records in some order, by their places: those of a list, or a stretch of those of an order. A view: what it shows
/// must outlive it, and its iterators.
class RecordSequence {
public:
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = int;

        Iterator() = default;
        Iterator(const PackedRecords* packed, const int* listed, std::size_t place)
            : packed_(packed), listed_(listed), place_(place) {}
        int operator*() const { return packed_ ? (*packed_)[place_] : listed_[place_]; }
        int operator[](difference_type offset) const { return *(*this + offset); }
        Iterator& operator++() { return *this += 1; }
        Iterator operator++(int) { return std::exchange(*this, *this + 1); }
        Iterator& operator--() { return *this -= 1; }
        Iterator operator--(int) { return std::exchange(*this, *this - 1); }
        Iterator& operator+=(difference_type offset) {
            place_ = static_cast<std::size_t>(static_cast<difference_type>(place_) + offset);
            return *this;
        }
        Iterator& operator-=(difference_type offset) { return *this += -offset; }
        friend Iterator operator+(Iterator at, difference_type offset) { return at += offset; }
        friend Iterator operator+(difference_type offset, Iterator at) { return at += offset; }
        friend Iterator operator-(Iterator at, difference_type offset) { return at -= offset; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) {
            return static_cast<difference_type>(a.place_) - static_cast<difference_type>(b.place_);
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.place_ == b.place_; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.place_ <=> b.place_; }

    private:
        const PackedRecords* packed_ = nullptr;
        const int* listed_ = nullptr;
        std::size_t place_ = 0;
    };
    using const_iterator = Iterator;
    using value_type = int;

    RecordSequence() = default;
    // Implicit, as a span is from a list.
    RecordSequence(std::span<const int> records) : listed_(records), size_(records.size()) {}           // NOLINT
    RecordSequence(const std::vector<int>& records) : RecordSequence(std::span<const int>(records)) {}  // NOLINT
    /// Those of the places `from` to the one before `to`.
    RecordSequence(const PackedRecords& packed, std::size_t from, std::size_t to)
        : packed_(&packed), from_(from), size_(to - from) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    int operator[](std::size_t place) const { return packed_ ? (*packed_)[from_ + place] : listed_[place]; }
    int front() const { return (*this)[0]; }
    int back() const { return (*this)[size_ - 1]; }
    Iterator begin() const {
        return packed_ ? Iterator(packed_, nullptr, from_) : Iterator(nullptr, listed_.data(), 0);
    }
    Iterator end() const { return begin() + static_cast<std::ptrdiff_t>(size_); }
    /// Those of the places `from` to the one before `to`, counted within these.
    RecordSequence part(std::size_t from, std::size_t to) const {
        if (packed_) return {*packed_, from_ + from, from_ + to};
        return listed_.subspan(from, to - from);
    }

private:
    std::span<const int> listed_;
    const PackedRecords* packed_ = nullptr;
    std::size_t from_ = 0;
    std::size_t size_ = 0;
};

}  // namespace selvane::standin::db

// Its iterators point at what it shows, not into it.
template <>
inline constexpr bool std::ranges::enable_borrowed_range<selvane::standin::db::RecordSequence> = true;
