#include "host/tables/lock_holder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdio>
#include <fstream>

namespace selvane::standin::db {
namespace {

bool isNumber(const std::string& name) {
    return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

/// "fe:00:1234 1099511627776 ", as the system lists a lock of the file that starts at `offset`.
std::string lockedRange(const DataFile& file, std::size_t offset) {
    struct stat status {};
    if (::fstat(file.descriptor(), &status) != 0) return {};
    char range[96];
    // At most 60 characters: two numbers of 32 bits in hexadecimal, two of 64 in decimal.
    static_cast<void>(std::snprintf(range, sizeof range, "%02x:%02x:%llu %zu ", ::major(status.st_dev),
                                    ::minor(status.st_dev), static_cast<unsigned long long>(status.st_ino), offset));
    return range;
}

bool holdsLock(const std::filesystem::path& openFile, const std::string& range) {
    std::ifstream info(openFile);
    for (std::string line; std::getline(info, line);) {
        if (line.starts_with("lock:") && line.find(range) != std::string::npos) return true;
    }
    return false;
}

/// The process whose open file holds a lock at `offset`, or one of them when several do.
std::optional<int> openFileHolder(const DataFile& file, std::size_t offset) {
    const std::string range = lockedRange(file, offset);
    if (range.empty()) return {};
    // Processes come and go meanwhile, and those of other users cannot be looked into: both are passed over.
    using Folder = std::filesystem::directory_iterator;
    std::error_code failure;
    for (Folder process("/proc", failure); !failure && process != Folder(); process.increment(failure)) {
        const std::string pid = process->path().filename();
        if (!isNumber(pid)) continue;
        std::error_code unreadable;
        for (Folder open(process->path() / "fdinfo", unreadable); !unreadable && open != Folder();
             open.increment(unreadable)) {
            if (holdsLock(open->path(), range)) return std::stoi(pid);
        }
    }
    return {};
}

}  // namespace

std::string LockHolder::described() const {
    const std::string who = anotherProgram ? "another program" : "another run of selvane";
    return process ? who + " (process " + std::to_string(*process) + ")" : who;
}

LockHolder lockHolder(const DataFile& file, std::size_t offset, std::size_t count) {
    struct flock range {
        .l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = static_cast<off_t>(offset),
        .l_len = static_cast<off_t>(count)
    };
    if (::fcntl(file.descriptor(), F_OFD_GETLK, &range) != 0 || range.l_type == F_UNLCK) return {};
    // A lock of an open file has no process of its own.
    if (range.l_pid > 0) return {.anotherProgram = true, .process = range.l_pid};
    return {.process = openFileHolder(file, static_cast<std::size_t>(range.l_start))};
}

}  // namespace selvane::standin::db
