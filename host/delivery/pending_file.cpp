#include "host/delivery/pending_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include "host/bytes/file_writes.h"
#include "platform/error.h"

namespace selvane::standin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view prefix = ".selvane-";
constexpr std::string_view suffix = ".part";
constexpr std::string_view asideSuffix = ".aside";

[[noreturn]] void cannotWrite(const fs::path& place, int reason) {
    throw Error("cannot write to " + place.string() + ": " + writeFailure(reason));
}

std::string hostName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return "";
    return name;
}

/// ".selvane-HOST-PID-NUMBER": the machine and the process that write it, so that another run can tell whether its
/// writer is still alive.
std::string writerName() {
    return std::string(prefix) + hostName() + '-' + std::to_string(getpid()) + '-' +
           std::to_string(std::random_device()());
}

/// ".selvane-HOST-PID-NUMBER.part", for what is being written.
std::string hiddenName() {
    return writerName() + std::string(suffix);
}

/// ".NAME.selvane-HOST-PID-NUMBER.aside", for what had the name NAME and is set aside for a moment, so that a later
/// run can give it its name back if the writer was killed meanwhile. Where that is too long a name, a hidden name as
/// any other, which a later run removes.
std::string asideName(const std::string& name) {
    std::string aside = '.' + name + writerName() + std::string(asideSuffix);
    return aside.size() <= NAME_MAX ? aside : hiddenName();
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

struct Hidden {
    pid_t writer = 0;  ///< 0 for a file that no writer of this machine has left.
    std::string had;   ///< The name of what was set aside; empty for what is being written.
};

/// The writer of a hidden file of the machine `host`. The name is read from its end, where the numbers are, since a
/// host name may hold dashes and digits: "vm-31337-4711-5" is of "vm-31337".
Hidden readHidden(std::string_view name, std::string_view host) {
    const bool aside = name.ends_with(asideSuffix);
    if (!aside && !name.ends_with(suffix)) return {};
    name.remove_suffix(aside ? asideSuffix.size() : suffix.size());
    const auto number = cutNumber(name);
    const auto writer = cutNumber(name);
    const std::string of = std::string(prefix) + std::string(host);
    if (!number || !writer || *writer > std::numeric_limits<pid_t>::max() || !name.ends_with(of)) return {};
    name.remove_suffix(of.size());
    if (!aside) return name.empty() ? Hidden{static_cast<pid_t>(*writer), ""} : Hidden{};
    if (!name.starts_with('.')) return {};
    name.remove_prefix(1);
    if (name.empty() || name == "." || name == "..") return {};
    return {static_cast<pid_t>(*writer), std::string(name)};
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

/// Whether a rename failed only because what has the name is what a rename does not replace: a folder that holds
/// something, or a file where a folder goes.
bool nameTaken(int reason) {
    return reason == EEXIST || reason == ENOTEMPTY || reason == ENOTDIR;
}

/// Whether `renameat2` failed because the kernel or the file system does not take its flag.
bool flagUnsupported(int reason) {
    return reason == EINVAL || reason == ENOSYS;
}

/// Gives `hidden`, a file or a folder, the name `target`. Nothing, a file or an empty folder is replaced by a rename,
/// anything else is exchanged for it in one step and then removed under the hidden name. Where the file system cannot
/// exchange, what has the name is first renamed aside: a reader may then find neither, but never a mixture, and on any
/// failure it is put back.
class Replacement {
public:
    Replacement(const fs::path& hidden, const fs::path& target) : hidden_(hidden), target_(target) {}

    void run() {
        for (int attempt = 0; !renamed(); ++attempt) {
            if (!nameTaken(errno) || attempt == 100) fail(errno);
            if (exchanged()) break;
            setAside();
        }
        removeLeftovers();
    }

private:
    bool renamed() const { return ::rename(hidden_.c_str(), target_.c_str()) == 0; }

    bool exchanged() const {
        if (::renameat2(AT_FDCWD, hidden_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0) return true;
        if (!flagUnsupported(errno)) fail(errno);
        return false;
    }

    /// Another run may give the name to something else meanwhile, which is then set aside in its turn.
    void setAside() {
        const fs::path aside = target_.parent_path() / asideName(target_.filename());
        if (::rename(target_.c_str(), aside.c_str()) == 0) {
            asides_.push_back(aside);
        } else if (errno != ENOENT) {
            fail(errno);
        }
    }

    /// The last folder aside is the one that had the name; any before it, older, lost the name to another run.
    [[noreturn]] void fail(int reason) const {
        // Where it cannot be put back it stays aside, under a name that tells a later run to give it back once this
        // one has ended (or, where its name is too long for that, a hidden one as any other, which a later run
        // removes); the failure to tell of is the first.
        if (!asides_.empty()) static_cast<void>(::rename(asides_.back().c_str(), target_.c_str()));
        for (std::size_t aside = 0; aside + 1 < asides_.size(); ++aside) removeEntry(asides_[aside]);
        cannotWrite(target_, reason);
    }

    /// After an exchange, the hidden name is what had the name.
    void removeLeftovers() const {
        removeEntry(hidden_);
        for (const fs::path& aside : asides_) removeEntry(aside);
    }

    const fs::path& hidden_;
    const fs::path& target_;
    std::vector<fs::path> asides_;
};

/// Renames `from` to `to` unless something has that name: false then, or when the rename fails, with errno. Where the
/// file system cannot refuse to replace, a file gets a second name, which never takes one in use, and loses the first;
/// a folder takes the name as an empty folder first, which it then replaces.
bool renameAsNew(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    struct stat status {};
    if (!flagUnsupported(errno) || ::lstat(from.c_str(), &status) != 0) return false;
    if (!S_ISDIR(status.st_mode)) return ::link(from.c_str(), to.c_str()) == 0 && ::unlink(from.c_str()) == 0;
    if (::mkdir(to.c_str(), 0700) != 0) return false;
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    const int reason = errno;
    ::rmdir(to.c_str());
    errno = reason;
    return false;
}

/// Gives what a killed writer had set aside its name back, unless something has that name now. A folder that has it
/// was published since, and what was set aside goes; anything else, and it stays as it is.
void giveBack(const fs::path& aside, const fs::path& name) {
    if (renameAsNew(aside, name) || (errno != EEXIST && errno != ENOTEMPTY)) return;
    struct stat status {};
    if (::lstat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) removeEntry(aside);
}

void writeOrFail(int descriptor, std::string_view bytes, const fs::path& folder) {
    if (const int reason = writeAll(descriptor, bytes); reason != 0) cannotWrite(folder, reason);
}

/// Closing may be the first to tell of a full disk, on a network file system.
void closeWritten(int descriptor, const fs::path& folder) {
    if (::close(descriptor) != 0) cannotWrite(folder, errno);
}

/// Waits until the bytes written are on the disk, so that a file that takes a name after it is whole there too when
/// the machine stops. What cannot be flushed (EINVAL: a file system that keeps nothing) has nothing to wait for.
void flushBytes(int descriptor, const fs::path& folder) {
    while (::fdatasync(descriptor) != 0) {
        if (errno == EINVAL) return;
        if (errno != EINTR) cannotWrite(folder, errno);
    }
}

/// Waits until the names in the folder open as `descriptor` are on the disk.
void flushNames(int descriptor, const fs::path& folder) {
    if (::fsync(descriptor) != 0 && errno != EINVAL) cannotWrite(folder, errno);
}

void flushNames(const fs::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) cannotWrite(folder, errno);
    const int reason = ::fsync(descriptor) == 0 || errno == EINVAL ? 0 : errno;
    ::close(descriptor);
    if (reason != 0) cannotWrite(folder, reason);
}

/// `folder` and the folders above it that do not exist, from the innermost.
std::vector<fs::path> missingFolders(const fs::path& folder) {
    std::error_code failure;
    std::vector<fs::path> missing;
    for (fs::path each = folder; !each.empty() && !fs::exists(fs::symlink_status(each, failure));) {
        missing.push_back(each);
        fs::path parent = each.parent_path();
        if (parent == each) break;
        each = std::move(parent);
    }
    return missing;
}

/// Makes `folder` and the folders above it that are missing, each with its name on the disk: what takes a name in a
/// folder that the machine forgets when it stops would be gone with it.
void makeFolder(const fs::path& folder) {
    const std::vector<fs::path> missing = missingFolders(folder);
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) cannotWrite(folder, failure.value());
    for (auto made = missing.rbegin(); made != missing.rend(); ++made) flushNames(made->parent_path());
}

/// "stem-007.png": the pages of a folder are numbered in three digits at least, so that they sort in order.
std::string pageName(const std::string& stem, int number, const std::string& extension) {
    std::string digits = std::to_string(number);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return std::string(stem).append(1, '-').append(digits).append(extension);
}

/// Whether the process `writer` of this machine has ended; false for 0, which names none.
bool hasEnded(pid_t writer) {
    return writer > 0 && writer != getpid() && ::kill(writer, 0) != 0 && errno == ESRCH;
}

/// A hidden entry left by a writer that ended: removed, or, where it was set aside, given back its name, unless a
/// writer holds its lock.
void sweepEntry(const fs::path& path, const fs::path& folder, const Hidden& hidden) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        if (hidden.had.empty()) {
            removeEntry(path);
        } else {
            giveBack(path, folder / hidden.had);
        }
    }
    ::close(descriptor);
}

}  // namespace

HiddenEntry::HiddenEntry(fs::path folder, Kind kind) : folder_(std::move(folder)), kind_(kind) {
    if (!folder_.empty()) makeFolder(folder_);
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

/// A folder takes the place of a folder or a link alone: a file of that name is the user's, as a folder where a file
/// goes is, which a rename refuses to replace.
fs::path HiddenEntry::publish(const std::string& name) {
    fs::path target = folder_ / name;
    struct stat status {};
    if (kind_ == Kind::Folder && ::lstat(target.c_str(), &status) == 0 && !S_ISDIR(status.st_mode) &&
        !S_ISLNK(status.st_mode)) {
        cannotWrite(target, ENOTDIR);
    }
    Replacement(hidden_, target).run();
    hidden_.clear();
    flushNames(folder_);
    return target;
}

bool HiddenEntry::publishIfNew(const std::string& name) {
    const fs::path target = folder_ / name;
    if (::link(hidden_.c_str(), target.c_str()) != 0) {
        if (errno != EEXIST) cannotWrite(target, errno);
        return false;
    }
    flushNames(folder_);
    return true;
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
    writeOrFail(descriptor_, bytes, entry_.folder());
}

/// The bytes are on the disk before the file takes its name, so that after a crash of the machine the name holds the
/// earlier file or the whole new one, never an empty one.
void PendingFile::close() {
    if (descriptor_ < 0) return;
    flushBytes(descriptor_, entry_.folder());
    closeWritten(std::exchange(descriptor_, -1), entry_.folder());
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
        writeOrFail(page, bytes, entry_.folder());
        flushBytes(page, entry_.folder());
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
        const std::string name = pageName(stem, number, extension);
        const int folder = entry_.descriptor();
        if (::renameat(folder, std::to_string(number).c_str(), folder, name.c_str()) != 0) cannotWrite(target, errno);
        pages.push_back(target / name);
    }
    // The pages have their names on the disk before the folder takes its own.
    flushNames(entry_.descriptor(), target);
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
        const Hidden hidden = readHidden(entry.path().filename().native(), host);
        if (hasEnded(hidden.writer)) sweepEntry(entry.path(), folder, hidden);
    }
}

}  // namespace selvane::standin
