#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// What a test needs to check our work against other people's programs. No shell is involved.
namespace selvane::test {

/// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
    /// Makes a file, and the folders that lead to it.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view bytes) const;
    /// The relative paths of all files at any depth, sorted.
    std::vector<std::string> files() const;

private:
    std::filesystem::path path_;
};

/// Throws when the file cannot be read.
std::string readFile(const std::filesystem::path& path);

/// What this process has read from files so far, as the kernel counts it.
std::uint64_t bytesReadSoFar();
/// The system calls that this process has made to read so far, as the kernel counts them.
std::uint64_t readCallsSoFar();

/// A program, sought on the PATH, and its arguments.
using CommandLine = std::vector<std::string>;

struct ProcessOptions {
    std::string input;
    std::map<std::string, std::string> environment;  ///< On top of the test's own.
    std::filesystem::path folder;                    ///< To run in; empty for the test's own.
};

struct ProcessResult {
    int status = 0;  ///< 128 and the signal's number when killed; 127 when the program cannot be started.
    std::string out;
    std::string err;
};

ProcessResult runProgram(const CommandLine& command, const ProcessOptions& options = {});
/// The standard output of a program that must succeed; throws with all that it said otherwise.
std::string outputOf(const CommandLine& command, const ProcessOptions& options = {});

/// A program that runs until this object goes, or until the test dies.
class BackgroundProcess {
public:
    explicit BackgroundProcess(const CommandLine& command, const ProcessOptions& options = {});
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    /// What it has written so far.
    std::string out() const { return readFile(streams_ / "out"); }
    std::string err() const { return readFile(streams_ / "err"); }
    /// Throws, with all that the program said, when it ends first or half a minute passes.
    void waitUntil(const std::function<bool()>& ready);
    pid_t pid() const { return id_; }
    /// Waits for it to end by itself, and gives its status.
    int wait();
    /// Kills it at once, as a power cut would, and gives its status.
    int killAtOnce();

private:
    bool reap(int waitOptions);

    TemporaryFolder streams_;
    std::string program_;
    pid_t id_ = 0;  ///< 0 once it has ended.
    int status_ = 0;
};

}  // namespace selvane::test
