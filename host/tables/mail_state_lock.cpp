#include "host/tables/mail_state_lock.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/error.h"

namespace selvane::standin::db {
namespace {

/// Beyond any table that the file formats allow, and beyond every offset at which other programs lock records.
constexpr std::size_t mailStateOffset = std::size_t{1} << 40;

bool isNumber(const std::string& name) {
    return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

/// "fe:00:1234 1099511627776 ", as the system lists a lock of the file that starts at `offset`.
std::string lockedRange(const DataFile& file, std::size_t offset) {
    struct stat status {};
    if (::fstat(file.descriptor(), &status) != 0) return {};
    char range[96];
    std::snprintf(range, sizeof range, "%02x:%02x:%llu %zu ", ::major(status.st_dev), ::minor(status.st_dev),
                  static_cast<unsigned long long>(status.st_ino), offset);
    return range;
}

bool holdsLock(const std::filesystem::path& openFile, const std::string& range) {
    std::ifstream info(openFile);
    for (std::string line; std::getline(info, line);) {
        if (line.starts_with("lock:") && line.find(range) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

MailStateLock::MailStateLock(const std::filesystem::path& table) try : file_(table, DataFile::Access::Update) {
    if (file_.tryLock(mailStateOffset, 1)) return;
    std::optional<int> holder = file_.lockHolder(mailStateOffset, 1);
    if (!holder) holder = openFileLockHolder(file_, mailStateOffset);
    throw Error("another run is sending mail from this table" +
                (holder ? " (process " + std::to_string(*holder) + ")" : std::string()) + "; try again when it ends");
} catch (const Error& error) {
    throw Error(table.string() + ": " + error.what());
}

std::optional<int> openFileLockHolder(const DataFile& file, std::size_t offset) {
    const std::string range = lockedRange(file, offset);
    if (range.empty()) return {};
    // Processes come and go meanwhile, and those of other users cannot be looked into: both are passed over.
    using Folder = std::filesystem::directory_iterator;
    std::error_code failure;
    for (Folder process("/proc", failure); !failure && process != Folder(); process.increment(failure)) {
        const std::string pid = process->path().filename();
        if (!isNumber(pid)) continue;
        std::error_code unreadable;
        for (Folder file(process->path() / "fdinfo", unreadable); !unreadable && file != Folder();
             file.increment(unreadable)) {
            if (holdsLock(file->path(), range)) return std::stoi(pid);
        }
    }
    return {};
}

}  // namespace selvane::standin::db
