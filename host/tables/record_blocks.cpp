#include "host/tables/record_blocks.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

#include "host/tables/dbf_header.h"
#include "host/tables/squeeze.h"
#include "platform/error.h"

namespace selvane::standin::db {

namespace {

bool hasOtherLayout(std::string_view now, std::string_view opened) {
    return now.size() != opened.size() || now.substr(DbfHeader::layoutFrom) != opened.substr(DbfHeader::layoutFrom);
}

}  // namespace

void checkUnchanged(const FileFound& found, std::string_view opened) {
    if (found.unlinked || (found.header && hasOtherLayout(*found.header, opened))) {
        throw Error("the file has been rebuilt since it was read");
    }
    if (found.bytes < found.needed) throw Error("the file has been cut short since it was opened");
}

BlockReader::BlockReader(std::unique_ptr<DataFile> file, RecordLayout layout)
    : file_(std::move(file)),
      layout_(std::move(layout)),
      perBlock_(std::max<std::size_t>(1, blockBytes / layout_.recordSize)),
      perRun_(std::max<std::size_t>(1, runBytes / layout_.recordSize)),
      fingerprints_(perRun_) {}

std::size_t BlockReader::recordsFrom(std::size_t first) const {
    return std::min(perBlock_, layout_.recordCount - first);
}

void BlockReader::read(std::size_t first, std::span<char> into) const {
    read(first, into, endsStretch(first, first + into.size() / layout_.recordSize));
}

bool BlockReader::endsStretch(std::size_t first, std::size_t end) const {
    const std::size_t perStretch = std::max<std::size_t>(1, headerStretch / layout_.recordSize);
    return end == layout_.recordCount || first / perStretch != end / perStretch;
}

void BlockReader::readBlock(std::size_t first, std::span<char> into, bool withHeader) const {
    read(first, into, withHeader);
}

void BlockReader::readBlocks(std::size_t first, std::span<const std::span<char>> blocks) const {
    std::size_t needed = 0;
    for (const std::span<char> block : blocks) needed += block.size();
    const std::size_t read = file_->readIntoEach(layout_.header.size() + first * layout_.recordSize, blocks);
    checkUnchanged({.bytes = read, .needed = needed}, layout_.header);
    for (const std::span<char> block : blocks) {
        noteBlocks(first, block);
        first += block.size() / layout_.recordSize;
    }
    checkHeader();
}

std::size_t BlockReader::readAlone(std::size_t index, std::string& into, bool withHeader) const {
    const std::size_t first = readRun(index, into) ? runFirst(index) : readRefined(blockFirst(index), into);
    if (withHeader) checkHeader();
    return first;
}

std::size_t BlockReader::runFirst(std::size_t index) const {
    const std::size_t first = blockFirst(index);
    return first + (index - first) / perRun_ * perRun_;
}

bool BlockReader::readRun(std::size_t index, std::string& into) const {
    const std::size_t block = index / perBlock_;
    if (fingerprints_.isSummedWhole(block)) return false;
    const std::size_t first = blockFirst(index);
    const std::size_t from = runFirst(index) - first;
    const std::size_t count = recordsFrom(first);
    const std::size_t to = std::min(count, from + perRun_);
    into.resize((to - from) * layout_.recordSize);
    readExactly(first + from, into);
    // Another thread may have read the block whole meanwhile, and only the whole block is compared with that.
    return fingerprints_.noteRun(block, count, from, to, partsOf(into, from));
}

std::size_t BlockReader::readRefined(std::size_t first, std::string& into) const {
    const std::size_t count = recordsFrom(first);
    into.resize(count * layout_.recordSize);
    readExactly(first, into);
    fingerprints_.refine(first / perBlock_, count, partsOf(into, 0));
    return first;
}

void BlockReader::use(std::size_t index, std::string_view bytes) const {
    const std::size_t first = blockFirst(index);
    fingerprints_.use(first / perBlock_, recordsFrom(first), index - first, bytes);
}

void BlockReader::rewrite(std::size_t index, std::string_view before, std::string_view after) const {
    fingerprints_.rewrite(index / perBlock_, index % perBlock_, before, after);
}

/// Whole blocks are read straight into `into`; a block of which it takes only some records is read whole beside.
void BlockReader::read(std::size_t first, std::span<char> into, bool withHeader) const {
    const std::size_t end = first + into.size() / layout_.recordSize;
    const auto place = [&](std::size_t index) { return into.subspan((index - first) * layout_.recordSize); };
    const WholeBlocks whole = wholeBlocksOf(first, end);
    if (first < whole.from) readPart(first, whole.from, place(first));
    if (whole.from < whole.to) {
        readBlocks(whole.from, place(whole.from).first((whole.to - whole.from) * layout_.recordSize));
    }
    if (whole.to < end) readPart(whole.to, end, place(whole.to));
    // Read after the records, so that records read from a file rebuilt meanwhile are not used for long.
    if (withHeader) checkHeader();
}

BlockReader::WholeBlocks BlockReader::wholeBlocksOf(std::size_t first, std::size_t end) const {
    const std::size_t from = first % perBlock_ == 0 ? first : std::min(blockFirst(first) + perBlock_, end);
    return {.from = from, .to = end == layout_.recordCount ? end : std::max(from, blockFirst(end))};
}

/// Reads whole blocks from the one whose first record has index `first`, the last one perhaps the file's last.
void BlockReader::readBlocks(std::size_t first, std::span<char> into) const {
    readExactly(first, into);
    noteBlocks(first, into);
}

void BlockReader::noteBlocks(std::size_t first, std::span<const char> blocks) const {
    const std::size_t blockSize = perBlock_ * layout_.recordSize;
    for (std::size_t at = 0; at < blocks.size(); at += blockSize) {
        const std::string_view block(blocks.data() + at, std::min(blockSize, blocks.size() - at));
        const auto record = [&](std::size_t place) {
            return block.substr(place * layout_.recordSize, layout_.recordSize);
        };
        fingerprints_.note((first + at / layout_.recordSize) / perBlock_, block.size() / layout_.recordSize, record,
                           true);
    }
}

/// The records from `first` to `end`, which lie within one block.
void BlockReader::readPart(std::size_t first, std::size_t end, std::span<char> into) const {
    const std::size_t blockStart = blockFirst(first);
    std::string block(recordsFrom(blockStart) * layout_.recordSize, '\0');
    readBlocks(blockStart, block);
    std::memcpy(into.data(), block.data() + (first - blockStart) * layout_.recordSize,
                (end - first) * layout_.recordSize);
}

void BlockReader::readExactly(std::size_t first, std::span<char> into) const {
    const std::size_t read = file_->readInto(layout_.header.size() + first * layout_.recordSize, into);
    checkUnchanged({.bytes = read, .needed = into.size()}, layout_.header);
}

namespace {

/// Whether a file of that stamp was last written so long ago that a writing from now on gives it another time of its
/// last writing: the file system's clock runs in steps, of up to two seconds on some, and a file written twice within
/// one step keeps the stamp of the first writing.
bool isSettled(const FileStamp& stamp) {
    constexpr std::int64_t step = 2'000'000'000;
    const auto now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
    return now.count() - stamp.modified > step;
}

}  // namespace

// The stamp costs a system call, as the header's reading does, but reads nothing: a file read through in turn then
// reads little more than its records.
void BlockReader::checkHeader() const {
    const FileStamp stamp = file_->stamp();
    {
        const std::lock_guard lock(checkedGuard_);
        if (checked_ == stamp) return;
    }
    checkUnchanged({.header = file_->read(0, layout_.header.size())}, layout_.header);
    if (!isSettled(stamp)) return;
    const std::lock_guard lock(checkedGuard_);
    checked_ = stamp;
}

RecordBlocks::RecordBlocks(std::unique_ptr<DataFile> file, RecordLayout layout)
    : reader_(std::move(file), std::move(layout)),
      exceedsKept_(reader_.recordCount() > keptLimit / reader_.recordSize()) {}

HeldRecord RecordBlocks::record(int record, OwnThread::Checked /*checked*/) {
    const std::size_t index = static_cast<std::size_t>(record - 1);
    const std::size_t previous = std::exchange(previous_, index);
    if (current_ == nullptr || !holds(*current_, index)) {
        // A record of a block at hand is given from there, where the walk that the spool keeps passes it over.
        if (spool_) {
            if (const auto given = fromSpool(record, previous)) return *given;
        }
        current_ = find(index);
        if (current_ == nullptr) current_ = &load(index, isInTurn(previous, index));
    }
    if (current_->isSqueezed()) return {unsqueezed(*current_, index), loads_};
    const std::size_t size = reader_.recordSize();
    const std::string_view bytes = std::string_view(current_->bytes).substr((index - current_->first) * size, size);
    // Of a record read alone, the job uses what it has been given from now on, and the sum of its run shows it.
    if (current_ == &alone_) reader_.use(index, bytes);
    return {bytes, loads_};
}

std::optional<HeldRecord> RecordBlocks::fromSpool(int record, std::size_t previous) {
    if (current_ == nullptr && record == spooled_) return HeldRecord(spooledBytes_, loads_);
    try {
        std::optional<std::string_view> bytes = spool_->next(record);
        // Not while a walk in the order of the file reads the blocks in turn, and gathers them as it goes.
        const std::size_t index = static_cast<std::size_t>(record - 1);
        if (!bytes && !spool_->isComplete() && !keepsInTurn_ && !isInTurn(previous, index) && find(index) == nullptr) {
            completeSpool();
            if (!spool_) return std::nullopt;
            bytes = spool_->next(record);
        }
        if (!bytes) return std::nullopt;
        return spooled(record, *bytes);
    } catch (const SpoolFailed&) {
        dropSpool();
        return std::nullopt;
    }
}

void RecordBlocks::gather(std::size_t first, std::string_view bytes) {
    try {
        spool_->gather(first / reader_.perBlock(), first, bytes);
    } catch (const SpoolFailed&) {
        dropSpool();
    }
}

void RecordBlocks::dropSpool() noexcept {
    spool_.reset();
    spooled_ = 0;
    ++loads_;
}

HeldRecord RecordBlocks::spooled(int record, std::string_view bytes) {
    ++loads_;
    current_ = nullptr;
    spooled_ = record;
    spooledBytes_ = bytes;
    return {bytes, loads_};
}

void RecordBlocks::walkToCome(RecordSequence records) {
    thread_.check();
    // A walk of fewer records than the blocks kept hold is read from those.
    if (!exceedsKept_ || records.size() * reader_.recordSize() <= keptLimit || (spool_ && spool_->isFor(records)))
        return;
    try {
        spool_ = std::make_unique<WalkSpool>(records, reader_.recordCount(), reader_.recordSize());
    } catch (const SpoolFailed&) {
        dropSpool();
        return;
    }
    spooled_ = 0;
    for (const auto& [first, block] : kept_) spool_->passOver(first / reader_.perBlock());
}

void RecordBlocks::completeSpool() {
    // Those kept are passed over as gathered.
    const std::size_t perBlock = reader_.perBlock();
    for (std::size_t first = 0; first < reader_.recordCount();) {
        first = spool_->hasGathered(first / perBlock) ? first + perBlock : gatherFrom(first);
    }
    read_ = {};
    spool_->complete();
}

std::size_t RecordBlocks::gatherFrom(std::size_t first) {
    const std::size_t size = reader_.recordSize();
    const std::size_t perBlock = reader_.perBlock();
    const std::size_t end = endOfGathering(first);
    read_.resize((end - first) * size);
    reader_.read(first, read_);
    for (std::size_t from = first; from < end; from += perBlock) {
        spool_->gather(from / perBlock, from,
                       std::string_view(read_).substr((from - first) * size, reader_.recordsFrom(from) * size));
    }
    return end;
}

std::size_t RecordBlocks::endOfGathering(std::size_t first) const {
    // A few blocks a reading.
    constexpr std::size_t perReading = 64;
    const std::size_t perBlock = reader_.perBlock();
    std::size_t end = first;
    while (end < reader_.recordCount() && end - first < perReading * perBlock && !spool_->hasGathered(end / perBlock)) {
        end += reader_.recordsFrom(end);
    }
    return end;
}

bool RecordBlocks::isInTurn(std::size_t previous, std::size_t index) const {
    const std::size_t apart = index > previous ? index - previous : previous - index;
    return previous != std::string::npos && apart <= std::max<std::size_t>(1, reader_.perBlock() / 2);
}

const RecordBlocks::Block* RecordBlocks::find(std::size_t index) const {
    const std::size_t first = reader_.blockFirst(index);
    for (const Block& block : ring_) {
        if (block.first == first) return &block;
    }
    if (holds(alone_, index)) return &alone_;
    const auto kept = kept_.find(first);
    return kept != kept_.end() && kept->second.first == first ? &kept->second : nullptr;
}

const RecordBlocks::Block& RecordBlocks::load(std::size_t index, bool inTurn) {
    const std::size_t first = reader_.blockFirst(index);
    if (inTurn && !(keepsInTurn_ && keptBytes_ < keptLimit)) return loadInTurn(first);
    if (keptBytes_ < keptLimit) {
        if (spool_) spool_->passOver(first / reader_.perBlock());
        Block& block = kept_[first];
        const Block& kept = loadSqueezed(block, first);
        keptBytes_ += memoryOf(kept);
        return kept;
    }
    return loadAlone(index);
}

std::size_t RecordBlocks::memoryOf(const Block& block) {
    // Besides its bytes, the map's node and its link to it, and what the allocator keeps beside each allocation.
    constexpr std::size_t held = sizeof(decltype(kept_)::value_type) + 4 * sizeof(void*);
    return held + block.bytes.capacity() + block.ends.capacity() * sizeof(std::uint16_t);
}

std::size_t RecordBlocks::endOfReadingInTurn(std::size_t first) const {
    // A walk that goes on from where the last reading in turn ended reads the blocks that follow with it, as many as
    // half the ring holds, in one reading; walks that take turns at the file read a block each, as they go.
    std::size_t end = first + reader_.recordsFrom(first);
    const std::size_t most = ringSize / 2 * reader_.perBlock();
    while (first == turnEnd_ && end < reader_.recordCount() && end - first < most && find(end) == nullptr) {
        end += reader_.recordsFrom(end);
    }
    return end;
}

const RecordBlocks::Block& RecordBlocks::loadInTurn(std::size_t first) {
    const std::size_t end = endOfReadingInTurn(first);
    turnEnd_ = end;
    ++loads_;
    std::array<Block*, ringSize / 2> places{};
    std::array<std::span<char>, ringSize / 2> into;
    std::size_t count = 0;
    for (std::size_t from = first; from < end; from += reader_.perBlock(), ++count) {
        places[count] = &placeInRing(reader_.recordsFrom(from));
        into[count] = places[count]->bytes;
    }
    reader_.readBlocks(first, std::span(into).first(count));
    for (std::size_t i = 0; i < count; ++i) placeRead(*places[i], first + i * reader_.perBlock());
    return *places[0];
}

RecordBlocks::Block& RecordBlocks::placeInRing(std::size_t count) {
    Block& block = ring_[std::exchange(next_, (next_ + 1) % ringSize)];
    block.first = std::string::npos;
    block.bytes.resize(count * reader_.recordSize());
    return block;
}

void RecordBlocks::placeRead(Block& block, std::size_t first) {
    block.first = first;
    block.count = reader_.recordsFrom(first);
    if (spool_) gather(first, block.bytes);
}

const RecordBlocks::Block& RecordBlocks::loadSqueezed(Block& block, std::size_t first) {
    unsqueezedFirst_ = std::string::npos;
    const std::size_t size = reader_.recordSize();
    const std::size_t count = reader_.recordsFrom(first);
    read_.resize(count * size);
    reader_.readBlock(first, read_, true);
    ++loads_;
    std::string squeezed;
    std::vector<std::uint16_t> ends(count);
    // What the ends take too: a block that squeezing does not make smaller is kept as it was read, which also keeps
    // each end in range.
    const std::size_t room = read_.size() - std::min(read_.size(), count * sizeof(std::uint16_t));
    for (std::size_t place = 0; place < count && squeezed.size() < room; ++place) {
        squeeze(std::string_view(read_).substr(place * size, size), squeezed);
        ends[place] = static_cast<std::uint16_t>(squeezed.size());
    }
    if (squeezed.size() >= room) {
        block = {.first = first, .count = count, .bytes = std::exchange(read_, {}), .ends = {}};
    } else {
        squeezed.shrink_to_fit();
        block = {.first = first, .count = count, .bytes = std::move(squeezed), .ends = std::move(ends)};
    }
    return block;
}

const RecordBlocks::Block& RecordBlocks::loadAlone(std::size_t index) {
    ++loads_;
    alone_.first = std::string::npos;
    // The header is read again after as many such readings as a block holds records: after each, it would double the
    // system calls of a walk that misses nearly every record.
    alone_.first = reader_.readAlone(index, alone_.bytes, ++readAlone_ % reader_.perBlock() == 0);
    alone_.count = alone_.bytes.size() / reader_.recordSize();
    return alone_;
}

std::string_view RecordBlocks::unsqueezed(const Block& block, std::size_t index) {
    const std::size_t size = reader_.recordSize();
    if (block.first != unsqueezedFirst_) {
        ++loads_;
        unsqueezed_.resize(reader_.perBlock() * size);
        unsqueezedPlaces_.assign(block.count, false);
        unsqueezedFirst_ = block.first;
    }
    const std::size_t place = index - block.first;
    const auto record = std::span(unsqueezed_).subspan(place * size, size);
    if (!unsqueezedPlaces_[place]) {
        const std::size_t from = place == 0 ? 0 : block.ends[place - 1];
        unsqueeze(std::string_view(block.bytes).substr(from, block.ends[place] - from), record);
        unsqueezedPlaces_[place] = true;
    }
    return {record.data(), size};
}

}  // namespace selvane::standin::db
