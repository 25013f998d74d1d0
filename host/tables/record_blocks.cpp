#include "host/tables/record_blocks.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "host/tables/dbf_header.h"
#include "host/tables/squeeze.h"
#include "platform/error.h"

namespace selvane::standin::db {

bool hasOtherLayout(std::string_view now, std::string_view opened) {
    return now.size() != opened.size() || now.substr(DbfHeader::layoutFrom) != opened.substr(DbfHeader::layoutFrom);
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

bool BlockReader::isRebuilt() const {
    return hasOtherLayout(file_->read(0, layout_.header.size()), layout_.header);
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
    if (file_->readInto(layout_.header.size() + first * layout_.recordSize, into) != into.size()) {
        throw Error("the file has been cut short since it was opened");
    }
}

void BlockReader::checkHeader() const {
    if (isRebuilt()) throw Error("the file has been rebuilt since it was read");
}

RecordBlocks::RecordBlocks(std::unique_ptr<DataFile> file, RecordLayout layout)
    : reader_(std::move(file), std::move(layout)),
      squeezes_(reader_.recordCount() > keptLimit / reader_.recordSize()) {}

HeldRecord RecordBlocks::record(int record) {
    thread_.check();
    const std::size_t index = static_cast<std::size_t>(record - 1);
    const std::size_t previous = std::exchange(previous_, index);
    if (current_ == nullptr || !holds(*current_, index)) {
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
    if (inTurn && !(keepsInTurn_ && keptBytes_ < keptLimit)) {
        return loadBlock(ring_[std::exchange(next_, (next_ + 1) % ringSize)], first);
    }
    if (keptBytes_ < keptLimit) {
        Block& block = kept_[first];
        const Block& kept = squeezes_ ? loadSqueezed(block, first) : loadBlock(block, first);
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

const RecordBlocks::Block& RecordBlocks::loadBlock(Block& block, std::size_t first) {
    ++loads_;
    block.first = std::string::npos;
    block.bytes.resize(reader_.recordsFrom(first) * reader_.recordSize());
    reader_.readBlock(first, block.bytes, true);
    block.first = first;
    block.count = reader_.recordsFrom(first);
    return block;
}

const RecordBlocks::Block& RecordBlocks::loadSqueezed(Block& block, std::size_t first) {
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
    if (index != unsqueezedIndex_) {
        ++loads_;
        const std::size_t place = index - block.first;
        const std::size_t from = place == 0 ? 0 : block.ends[place - 1];
        unsqueezed_.resize(reader_.recordSize());
        unsqueeze(std::string_view(block.bytes).substr(from, block.ends[place] - from), unsqueezed_);
        unsqueezedIndex_ = index;
    }
    return unsqueezed_;
}

}  // namespace selvane::standin::db
