#include "host/tables/walk_spool.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "host/bytes/file_reads.h"
#include "host/bytes/file_writes.h"
#include "host/tables/packed_bits.h"
#include "host/tables/squeeze.h"
#include "platform/error.h"

namespace selvane::standin::db {
namespace {

/// What a stretch of the walk holds of records at most, as the file holds them: the memory of one stretch read back.
constexpr std::size_t stretchBytes = std::size_t{2} << 20;
/// What is gathered of a stretch before it is written: every stretch has as much in memory while the file is read.
constexpr std::size_t pendingBytes = std::size_t{4} << 10;

[[noreturn]] void failTo(const std::string& action) {
    const int reason = errno;
    throw SpoolFailed("cannot " + action + " the records of a walk aside: " + std::generic_category().message(reason));
}

/// A file of our own, without a name, which goes when it is closed.
int temporaryFile() {
    std::error_code unknown;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(unknown);
    if (unknown) throw SpoolFailed("cannot set the records of a walk aside: " + unknown.message());
    std::string path = (folder / "selvane-walk-XXXXXX").string();
    const int descriptor = ::mkostemp(path.data(), O_CLOEXEC);
    if (descriptor < 0) failTo("set");
    ::unlink(path.c_str());
    return descriptor;
}

template <class T>
void append(std::string& into, T value) {
    into.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T take(std::string_view bytes, std::size_t at) {
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Each record gathered: its piece of the walk, its number, the size of it squeezed and the bytes.
constexpr std::size_t entryHead = 3 * sizeof(std::uint32_t);

}  // namespace

WalkSpool::WalkSpool(RecordSequence records, std::size_t recordCount, std::size_t recordSize)
    : recordSize_(recordSize),
      places_(records.size()),
      perStretch_(std::max<std::size_t>(64, stretchBytes / recordSize)) {
    if (!records.empty()) {
        first_ = records.front();
        last_ = records.back();
    }
    cutIntoPieces(records);
    placePieces(records, recordCount);
    const std::size_t stretches = (places_ + perStretch_ - 1) / perStretch_;
    pending_.resize(stretches);
    segments_.resize(stretches);
    descriptor_ = temporaryFile();
}

/// Inline: it runs twice for every record of the walk.
inline bool WalkSpool::startsPiece(const RecordSequence& records, std::size_t place) const {
    return place == 0 || records[place] <= records[place - 1] || stretchOf(place) != stretchOf(place - 1);
}

void WalkSpool::cutIntoPieces(const RecordSequence& records) {
    for (std::size_t place = 0; place < records.size(); ++place) {
        if (startsPiece(records, place)) stretchOfPiece_.push_back(static_cast<std::uint32_t>(stretchOf(place)));
    }
    while (pieceBits_ < 32 && (std::uint64_t{1} << pieceBits_) <= stretchOfPiece_.size()) ++pieceBits_;
}

void WalkSpool::placePieces(const RecordSequence& records, std::size_t recordCount) {
    // A word more, so that a piece is read from two words at most without a test.
    pieces_.assign(((recordCount + 1) * pieceBits_ + 63) / 64 + 1, 0);
    std::uint32_t piece = 0;
    for (std::size_t place = 0; place < records.size(); ++place) {
        if (place > 0 && startsPiece(records, place)) ++piece;
        const auto record = static_cast<std::size_t>(records[place]);
        if (record > 0 && record <= recordCount) setPiece(record, piece + 1);
    }
}

WalkSpool::~WalkSpool() {
    ::close(descriptor_);
}

bool WalkSpool::isFor(RecordSequence records) const {
    return records.size() == places_ && (records.empty() || (records.front() == first_ && records.back() == last_));
}

std::uint32_t WalkSpool::pieceOf(std::size_t record) const {
    return static_cast<std::uint32_t>(bitsAt(pieces_.data(), record * pieceBits_, pieceBits_));
}

void WalkSpool::setPiece(std::size_t record, std::uint32_t piece) {
    setBitsAt(pieces_.data(), record * pieceBits_, pieceBits_, piece);
}

void WalkSpool::passOver(std::size_t block) {
    if (complete_) return;
    if (block >= gathered_.size()) gathered_.resize(block + 1, false);
    gathered_[block] = true;
}

void WalkSpool::gather(std::size_t block, std::size_t first, std::string_view bytes) {
    if (complete_ || hasGathered(block)) return;
    passOver(block);
    for (std::size_t at = 0; at + recordSize_ <= bytes.size(); at += recordSize_) {
        const std::size_t record = first + at / recordSize_ + 1;
        if (record >= pieces_.size() * 64 / pieceBits_) continue;
        const std::uint32_t entry = pieceOf(record);
        if (entry == 0) continue;
        const std::uint32_t piece = entry - 1;
        const std::size_t stretch = stretchOfPiece_[piece];
        std::string& pending = pending_[stretch];
        // Room for the most that it holds before it is written, so that its memory does not grow past that.
        if (pending.capacity() == 0) pending.reserve(pendingBytes + entryHead + recordSize_ * 3 / 2 + 2);
        const std::size_t head = pending.size();
        append(pending, piece);
        append(pending, static_cast<std::uint32_t>(record));
        append(pending, std::uint32_t{0});
        squeeze(bytes.substr(at, recordSize_), pending);
        const auto size = static_cast<std::uint32_t>(pending.size() - head - entryHead);
        std::memcpy(pending.data() + head + 2 * sizeof(std::uint32_t), &size, sizeof size);
        if (pending.size() >= pendingBytes) flush(stretch);
    }
}

void WalkSpool::flush(std::size_t stretch) {
    std::string& pending = pending_[stretch];
    if (pending.empty()) return;
    if (const int reason = writeAll(descriptor_, pending, end_); reason != 0) {
        throw SpoolFailed("cannot write the records of a walk aside: " + writeFailure(reason));
    }
    segments_[stretch].push_back({.offset = end_, .size = static_cast<std::uint32_t>(pending.size())});
    end_ += pending.size();
    pending.clear();
}

void WalkSpool::complete() {
    for (std::size_t stretch = 0; stretch < pending_.size(); ++stretch) {
        flush(stretch);
        pending_[stretch].shrink_to_fit();
    }
    complete_ = true;
    pieces_ = {};
    stretchOfPiece_ = {};
    gathered_ = {};
}

void WalkSpool::load(std::size_t stretch) {
    std::string read = readBack(stretch);
    placeEntries(read);
    bytes_ = std::move(read);
    loaded_ = stretch;
    cursor_ = 0;
}

std::string WalkSpool::readBack(std::size_t stretch) const {
    std::size_t total = 0;
    for (const Segment& segment : segments_[stretch]) total += segment.size;
    std::string read(total, '\0');
    std::size_t at = 0;
    for (const Segment& segment : segments_[stretch]) {
        readSegment(segment, std::span<char>(read.data() + at, segment.size));
        at += segment.size;
    }
    return read;
}

void WalkSpool::readSegment(const Segment& segment, std::span<char> into) const {
    try {
        if (readAt(descriptor_, segment.offset, into) != segment.size) failTo("read back");
    } catch (const UnreadableFile& unreadable) {
        throw SpoolFailed(std::string("cannot read the records of a walk back: ") + unreadable.what());
    }
}

void WalkSpool::placeEntries(std::string_view read) {
    // The entries stand as they were gathered, in the order of the file: they are put in the walk's.
    // A piece's records come in the walk as they lie in the file, and the pieces in their own order.
    std::vector<std::pair<std::uint64_t, Entry>> placed;
    for (std::size_t at = 0; at < read.size();) {
        const auto piece = take<std::uint32_t>(read, at);
        const auto record = take<std::uint32_t>(read, at + sizeof(std::uint32_t));
        const auto size = take<std::uint32_t>(read, at + 2 * sizeof(std::uint32_t));
        placed.push_back({std::uint64_t{piece} << 32 | record,
                          {static_cast<int>(record), static_cast<std::uint32_t>(at + entryHead), size}});
        at += entryHead + size;
    }
    std::ranges::sort(placed, {}, &std::pair<std::uint64_t, Entry>::first);
    entries_.clear();
    for (const auto& [place, entry] : placed) entries_.push_back(entry);
}

std::optional<std::string_view> WalkSpool::serve(std::size_t at) {
    const Entry& entry = entries_[at];
    auto& [given, bytes] = given_[std::exchange(nextGiven_, (nextGiven_ + 1) % given_.size())];
    given = entry.record;
    bytes.resize(recordSize_);
    unsqueeze(std::string_view(bytes_).substr(entry.from, entry.size), bytes);
    cursor_ = at + 1;
    return bytes;
}

std::optional<std::string_view> WalkSpool::next(int record) {
    if (!complete_ || places_ == 0) return std::nullopt;
    // A walk looks at the record after the one that it stands on, and comes back to it.
    for (const auto& [given, bytes] : given_) {
        if (given == record) return bytes;
    }
    if (record == first_) {
        // A walk starts again from its first record.
        if (loaded_ != 0) load(0);
        cursor_ = 0;
    } else if (loaded_ == SIZE_MAX) {
        load(0);
    }
    // A stretch may hold nothing where all its records are kept otherwise.
    while (cursor_ >= entries_.size() && loaded_ + 1 < segments_.size()) load(loaded_ + 1);
    // A walk may pass over a record or two that it does not show without reading it.
    constexpr std::size_t passedOver = 2;
    for (std::size_t at = cursor_; at < entries_.size() && at <= cursor_ + passedOver; ++at) {
        if (entries_[at].record == record) return serve(at);
    }
    return std::nullopt;
}

}  // namespace selvane::standin::db
