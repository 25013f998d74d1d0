#include "host/output/pending_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#include "platform/error.h"

namespace selvane::standin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view prefix = ".selvane-";
constexpr std::string_view suffix = ".part";

[[noreturn]] void cannotWrite(const fs::path& place, int reason) {
    throw Error("cannot write to " + place.string() + ": " + std::generic_category().message(reason));
}

std::string hostName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return "";
    return name;
}

/// ".selvane-HOST-PID-NUMBER.part": the machine and the process that write it, so that another run can tell whether
/// its writer is still alive.
std::string hiddenName() {
    return std::string(prefix) + hostName() + '-' + std::to_string(getpid()) + '-' +
           std::to_string(std::random_device()()) + std::string(suffix);
}

/// The number after the last dash of `name`, which is cut off with it.
std::optional<std::uint64_t> cutNumber(std::string_view& name) {
    const std::size_t dash = name.rfind('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view digits = name.substr(dash + 1);
    if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    name.remove_suffix(name.size() - dash);
    return std::stoull(std::string(digits));
}

/// The process that writes a hidden file of the machine `host`, or 0 for any other file. The name is read from its
/// end, where the numbers are, since a host name may hold dashes and digits: "vm-31337-4711-5" is of "vm-31337".
pid_t writerOf(std::string_view name, std::string_view host) {
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) return 0;
    name = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const auto number = cutNumber(name);
    const auto writer = cutNumber(name);
    if (!number || !writer || *writer > std::numeric_limits<pid_t>::max() || name != host) return 0;
    return static_cast<pid_t>(*writer);
}

/// A new hidden entry, open; -1 and errno when it cannot be made.
int create(const fs::path& path, HiddenEntry::Kind kind) {
    if (kind == HiddenEntry::Kind::File) return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (::mkdir(path.c_str(), 0777) != 0) return -1;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        const int reason = errno;
        ::rmdir(path.c_str());
        errno = reason;
    }
    return descriptor;
}

/// Locks `descriptor` for its writer, unless another process holds it already. On a file system without locks the
/// entry stays unlocked, and no run takes it for abandoned.
bool lockFor(int descriptor) {
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

/// Whether what `descriptor` has open has been removed since it was made: by a run that took its lock first.
bool removed(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && status.st_nlink == 0;
}

void removeEntry(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

/// Gives `hidden`, a file or a folder, the name `target`. Nothing, a file or an empty folder is replaced by a rename,
/// anything else is exchanged for it in one step and then removed under the hidden name. Where the file system cannot
/// exchange, what has the name is first renamed aside: a reader may then find neither, but never a mixture, and on any
/// failure it is put back.
void replace(const fs::path& hidden, const fs::path& target) {
    std::vector<fs::path> earlier{hidden};
    // The last folder aside is the one that had the name; any before it, older, lost the name to another run.
    const auto fail = [&](int reason) {
        if (earlier.size() > 1) ::rename(earlier.back().c_str(), target.c_str());
        for (std::size_t aside = 1; aside + 1 < earlier.size(); ++aside) removeEntry(earlier[aside]);
        cannotWrite(target, reason);
    };
    for (int attempt = 0; ::rename(hidden.c_str(), target.c_str()) != 0; ++attempt) {
        if ((errno != EEXIST && errno != ENOTEMPTY && errno != ENOTDIR) || attempt == 100) fail(errno);
        if (::renameat2(AT_FDCWD, hidden.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) break;
        if (errno != EINVAL && errno != ENOSYS) fail(errno);
        const fs::path aside = target.parent_path() / hiddenName();
        if (::rename(target.c_str(), aside.c_str()) == 0) {
            earlier.push_back(aside);
        } else if (errno != ENOENT) {
            fail(errno);
        }
    }
    for (const fs::path& path : earlier) removeEntry(path);
}

void writeAll(int descriptor, std::string_view bytes, const fs::path& folder) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) cannotWrite(folder, errno);
        if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

/// Closing may be the first to tell of a full disk, on a network file system.
void closeWritten(int descriptor, const fs::path& folder) {
    if (::close(descriptor) != 0) cannotWrite(folder, errno);
}

}  // namespace

HiddenEntry::HiddenEntry(fs::path folder, Kind kind) : folder_(std::move(folder)) {
    std::error_code failure;
    if (!folder_.empty()) fs::create_directories(folder_, failure);
    if (failure) cannotWrite(folder_, failure.value());
    for (int attempt = 0; descriptor_ < 0; ++attempt) {
        hidden_ = folder_ / hiddenName();
        descriptor_ = create(hidden_, kind);
        if (descriptor_ < 0 && errno == EEXIST) continue;
        if (descriptor_ < 0) cannotWrite(folder_, errno);
        // A run that came upon it before it was locked removes it: another name serves.
        if (!lockFor(descriptor_) || removed(descriptor_)) {
            ::close(std::exchange(descriptor_, -1));
            if (attempt == 100) cannotWrite(folder_, EWOULDBLOCK);
        }
    }
}

fs::path HiddenEntry::publish(const std::string& name) {
    fs::path target = folder_ / name;
    replace(hidden_, target);
    hidden_.clear();
    return target;
}

bool HiddenEntry::publishIfNew(const std::string& name) {
    const fs::path target = folder_ / name;
    if (::link(hidden_.c_str(), target.c_str()) == 0) return true;
    if (errno != EEXIST) cannotWrite(target, errno);
    return false;
}

HiddenEntry::~HiddenEntry() {
    if (!hidden_.empty()) removeEntry(hidden_);
    ::close(descriptor_);
}

PendingFile::PendingFile(fs::path folder) : entry_(std::move(folder), HiddenEntry::Kind::File) {
    descriptor_ = ::fcntl(entry_.descriptor(), F_DUPFD_CLOEXEC, 0);
    if (descriptor_ < 0) cannotWrite(entry_.folder(), errno);
}

PendingFile::~PendingFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

void PendingFile::write(std::string_view bytes) {
    writeAll(descriptor_, bytes, entry_.folder());
}

void PendingFile::close() {
    if (descriptor_ >= 0) closeWritten(std::exchange(descriptor_, -1), entry_.folder());
}

fs::path PendingFile::publish(const std::string& name) {
    close();
    return entry_.publish(name);
}

bool PendingFile::publishIfNew(const std::string& name) {
    close();
    return entry_.publishIfNew(name);
}

PendingPages::PendingPages(fs::path folder) : entry_(std::move(folder), HiddenEntry::Kind::Folder) {}

void PendingPages::add(std::string_view bytes) {
    const std::string name = std::to_string(++pages_);
    const int page = ::openat(entry_.descriptor(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (page < 0) cannotWrite(entry_.folder(), errno);
    try {
        writeAll(page, bytes, entry_.folder());
    } catch (...) {
        ::close(page);
        throw;
    }
    closeWritten(page, entry_.folder());
}

std::vector<fs::path> PendingPages::publish(const std::string& stem, const std::string& extension) {
    const fs::path target = entry_.folder() / (stem + extension);
    std::vector<fs::path> pages;
    for (int number = 1; number <= pages_; ++number) {
        std::string digits = std::to_string(number);
        if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
        const std::string name = stem + '-' + digits + extension;
        const int folder = entry_.descriptor();
        if (::renameat(folder, std::to_string(number).c_str(), folder, name.c_str()) != 0) cannotWrite(target, errno);
        pages.push_back(target / name);
    }
    entry_.publish(stem + extension);
    return pages;
}

void sweepOnce(SweptFolders& swept, const fs::path& folder) {
    if (!swept.insert(folder).second) return;
    const std::string host = hostName();
    std::error_code failure;
    for (const auto& entry : fs::directory_iterator(folder, failure)) {
        // The lock tells a writer that is alive in another process namespace, where its number is another
        // process's or none; the number tells one that is alive on a file system without locks.
        const pid_t writer = writerOf(entry.path().filename().native(), host);
        const bool gone = writer > 0 && writer != getpid() && ::kill(writer, 0) != 0 && errno == ESRCH;
        if (!gone) continue;
        const int descriptor = ::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) continue;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) removeEntry(entry.path());
        ::close(descriptor);
    }
}

}  // namespace selvane::standin
