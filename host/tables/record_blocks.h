#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/tables/file.h"
#include "host/tables/fingerprints.h"
#include "host/tables/held_record.h"
#include "host/tables/walk_spool.h"

namespace selvane::standin::db {

/// How a file of records is laid out: its header, and records of one size after it.
struct RecordLayout {
    std::string header;
    std::size_t recordSize = 0;
    std::size_t recordCount = 0;
};

/// What a job finds of a file that others may rebuild or cut short under it.
struct FileFound {
    std::optional<std::string_view> header;  ///< As the file holds it now, where it has been read again
    bool unlinked = false;                   ///< Another file has taken its name
    std::size_t bytes = 0;                   ///< That the file holds, or that a reading of it got
    std::size_t needed = 0;                  ///< That it must hold, or that the reading asked for
};

/// The one check that a file is still the one that the job opened, with `opened` its header then: an Error where it
/// has been rebuilt, its header of another layout than in the count and the date of its records or another file in
/// its place, and otherwise where it has been cut short.
void checkUnchanged(const FileFound& found, std::string_view opened);

/// The records of a file on disk as they are read, whole blocks or runs of a few records, each compared by its
/// fingerprint with what it held before, so that a table changed under a running job is noticed: no record is ever
/// taken from two states of the file. A file cut under a running job gives a short read, which is an error: no record
/// is ever taken from bytes that the file no longer holds. Every call is const and safe from several threads at once:
/// what it changes is the fingerprints and the stamp of the header last found as it was opened, each under its lock. A
/// reading through is open to all; the readings of records one by one, which mark the records that the job uses, are
/// those of RecordBlocks alone.
class BlockReader {
public:
    static constexpr std::size_t blockBytes = std::size_t{16} << 10;
    /// What a record read alone is read with: the others of its run, whose sum is one.
    static constexpr std::size_t runBytes = 512;

    BlockReader(std::unique_ptr<DataFile> file, RecordLayout layout);

    const DataFile& file() const { return *file_; }
    std::size_t recordSize() const { return layout_.recordSize; }
    std::size_t recordCount() const { return layout_.recordCount; }
    std::size_t perBlock() const { return perBlock_; }
    /// The index of the first record of the block that holds the one of index `index`, counted from 0.
    std::size_t blockFirst(std::size_t index) const { return index / perBlock_ * perBlock_; }
    /// The records of the block whose first record has index `first`: the last block may hold fewer.
    std::size_t recordsFrom(std::size_t first) const;

    /// Fills `into` with the records from the one of index `first`, counted from 0. Of a file read through, the header
    /// is read again where a reading ends a stretch of `headerStretch` bytes of records, and at the last record: after
    /// every few megabytes rather than after every reading, so that a reading through reads little more than the file.
    void read(std::size_t first, std::span<char> into) const;

private:
    friend class RecordBlocks;

    /// Fills `into` with the whole block whose first record has index `first`, and then reads the header `withHeader`.
    void readBlock(std::size_t first, std::span<char> into, bool withHeader) const;
    /// Fills each of `blocks` with a whole block, the first of them the one whose first record has index `first` and
    /// each the one after the last, in one reading, and then reads the header.
    void readBlocks(std::size_t first, std::span<const std::span<char>> blocks) const;
    /// The record of index `index` read alone, with the others of its run, into `into`; returns the index of the first
    /// record read. Of a block that has been read whole, the first record read alone brings the whole block, whose sum
    /// is compared, and its runs are summed; the others read the run alone.
    std::size_t readAlone(std::size_t index, std::string& into, bool withHeader) const;
    /// The record of index `index`, which `readAlone` read as `bytes`, is used by the job from now on.
    void use(std::size_t index, std::string_view bytes) const;
    /// The job's own change to the bytes of a record that it has read.
    void rewrite(std::size_t index, std::string_view before, std::string_view after) const;

    static constexpr std::size_t headerStretch = std::size_t{4} << 20;

    /// Where the whole blocks among the records from `first` to `end` begin and end: the records before and after them
    /// lie in blocks of which a reading takes only some.
    struct WholeBlocks {
        std::size_t from;
        std::size_t to;
    };

    /// Whether a reading through that ends at `end` ends a stretch, after which the header is read again.
    bool endsStretch(std::size_t first, std::size_t end) const;
    void read(std::size_t first, std::span<char> into, bool withHeader) const;
    /// The index of the first record of the run that holds the one of index `index`.
    std::size_t runFirst(std::size_t index) const;
    /// Reads the run of the record of index `index` into `into`: false, and nothing compared, when the block is summed
    /// whole, and must be read whole to be compared.
    bool readRun(std::size_t index, std::string& into) const;
    /// Reads the block whose first record has index `first` whole, to be read in runs from now on; returns `first`.
    std::size_t readRefined(std::size_t first, std::string& into) const;
    /// The parts of a block that `bytes` hold from its place `from` on, by their places in the block.
    auto partsOf(std::string_view bytes, std::size_t from) const {
        return [bytes, from, size = layout_.recordSize](std::size_t place) {
            return bytes.substr((place - from) * size, size);
        };
    }
    WholeBlocks wholeBlocksOf(std::size_t first, std::size_t end) const;
    void readBlocks(std::size_t first, std::span<char> into) const;
    /// Compares the whole blocks that `blocks` hold, from the one whose first record has index `first`, with what
    /// they held before, and keeps their sums.
    void noteBlocks(std::size_t first, std::span<const char> blocks) const;
    void readPart(std::size_t first, std::size_t end, std::span<char> into) const;
    /// Exactly `into.size()` bytes of records from the one of index `first`, or an Error when the file is cut.
    void readExactly(std::size_t first, std::span<char> into) const;
    /// Reads the header again where the kernel's stamp of the file is not the one that it had when the header was
    /// last read and found as it was opened.
    void checkHeader() const;

    std::unique_ptr<DataFile> file_;
    RecordLayout layout_;
    std::size_t perBlock_;
    std::size_t perRun_;
    mutable Fingerprints fingerprints_;
    mutable std::mutex checkedGuard_;
    /// The stamp of the file when its header was last read and found as it was opened, of a file written long enough
    /// before that any later writing changes the stamp.
    mutable std::optional<FileStamp> checked_;
};

/// The thread that made a reader which only it may use: a call from another is an InternalFault. A thread is told by a
/// byte of its own, whose address costs less to take than the thread's number. A call checks once, where it enters:
/// what it calls on the same path takes the `Checked` that the check gave in place of checking again.
class OwnThread {
public:
    /// That the calling thread is the one that made the reader, and so each reader that it made.
    class Checked {
        friend class OwnThread;
        Checked() = default;
    };

    Checked check() const {
        checkInternally(&mark == owner_, "records were walked from a thread other than their reader's");
        return {};
    }

private:
    static inline thread_local const char mark = 0;
    const char* owner_ = &mark;
};

// How a record of a file on disk reaches the job, and what is kept to find another program's change to it.
//
// In RecordBlocks, the block of 16 KiB that holds a record is in one of these states:
//   unread     nothing of it is held;
//   in turn    read whole by a walk in turn into a place of the ring, with up to three that follow it where the walk
//              goes on from where the last reading in turn ended, and held until the ring comes round to that place
//              again, when it is unread once more;
//   kept       read whole by a walk that met it out of turn, or in turn while keepBlocksReadInTurn, while the blocks
//              kept take less than keptLimit: squeezed (as read where squeezing makes it no smaller), and held to the
//              end of the job; a kept block stays kept;
//   alone      a record met out of turn once the kept blocks are full is read with the others of its run of 512 bytes
//              into a place of its own, which the next such record is read into; the first such record of a block
//              summed whole brings the whole block into that place (see `refine` below);
//   spooled    of the walks that walkToCome told of, the records of a block that is not kept are gathered as the block
//              is read in turn and set aside in the walks' order, and given from there while a walk keeps to it.
// So a record met out of turn is read from a kept block, squeezed, or alone with its run: two ways, the spool aside.
// Whatever a record is given from, its bytes are good until `loads_` goes up, which any reading into a place that
// they may lie in does, and so does asking for a record of another squeezed block than the last.
//
// In Fingerprints, each block of the file is in one of these states:
//   unseen        never read;
//   summed whole  read whole (in turn, kept, or by a reading through): one sum of all its records, compared whenever
//                 it is read whole again;
//   in runs       its records read alone: a bit for each record that the job has used (`use`), and the sum of those
//                 for each run, compared when the run is read again; records that the job has not used are not
//                 summed, so another program's change to one of them does not stop the job.
// An unseen block read alone is in runs, none of it used until `use`. A block summed whole of which a record is then
// read alone is read whole once more (`refine`), compared, and in runs from then on, every record of it used. A block
// in runs that is read whole again (`note`) is compared run by run and summed whole from then on. The job's own writes
// (`rewrite`) change the sums and no state.

/// The records of a file on disk as a job walks them, by the thread that made them alone. A walk through the file in
/// turn reads into a few blocks that are used again, so that the memory stays the same however much of the file it
/// reads. A walk in an order that comes upon the records out of turn keeps the blocks that it reads, up to a limit,
/// since it comes back to them, squeezed, so that the blanks that pad the fields take no room. Beyond the limit, each
/// record that it misses is read alone, with the few of its run, into one place of its own.
class RecordBlocks {
public:
    RecordBlocks(std::unique_ptr<DataFile> file, RecordLayout layout);

    /// What may be read from several threads at once.
    const BlockReader& reader() const { return reader_; }
    RecordBlocks(const RecordBlocks&) = delete;
    RecordBlocks& operator=(const RecordBlocks&) = delete;

    /// The record of number `record`, counted from 1. Only from the thread that made the blocks.
    HeldRecord record(int record) { return this->record(record, thread_.check()); }
    /// The same, of an owner made by the same thread that has checked it.
    HeldRecord record(int record, OwnThread::Checked checked);

    /// The job's own change to the bytes of a record that it has read.
    void rewrite(std::size_t index, std::string_view before, std::string_view after) const {
        reader_.rewrite(index, before, after);
    }
    /// While `keep`, the blocks read in turn are kept as those met out of turn are, up to the same limit: a walk in the
    /// order of the file reads them for the walks in an order that follow it.
    void keepBlocksReadInTurn(bool keep) { keepsInTurn_ = keep; }
    /// The walks to come meet `records`, numbered from 1, in this order, and out of turn. Where the file holds more
    /// than the blocks kept, what is not kept of them is set aside in their order as the blocks are read in turn, and
    /// the first record read out of turn reads in turn what has not been read yet: the walks then read them from there.
    void walkToCome(RecordSequence records);

private:
    static constexpr std::size_t ringSize = 8;  // a few places of a table read in turn keep theirs
    /// Enough for the whole file of most tables that a printout walks in an order.
    static constexpr std::size_t keptLimit = std::size_t{12} << 20;

    struct Block {
        std::size_t first = std::string::npos;  ///< The index of its first record, counted from 0
        std::size_t count = 0;                  ///< Of its records
        std::string bytes;                      ///< As they were read, or squeezed one after the other
        std::vector<std::uint16_t> ends;        ///< Of each squeezed record in `bytes`; none where they are as read

        bool isSqueezed() const { return !ends.empty(); }
    };

    bool holds(const Block& block, std::size_t index) const {
        return block.first != std::string::npos && index >= block.first && index - block.first < block.count;
    }
    /// A walk through the file in turn, either way, that may skip a few records that it does not show.
    bool isInTurn(std::size_t previous, std::size_t index) const;
    const Block* find(std::size_t index) const;
    /// Read in turn, the records that follow are in the block; out of turn, most are not, but the walk comes back.
    const Block& load(std::size_t index, bool inTurn);
    /// Reads in turn the block whose first record has index `first` into a place of the ring, with those that follow
    /// it where the walk goes on from the last such reading, and the header after them.
    const Block& loadInTurn(std::size_t first);
    /// Where the reading in turn from the block whose first record has index `first` ends.
    std::size_t endOfReadingInTurn(std::size_t first) const;
    /// The next place of the ring, emptied and made room in for `count` records.
    Block& placeInRing(std::size_t count);
    /// Of a block read in turn into `block`, whose first record has index `first`.
    void placeRead(Block& block, std::size_t first);
    /// Reads the block whose first record has index `first`, and the header after it, into `block`, squeezed where
    /// that makes it smaller.
    const Block& loadSqueezed(Block& block, std::size_t first);
    /// What a kept block takes of the memory.
    static std::size_t memoryOf(const Block& block);
    const Block& loadAlone(std::size_t index);
    /// Reads in turn the blocks whose records the walk to come has not gathered yet, and are not kept.
    void completeSpool();
    /// Reads the blocks from the record at `first` up to one that the walk has gathered, a few at most, and gathers
    /// them; gives the record after them.
    std::size_t gatherFrom(std::size_t first);
    /// The record after the blocks that one reading of `gatherFrom` takes.
    std::size_t endOfGathering(std::size_t first) const;
    /// What the spool gives of a record that no block at hand holds; out of line, so that a walk without a spool
    /// pays nothing for it.
    [[gnu::noinline]] std::optional<HeldRecord> fromSpool(int record, std::size_t previous);
    HeldRecord spooled(int record, std::string_view bytes);
    /// Of a spool that failed: the walks read the file as they would without one.
    void dropSpool() noexcept;
    /// Gathers what the walk set aside needs of the block read in turn whose first record has index `first`.
    void gather(std::size_t first, std::string_view bytes);
    /// The record of index `index` that a squeezed block holds, as it was read: good, as the others of its block,
    /// until a record of another squeezed block is asked for.
    std::string_view unsqueezed(const Block& block, std::size_t index);

    BlockReader reader_;
    OwnThread thread_;
    std::array<Block, ringSize> ring_;
    std::size_t next_ = 0;                     ///< The place in the ring to be read into next
    std::size_t turnEnd_ = std::string::npos;  ///< The index after the last record of the last reading in turn
    std::unordered_map<std::size_t, Block> kept_;
    std::size_t keptBytes_ = 0;
    bool exceedsKept_ = false;  ///< The file holds more than the limit of those kept, as read
    bool keepsInTurn_ = false;
    std::string read_;        ///< A block as it is read, before it is squeezed
    std::string unsqueezed_;  ///< The records asked for of the last squeezed block that was asked for, in their places
    std::vector<bool> unsqueezedPlaces_;  ///< Those of its places that `unsqueezed_` holds
    std::size_t unsqueezedFirst_ = std::string::npos;
    Block alone_;                ///< The last record read out of turn beyond the limit of those kept, with its run
    std::size_t readAlone_ = 0;  ///< How many times it has been read into
    const Block* current_ = nullptr;
    std::unique_ptr<WalkSpool> spool_;
    int spooled_ = 0;  ///< The record that the spool gave last, while `current_` is null
    std::string_view spooledBytes_;
    std::size_t previous_ = std::string::npos;  ///< The index of the record asked for before
    LoadCount loads_;                           ///< Goes up whenever bytes that `record` gave may have been overwritten
};

}  // namespace selvane::standin::db
