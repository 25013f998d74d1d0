/*
 * Runs other programs for the tests and gives them temporary folders. A `BackgroundProcess` puts
 * the input in a file, forks, and lets `become` turn the child into the program with its three
 * streams on files; `runProgram` and `outputOf` are built on it. `reap` alone collects the child
 * and clears `id_`, by which the other methods know that it has ended.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace selvane::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int cannotStart = 127;
constexpr int killedBySignal = 128;

bool redirect(int stream, const fs::path& file, int mode) {
    // A failed `open` gives -1, which makes `dup2` fail too. The copy that `dup2` makes does not
    // inherit O_CLOEXEC, so the stream outlives the exec and the extra descriptor does not.
    return dup2(open(file.c_str(), mode | O_CLOEXEC), stream) == stream;
}

/// The child's side of the fork.
[[noreturn]] void become(CommandLine command, const ProcessOptions& options, const TemporaryFolder& streams) {
    // This outlasts the exec, so the program dies with the test even when no destructor runs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (const auto& [name, value] : options.environment) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> arguments;
    for (auto& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // The streams come first, so that a failed `chdir` or exec is reported in the `err` file.
    if (redirect(STDIN_FILENO, streams / "in", O_RDONLY) && redirect(STDOUT_FILENO, streams / "out", O_WRONLY) &&
        redirect(STDERR_FILENO, streams / "err", O_WRONLY) &&
        (options.folder.empty() || chdir(options.folder.c_str()) == 0)) {
        execvp(arguments.front(), arguments.data());
    }
    std::perror(arguments.front());
    // Plain `exit` would run the test's own exit handlers and flush its copied buffers a second
    // time.
    _exit(cannotStart);
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "selvane-XXXXXX";
    // `mkdtemp` writes the chosen name over the X's, so `pattern` is the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TemporaryFolder::write(const fs::path& name, std::string_view bytes) const {
    fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    // The flush brings a write error to light here; the stream's destructor would swallow it.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}

std::vector<std::string> TemporaryFolder::files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(path_)) {
        if (!entry.is_directory()) names.push_back(entry.path().lexically_relative(path_));
    }
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

std::uint64_t countOfIo(const std::string& counted) {
    std::ifstream io("/proc/self/io");
    std::string name;
    std::uint64_t value = 0;
    while (io >> name >> value) {
        if (name == counted) return value;
    }
    throw std::runtime_error("/proc/self/io has no " + counted);
}

}  // namespace

std::uint64_t bytesReadSoFar() {
    return countOfIo("rchar:");
}

std::uint64_t readCallsSoFar() {
    return countOfIo("syscr:");
}

std::string readFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

ProcessResult runProgram(const CommandLine& command, const ProcessOptions& options) {
    BackgroundProcess process(command, options);
    // The output is read only after the end, when it is complete.
    const int status = process.wait();
    return {.status = status, .out = process.out(), .err = process.err()};
}

std::string outputOf(const CommandLine& command, const ProcessOptions& options) {
    const auto [status, out, err] = runProgram(command, options);
    if (status == 0) return out;
    throw std::runtime_error(command.front() + " ended with status " + std::to_string(status) + ":\n" + out + err);
}

BackgroundProcess::BackgroundProcess(const CommandLine& command, const ProcessOptions& options)
    : program_(command.at(0)) {
    // Files, unlike pipes, never fill up while nobody reads them.
    streams_.write("in", options.input);
    // Both files must exist before the fork: the child opens them without O_CREAT, and `out` may
    // be called at once.
    streams_.write("out", "");
    streams_.write("err", "");
    id_ = fork();
    if (id_ < 0) throw std::system_error(errno, std::generic_category(), program_);
    if (id_ == 0) become(command, options, streams_);
}

BackgroundProcess::~BackgroundProcess() {
    if (id_ == 0) return;
    kill(id_, SIGKILL);
    // Collects the child, so that no zombie stays behind, before `streams_` removes its folder.
    wait();
}

int BackgroundProcess::killAtOnce() {
    if (id_ != 0) kill(id_, SIGKILL);
    return wait();
}

void BackgroundProcess::waitUntil(const std::function<bool()>& ready) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!ready()) {
        if (reap(WNOHANG) || std::chrono::steady_clock::now() > deadline) {
            // The program may have done what is awaited after the last look and then ended.
            if (ready()) return;
            throw std::runtime_error("gave up waiting for " + program_ + ":\n" + out() + err());
        }
        std::this_thread::sleep_for(10ms);
    }
}

int BackgroundProcess::wait() {
    // A signal handler can interrupt `waitpid`; only then is it tried again.
    while (!reap(0) && errno == EINTR) {
    }
    return status_;
}

bool BackgroundProcess::reap(int waitOptions) {
    if (id_ == 0) return true;
    int report = 0;
    if (waitpid(id_, &report, waitOptions) != id_) return false;
    // From here on nobody may signal or await the old number, which the kernel can give to another
    // process.
    id_ = 0;
    // A program ended by SIGKILL, signal 9, gives 128 + 9 = 137.
    status_ = WIFEXITED(report) ? WEXITSTATUS(report) : killedBySignal + WTERMSIG(report);
    return true;
}

}  // namespace selvane::test
