#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/name.h"

namespace selvane::standin::db {

/// What the kernel tells of a file without reading it: which file it is, its size, and when it was last written
/// and changed.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  ///< In nanoseconds since 1970
    std::int64_t changed = 0;   ///< Of the file or of what the kernel holds of it, in nanoseconds since 1970

    bool operator==(const FileStamp&) const = default;
};

/// An open regular file. The calls throw Error with the bare reason.
class DataFile {
public:
    enum class Access { Read, Update };

    DataFile(const std::filesystem::path& path, Access access);
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;
    ~DataFile();

    std::size_t size() const;
    FileStamp stamp() const;
    int descriptor() const { return descriptor_; }
    /// The file has been deleted, or another has taken its name.
    bool isUnlinked() const;
    /// Fewer bytes where the file ends.
    std::string read(std::size_t offset, std::size_t count) const;
    /// The same into `bytes`; returns how many were read.
    std::size_t readInto(std::size_t offset, std::span<char> bytes) const;
    /// The same into each of `parts` in turn, in one reading; returns how many were read in all.
    std::size_t readIntoEach(std::size_t offset, std::span<const std::span<char>> parts) const;
    void write(std::size_t offset, std::string_view bytes) const;
    /// Waits until what was written is on the disk.
    void flush() const;

    /// Does not wait. The lock belongs to this object, so it shuts out other objects of the same process too,
    /// and closing the file elsewhere does not lose it.
    bool tryLock(std::size_t offset, std::size_t count) const;
    void unlock(std::size_t offset, std::size_t count) const noexcept;

private:
    int descriptor_;
};

struct FileBytes {
    std::filesystem::path path;
    std::string bytes;
};

/// Case-blind; `extension` starts with its dot.
bool hasExtension(const std::filesystem::path& path, Name extension);

}  // namespace selvane::standin::db
