#include "host/output/pending_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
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

/// The process that writes a hidden file of this machine, or 0 for any other file.
pid_t writerOf(std::string_view name, std::string_view host) {
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) return 0;
    name = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (!name.starts_with(host) || name.size() <= host.size() || name[host.size()] != '-') return 0;
    name.remove_prefix(host.size() + 1);
    const std::size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos) return 0;
    pid_t pid = 0;
    for (const char digit : name.substr(0, dash)) {
        if (digit < '0' || digit > '9' || pid > 100'000'000) return 0;
        pid = pid * 10 + (digit - '0');
    }
    return pid;
}

}  // namespace

PendingFile::PendingFile(fs::path folder) : folder_(std::move(folder)) {
    std::error_code failure;
    if (!folder_.empty()) fs::create_directories(folder_, failure);
    if (failure) cannotWrite(folder_, failure.value());
    do {
        hidden_ = folder_ / hiddenName();
        descriptor_ = ::open(hidden_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (descriptor_ < 0 && errno == EEXIST);
    if (descriptor_ < 0) cannotWrite(folder_, errno);
}

PendingFile::~PendingFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!hidden_.empty()) ::unlink(hidden_.c_str());
}

void PendingFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) cannotWrite(folder_, errno);
        if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void PendingFile::close() {
    // A network file system may report a full disk only now.
    if (descriptor_ >= 0 && ::close(std::exchange(descriptor_, -1)) != 0) cannotWrite(folder_, errno);
}

fs::path PendingFile::publish(const std::string& name) {
    close();
    fs::path target = folder_ / name;
    if (::rename(hidden_.c_str(), target.c_str()) != 0) cannotWrite(target, errno);
    hidden_.clear();
    return target;
}

bool PendingFile::publishIfNew(const std::string& name) {
    close();
    const fs::path target = folder_ / name;
    if (::link(hidden_.c_str(), target.c_str()) == 0) return true;
    if (errno != EEXIST) cannotWrite(target, errno);
    return false;
}

void PendingFile::removeAbandoned(const fs::path& folder) {
    const std::string host = hostName();
    std::error_code failure;
    for (const auto& entry : fs::directory_iterator(folder, failure)) {
        const pid_t writer = writerOf(entry.path().filename().native(), host);
        // Only a process that is gone is sure not to write on; one that another user runs is alive all the same.
        if (writer > 0 && writer != getpid() && ::kill(writer, 0) != 0 && errno == ESRCH) {
            ::unlink(entry.path().c_str());
        }
    }
}

}  // namespace selvane::standin
