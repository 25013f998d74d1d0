#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/error.h"

namespace selvane::standin {

/// A file that cannot be read. The message is the bare reason: "cannot open the file: No such file or directory",
/// "not a regular file" or "cannot read the file: Input/output error".
class UnreadableFile : public Error {
public:
    UnreadableFile(const std::string& reason, std::error_code cause);

    /// The system's reason; none for a file that is not a regular one.
    std::error_code cause() const { return cause_; }

private:
    std::error_code cause_;
};

/// Reads `bytes.size()` bytes from `offset` of the open file `descriptor` into `bytes`, fewer where the file ends;
/// returns how many were read. Throws UnreadableFile.
std::size_t readAt(int descriptor, std::size_t offset, std::span<char> bytes);

/// The bytes of a regular file, read at once: as many as it held when it was opened, in one read where the system
/// gives them so, and fewer where it has been cut short since. A FIFO or a device is opened without waiting and
/// refused before anything is read, since reading one could wait for ever or never end.
class WholeFile {
public:
    /// Throws UnreadableFile.
    explicit WholeFile(const std::filesystem::path& path);

    std::string_view bytes() const { return {data_.get(), size_}; }

private:
    /// Not a string, which would first be filled with zeros only to be overwritten: a font file is read whole.
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
};

}  // namespace selvane::standin
