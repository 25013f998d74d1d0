#pragma once

#include "host/tables/file.h"
#include "platform/text.h"

namespace selvane::standin::db {

/// The texts of a DBF table's memo fields, each starting at a numbered block of a file of their own.
/// The calls throw an Error that names the file when it is damaged.
class MemoFile {
public:
    enum class Format {
        MarkedDbt,   ///< Blocks of 512 bytes; a text runs up to an end mark.
        CountedDbt,  ///< The header gives the size of a block; a text follows its length.
        Fpt,         ///< Likewise, with big-endian numbers.
    };

    MemoFile(FileBytes file, Format format);

    /// Block 0 stands for no text.
    Text textAt(std::size_t block) const;
    /// Reads the file again, for the texts that others have added.
    void reload() { *this = MemoFile(readFile(file_.path), format_); }

private:
    std::size_t blockSizeInHeader() const;
    std::string_view slice(std::size_t offset, std::size_t count) const;
    std::string_view storedText(std::size_t start) const;
    [[noreturn]] void damaged(const std::string& reason) const;

    FileBytes file_;
    Format format_;
    std::size_t blockSize_;
};

}  // namespace selvane::standin::db
