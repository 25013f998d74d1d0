/*
 * Measures work in forked children, so that each run's memory and failures stay apart from the
 * calling process. A child reports its memory growth through a pipe, while the parent takes the
 * wall time and turns a failed exit into an exception.
 */
#include "runs.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "host/command/commands.h"

namespace selvane::bench {
namespace {

/// A line of /proc/self/status, in bytes.
double statusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon keeps a key from matching a longer one. The number is in kB and stod stops at
        // the unit: "VmRSS: 2048 kB" gives 2097152.
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) * 1024;
    }
    throw std::runtime_error("no " + key + " in /proc/self/status");
}

/// Starts the peak of the resident set again from what is resident now.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

Outcome waitFor(pid_t child, std::chrono::steady_clock::time_point start) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) throw std::runtime_error("lost the benchmark's process");
    // Taken once the child has ended, so the time includes the fork and the child's exit.
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("a benchmark's run failed");
    return {std::chrono::duration<double>(elapsed).count()};
}

// Only standard output goes quiet; errors still show.
void silence() {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(null);
}

}  // namespace

Outcome inChild(const std::function<void()>& work) {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("cannot make a pipe for a benchmark's process");
    // Text left in the buffer would be copied into the child and could be printed twice.
    std::cout.flush();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a benchmark's process");
    if (child == 0) {
        close(channel[0]);
        try {
            // What our heap holds free would otherwise serve the work without the resident set growing.
            malloc_trim(0);
            resetPeak();
            // Read after the reset, so that growth counts only what the work adds to the peak.
            const double before = statusBytes("VmRSS");
            work();
            const double growth = statusBytes("VmHWM") - before;
            if (write(channel[1], &growth, sizeof growth) != sizeof growth) _exit(1);
        } catch (const std::exception& error) {
            std::cerr << "benchmark run: " << error.what() << '\n';
            _exit(1);
        }
        // Leaves without running the exit handlers and static destructors inherited from the
        // parent.
        _exit(0);
    }
    // With this end still open here, the read below would never see the end of the pipe if the
    // child died before writing.
    close(channel[1]);
    double growth = 0;
    const bool told = read(channel[0], &growth, sizeof growth) == sizeof growth;
    close(channel[0]);
    // Comes before the check of told, so the child is reaped and a failed run is reported as such.
    Outcome outcome = waitFor(child, start);
    if (!told) throw std::runtime_error("a benchmark's run told nothing of its memory");
    outcome.peakBytes = growth;
    return outcome;
}

// Needs at least the program's path, since execv does not search PATH. Only time is measured here.
Outcome runProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::cout.flush();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a benchmark's process");
    if (child == 0) {
        silence();
        execv(argv[0], argv.data());
        // Reached only if execv fails; waitFor then throws on the nonzero status.
        _exit(127);
    }
    return waitFor(child, start);
}

void printJob(const std::filesystem::path& job, const std::filesystem::path& data, const std::filesystem::path& out,
              standin::OutputFormat format) {
    // Collects the messages, which surface only in the exception when printing fails.
    std::ostringstream messages;
    const standin::PrintRequest request{.job = job, .data = data, .out = out, .format = format};
    if (standin::printJob(request, {messages, messages}) != standin::Success) {
        throw std::runtime_error(job.string() + " did not print: " + messages.str());
    }
}

}  // namespace selvane::bench
