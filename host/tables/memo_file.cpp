#include "host/tables/memo_file.h"

#include "platform/error.h"

namespace selvane::standin::db {
namespace {

constexpr std::size_t standardBlockSize = 512;
constexpr std::size_t textHeaderSize = 8;
constexpr std::string_view countedTextMark{"\xFF\xFF\x08\x00", 4};
constexpr char endMark = '\x1A';
constexpr std::size_t lastFptBlockType = 2;

}  // namespace

MemoFile::MemoFile(FileBytes file, Format format)
    : file_(std::move(file)), format_(format), blockSize_(blockSizeInHeader()) {
    if (blockSize_ == 0) damaged("its blocks have no size");
}

std::size_t MemoFile::blockSizeInHeader() const {
    if (format_ == Format::Fpt) return bigEndian(slice(6, 2));
    const std::size_t size = format_ == Format::CountedDbt ? littleEndian(slice(20, 2)) : 0;
    return size != 0 ? size : standardBlockSize;
}

Text MemoFile::textAt(std::size_t block) const {
    if (block == 0) return {};
    if (block > file_.bytes.size() / blockSize_) damaged("it has no block " + std::to_string(block));
    return Text::fromBytes(std::string(storedText(block * blockSize_)));
}

std::string_view MemoFile::storedText(std::size_t start) const {
    if (format_ == Format::Fpt) {
        if (start < standardBlockSize || bigEndian(slice(start, 4)) > lastFptBlockType) damaged("no text starts there");
        return slice(start + textHeaderSize, bigEndian(slice(start + 4, 4)));
    }
    const std::string_view rest = std::string_view(file_.bytes).substr(start);
    if (rest.starts_with(countedTextMark)) {
        const std::size_t length = littleEndian(slice(start + 4, 4));
        if (length < textHeaderSize) damaged("a text has an impossible length");
        return slice(start + textHeaderSize, length - textHeaderSize);
    }
    const std::size_t end = rest.find(endMark);
    if (end == std::string_view::npos) damaged("a text has no end");
    return rest.substr(0, end);
}

std::string_view MemoFile::slice(std::size_t offset, std::size_t count) const {
    const std::string_view bytes = file_.bytes;
    if (offset > bytes.size() || count > bytes.size() - offset) damaged("it is cut short");
    return bytes.substr(offset, count);
}

void MemoFile::damaged(const std::string& reason) const {
    throw Error("the memo file " + file_.path.string() + " is damaged: " + reason);
}

}  // namespace selvane::standin::db
