#pragma once

#include <memory>
#include <unordered_map>

#include "host/tables/file.h"
#include "host/tables/fingerprints.h"
#include "platform/text.h"

namespace selvane::standin::db {

/// The texts of a DBF table's memo fields, each starting at a numbered block of a file of their own. A text is read
/// when it is asked for, from where it lies, so that a large file costs no more than the texts that a job reads.
/// The calls throw an Error that names the file when it is damaged, and a TableChanged when a text that was read
/// before now reads otherwise. What is kept to find such a change is a sum for each stretch of 16 KiB of the file
/// where texts have been read, and a bit for each of its blocks, as for the blocks of a table's records.
class MemoFile {
public:
    enum class Format {
        MarkedDbt,   ///< Blocks of 512 bytes, unless the header says and bears out otherwise; a text runs up to an end
                     ///< mark.
        CountedDbt,  ///< The header gives the size of a block; a text follows its length.
        Fpt,         ///< Likewise, with big-endian numbers.
    };

    /// Opens the file; only its header is read.
    MemoFile(const std::filesystem::path& path, Format format);
    /// The same over bytes in memory.
    MemoFile(FileBytes file, Format format);

    /// Block 0 stands for no text.
    Text textAt(std::size_t block) const;

private:
    void readHeader();
    std::size_t markedBlockSize() const;
    /// Fewer bytes where the file ends.
    std::string bytesAt(std::size_t offset, std::size_t count) const;
    /// The same into `bytes`, whose memory a search uses again.
    void readInto(std::string& bytes, std::size_t offset, std::size_t count) const;
    /// Whether the file reaches so far.
    bool holds(std::size_t offset, std::size_t count) const;
    /// Exactly `count` bytes.
    std::string slice(std::size_t offset, std::size_t count) const;
    std::string storedText(std::size_t block) const;
    std::string countedText(std::size_t block, std::size_t length) const;
    std::string markedText(std::size_t block) const;
    /// Fails where a step of the search for the end mark, `bytes` of the `step` asked for, meets the end of the file
    /// or 64 KiB of zero bytes; `zeros` counts those at the end of the bytes read so far.
    void checkStep(std::size_t block, std::string_view bytes, std::size_t step, std::size_t& zeros) const;
    void keep(std::size_t block, const std::string& text) const;
    void checkAgain(std::size_t block, const std::string& text) const;
    std::string textReadAgain(std::size_t block) const;
    [[noreturn]] void changed() const;
    [[noreturn]] void damaged(const std::string& reason) const;

    std::filesystem::path path_;
    std::string held_;                ///< The whole file, when it is not read from disk
    std::unique_ptr<DataFile> file_;  ///< The file, when it is
    Format format_;
    mutable std::size_t size_ = 0;  ///< As it was last seen
    std::size_t blockSize_ = 0;
    std::size_t perStretch_ = 1;  ///< Blocks of a stretch whose texts are summed together
    /// Of the texts read, by the stretches where they start; held apart, so that the file can be moved.
    std::unique_ptr<Fingerprints> fingerprints_ = std::make_unique<Fingerprints>();
    mutable std::unordered_map<std::size_t, std::string> kept_;  ///< By block
    mutable std::size_t keptBytes_ = 0;
    /// The texts of the stretch that was last read again, other than the one asked for, by block.
    mutable std::unordered_map<std::size_t, std::string> checked_;
};

}  // namespace selvane::standin::db
