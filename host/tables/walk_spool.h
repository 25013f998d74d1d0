#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/tables/record_sequence.h"
#include "platform/error.h"

namespace selvane::standin::db {

/// The records of a walk cannot be set aside, or read back: the walk reads them from their file as it would without.
class SpoolFailed : public Error {
public:
    using Error::Error;
};

/// The records of the walks to come in an order that meets them out of turn, gathered as the file is read in turn,
/// squeezed, and set aside in a temporary file of their own in the order of the walk. A walk then reads them a stretch
/// at a time, however they lie in the table's file: a table far larger than the memory kept for it is read in turn
/// once more, not a record at a time, and the memory holds one stretch and what is being gathered.
class WalkSpool {
public:
    /// `records`, numbered from 1, in the order of the walk, of a file of `recordCount` records of `recordSize` bytes.
    WalkSpool(RecordSequence records, std::size_t recordCount, std::size_t recordSize);
    WalkSpool(const WalkSpool&) = delete;
    WalkSpool& operator=(const WalkSpool&) = delete;
    ~WalkSpool();

    bool isFor(RecordSequence records) const;
    bool isComplete() const { return complete_; }
    bool hasGathered(std::size_t block) const { return block < gathered_.size() && gathered_[block]; }

    /// Gathers those of the walk among the records that `bytes` hold, as read, from the one of index `first`, which
    /// begins the block of index `block`.
    void gather(std::size_t block, std::size_t first, std::string_view bytes);
    /// The block of index `block` is kept otherwise, and its records are not gathered.
    void passOver(std::size_t block);
    /// Once the records of every block have been gathered, except those that are kept otherwise.
    void complete();

    /// The record of number `record` as the file held it, where the walk comes to it next: nothing where the walk
    /// has left the order, or the record is not among those gathered. Good until the next call.
    std::optional<std::string_view> next(int record);

private:
    struct Segment {
        std::uint64_t offset;
        std::uint32_t size;
    };
    struct Entry {
        int record;
        std::uint32_t from;
        std::uint32_t size;
    };

    std::size_t stretchOf(std::size_t place) const { return place / perStretch_; }
    /// Whether the record at `place` of the walk is the first of a piece (see `stretchOfPiece_`).
    bool startsPiece(const RecordSequence& records, std::size_t place) const;
    /// The stretch of each piece, and the bits that a piece's number and 1 take.
    void cutIntoPieces(const RecordSequence& records);
    /// The piece of each record of the walk, by record number.
    void placePieces(const RecordSequence& records, std::size_t recordCount);
    /// The piece of the walk that holds the record, and 1; 0 where the walk does not come to it.
    std::uint32_t pieceOf(std::size_t record) const;
    void setPiece(std::size_t record, std::uint32_t piece);
    void flush(std::size_t stretch);
    void load(std::size_t stretch);
    /// What the temporary file holds of the stretch, as it was gathered.
    std::string readBack(std::size_t stretch) const;
    void readSegment(const Segment& segment, std::span<char> into) const;
    /// The entries of a stretch read back, in the order of the walk.
    void placeEntries(std::string_view read);
    std::optional<std::string_view> serve(std::size_t at);

    std::size_t recordSize_;
    std::size_t places_;
    std::size_t perStretch_;
    int first_ = 0;  ///< The first record of the walk
    int last_ = 0;   ///< And its last
    /// The walk cut where its records stop rising in the file's order and where a stretch ends: the records of a
    /// piece lie in one stretch, and in the order of the file. So a record's piece, and its number, give its place in
    /// the walk, and a record needs only as many bits as the number of pieces does, not four bytes.
    std::vector<std::uint32_t> stretchOfPiece_;
    std::vector<std::uint64_t> pieces_;  ///< By record number, its piece and 1 in `pieceBits_` bits, while gathered
    std::size_t pieceBits_ = 1;
    std::vector<bool> gathered_;        ///< By block
    std::vector<std::string> pending_;  ///< By stretch, what is yet to be written
    std::vector<std::vector<Segment>> segments_;
    bool complete_ = false;
    int descriptor_ = -1;
    std::uint64_t end_ = 0;  ///< Of what the temporary file holds

    std::size_t loaded_ = SIZE_MAX;  ///< The stretch that `bytes_` and `entries_` hold
    std::string bytes_;
    std::vector<Entry> entries_;  ///< In the order of the walk
    std::size_t cursor_ = 0;      ///< Of the entry that the walk comes to next
    /// The last few records given, as the file held them, and where the next one goes.
    std::array<std::pair<int, std::string>, 4> given_;
    std::size_t nextGiven_ = 0;
};

}  // namespace selvane::standin::db
