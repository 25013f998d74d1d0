#include "host/tables/memo_file.h"

#include <algorithm>

#include "host/bytes/byte_order.h"
#include "host/tables/storage.h"
#include "platform/error.h"

namespace selvane::standin::db {
namespace {

constexpr std::size_t standardBlockSize = 512;
/// Every program writes a header of this size before the first block of texts, whatever its blocks' size.
constexpr std::size_t headerSize = 512;
constexpr std::size_t textHeaderSize = 8;
constexpr std::string_view countedTextMark{"\xFF\xFF\x08\x00", 4};
constexpr char endMark = '\x1A';
constexpr std::size_t lastFptBlockType = 2;
/// Texts that are asked for again are kept up to this much, and read again beyond it.
constexpr std::size_t mostKeptBytes = 4 << 20;
/// What keeping a text costs besides its bytes: many short texts take more than their bytes.
constexpr std::size_t keepingCost = 64;
/// The texts that start within a stretch of this size are summed together.
constexpr std::size_t stretchBytes = 16 << 10;
/// A text that runs up to an end mark is looked for in steps that grow up to this size.
constexpr std::size_t largestStep = 64 << 10;

}  // namespace

MemoFile::MemoFile(const std::filesystem::path& path, Format format) : path_(path), format_(format) {
    try {
        file_ = std::make_unique<DataFile>(path, DataFile::Access::Read);
    } catch (const Error& error) {
        throw Error(path.string() + ": " + error.what());
    }
    readHeader();
}

MemoFile::MemoFile(FileBytes file, Format format)
    : path_(std::move(file.path)), held_(std::move(file.bytes)), format_(format) {
    readHeader();
}

void MemoFile::readHeader() {
    try {
        size_ = file_ ? file_->size() : held_.size();
    } catch (const Error& error) {
        throw Error(path_.string() + ": " + error.what());
    }
    if (format_ == Format::Fpt) {
        blockSize_ = bigEndian<std::uint16_t>(slice(6, 2), 0);
    } else if (format_ == Format::CountedDbt) {
        const std::size_t size = littleEndian<std::uint16_t>(slice(20, 2), 0);
        blockSize_ = size != 0 ? size : standardBlockSize;
    } else {
        blockSize_ = markedBlockSize();
    }
    if (blockSize_ == 0) damaged("its blocks have no size");
    perStretch_ = std::max<std::size_t>(1, stretchBytes / blockSize_);
}

/// Most writers of such files leave bytes 20-21 zero, and blocks are then 512 bytes; some put the size of a block
/// there, as the files of a dBase IV table have it, and others leave what happens to be in memory. A larger size that a
/// block can have is taken where the file's length bears it out, up to the next free block that bytes 0-3 give; where
/// that length bears out blocks of 512 bytes instead, the bytes meant nothing; where it bears out neither, the file
/// cannot tell where its texts start, and is refused rather than give one record another's text. Blocks said to be of
/// 512 bytes are, whatever the next free block is.
std::size_t MemoFile::markedBlockSize() const {
    const std::size_t declared = littleEndian<std::uint16_t>(slice(20, 2), 0);
    if (declared <= standardBlockSize || declared % standardBlockSize != 0) return standardBlockSize;
    const std::size_t next = littleEndian<std::uint32_t>(slice(0, 4), 0);
    const auto endsInLastBlock = [&](std::size_t size) {
        return next > 0 && size_ <= next * size && size_ > (next - 1) * size;
    };
    if (endsInLastBlock(declared)) return declared;
    if (endsInLastBlock(standardBlockSize)) return standardBlockSize;
    damaged("it gives its blocks " + std::to_string(declared) + " bytes, but its length (" + std::to_string(size_) +
            " bytes) fits blocks neither of that size nor of " + std::to_string(standardBlockSize) +
            " up to its next free block, " + std::to_string(next));
}

Text MemoFile::textAt(std::size_t block) const {
    if (block == 0) return {};
    // Another program may have added the text since the file was opened.
    if (block * blockSize_ >= size_ && file_) size_ = file_->size();
    if (block * blockSize_ >= size_) damaged("it has no block " + std::to_string(block));
    if (block * blockSize_ < headerSize) damaged("its block " + std::to_string(block) + " lies within its header");
    if (const auto kept = kept_.find(block); kept != kept_.end()) return Text::fromBytes(kept->second);
    if (const auto checked = checked_.find(block); checked != checked_.end()) return Text::fromBytes(checked->second);

    std::string text = storedText(block);
    if (fingerprints_->isUsed(block / perStretch_, block % perStretch_)) {
        checkAgain(block, text);
    } else {
        fingerprints_->use(block / perStretch_, perStretch_, block % perStretch_, text);
        keep(block, text);
    }
    return Text::fromBytes(std::move(text));
}

void MemoFile::keep(std::size_t block, const std::string& text) const {
    if (keptBytes_ + text.size() + keepingCost > mostKeptBytes) return;
    keptBytes_ += text.size() + keepingCost;
    kept_.emplace(block, text);
}

/// A text that was read before and not kept is read again with the others of its stretch that the job has read, and
/// their sum must be as it was. Those are kept until another stretch is read again, up to the bytes of a step of the
/// search for an end mark, so that reading the texts of a stretch again in turn reads each of them about once.
void MemoFile::checkAgain(std::size_t block, const std::string& text) const {
    const std::size_t first = block / perStretch_ * perStretch_;
    checked_.clear();
    std::size_t checkedBytes = 0;
    std::string other;
    const auto textOf = [&](std::size_t place) -> std::string_view {
        if (first + place == block) return text;
        other = textReadAgain(first + place);
        if (checkedBytes + other.size() + keepingCost <= largestStep) {
            checkedBytes += other.size() + keepingCost;
            checked_.emplace(first + place, other);
        }
        return other;
    };
    try {
        fingerprints_->note(block / perStretch_, perStretch_, textOf, false);
    } catch (const TableChanged&) {
        checked_.clear();
        changed();
    }
}

/// A text that was read whole before and cannot be read now has changed.
std::string MemoFile::textReadAgain(std::size_t block) const {
    try {
        return storedText(block);
    } catch (const Error&) {
        changed();
    }
}

std::string MemoFile::storedText(std::size_t block) const {
    const std::size_t start = block * blockSize_;
    if (format_ == Format::Fpt) {
        const std::string head = slice(start, textHeaderSize);
        if (bigEndian<std::uint32_t>(head, 0) > lastFptBlockType) damaged("no text starts there");
        return countedText(block, bigEndian<std::uint32_t>(head, 4));
    }
    const std::string head = bytesAt(start, textHeaderSize);
    if (head.starts_with(countedTextMark)) {
        if (head.size() < textHeaderSize) damaged("it is cut short");
        const std::size_t length = littleEndian<std::uint32_t>(head, 4);
        if (length < textHeaderSize) damaged("a text has an impossible length");
        return countedText(block, length - textHeaderSize);
    }
    return markedText(block);
}

/// The length is checked against the file before anything is set aside for the text, so that a damaged one costs
/// nothing.
std::string MemoFile::countedText(std::size_t block, std::size_t length) const {
    const std::size_t start = block * blockSize_ + textHeaderSize;
    if (!holds(start, length)) {
        damaged("its text at block " + std::to_string(block) + " (" + std::to_string(length) +
                " bytes) runs past the end of the file, which is cut short or damaged");
    }
    return slice(start, length);
}

/// The end mark is looked for in steps, the first of them no longer than most texts, so that a short text costs one
/// small read. Bytes beyond the first step are not kept until the mark is found, so that a text that has lost its mark
/// costs one step and not the rest of the file; a longer text is then read whole, and must end where the mark was.
/// No text holds a run of 64 KiB of zero bytes, which is where a pointer into a hole of a sparse file leads: the search
/// stops there rather than read the hole through.
std::string MemoFile::markedText(std::size_t block) const {
    const std::size_t start = block * blockSize_;
    std::size_t length = 0;
    std::size_t zeros = 0;  ///< At the end of the bytes read
    std::string bytes;
    for (std::size_t step = standardBlockSize;; step = std::min(2 * step, largestStep)) {
        readInto(bytes, start + length, step);
        const std::size_t end = bytes.find(endMark);
        if (end != std::string::npos && length == 0) return bytes.erase(end);
        if (end != std::string::npos) {
            length += end;
            break;
        }
        checkStep(block, bytes, step, zeros);
        length += step;
    }
    std::string text = bytesAt(start, length + 1);
    if (text.size() != length + 1 || text.find(endMark) != length) changed();
    return text.erase(length);
}

void MemoFile::checkStep(std::size_t block, std::string_view bytes, std::size_t step, std::size_t& zeros) const {
    if (bytes.size() < step) {
        damaged("its text at block " + std::to_string(block) +
                " has no end mark before the end of the file, which is cut short or damaged");
    }
    const std::size_t lastOther = bytes.find_last_not_of('\0');
    zeros = lastOther == std::string::npos ? zeros + bytes.size() : bytes.size() - lastOther - 1;
    if (zeros >= largestStep) {
        damaged("its text at block " + std::to_string(block) + " has no end mark before 64 KiB of zero bytes");
    }
}

std::string MemoFile::bytesAt(std::size_t offset, std::size_t count) const {
    std::string bytes;
    readInto(bytes, offset, count);
    return bytes;
}

void MemoFile::readInto(std::string& bytes, std::size_t offset, std::size_t count) const {
    bytes.resize(count);
    if (!file_) {
        bytes.resize(offset < held_.size() ? held_.copy(bytes.data(), count, offset) : 0);
        return;
    }
    try {
        bytes.resize(file_->readInto(offset, bytes));
    } catch (const Error& error) {
        throw Error(path_.string() + ": " + error.what());
    }
}

/// Another program may have made the file longer since it was last seen.
bool MemoFile::holds(std::size_t offset, std::size_t count) const {
    const auto within = [&] { return offset <= size_ && count <= size_ - offset; };
    if (!within() && file_) size_ = file_->size();
    return within();
}

std::string MemoFile::slice(std::size_t offset, std::size_t count) const {
    if (!holds(offset, count)) damaged("it is cut short");
    std::string bytes = bytesAt(offset, count);
    if (bytes.size() != count) damaged("it is cut short");
    return bytes;
}

void MemoFile::changed() const {
    throw TableChanged("its memo file " + path_.filename().string() + " changed while it was printed; print again");
}

void MemoFile::damaged(const std::string& reason) const {
    throw Error("the memo file " + path_.string() + " is damaged: " + reason);
}

}  // namespace selvane::standin::db
