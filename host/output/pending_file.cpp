#include "host/output/pending_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

#include "platform/error.h"

namespace selvane::standin {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void cannotWrite(const fs::path& place, int reason) {
    throw Error("cannot write to " + place.string() + ": " + std::generic_category().message(reason));
}

std::string hiddenName() {
    return ".selvane-" + std::to_string(std::random_device()()) + ".part";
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

}  // namespace selvane::standin
