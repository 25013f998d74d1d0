// `make bench`: the printouts against their yardsticks, on generated data. Every run is a whole process, and the runs
// of all the cases take turns, so that what else the machine does hits every side alike. Only the ratios count.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tables.h"

extern char** environ;

namespace selvane::bench {
namespace {

/// A folder of its own under the temporary one, removed at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "selvane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the bench");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct Outcome {
    double seconds = 0;
    /// The largest resident set of the process. The kernel counts in that of the process that started it, up to its
    /// exec, so the bench itself holds little: the data is on disk, and the yardsticks read their dumps themselves.
    double peakBytes = 0;
    /// What it read through system calls, from files and pipes alike, as the kernel counts it: of the files that it
    /// reads again, each time.
    double bytesRead = 0;
};

/// The bytes that a process has read, which the kernel gives until the process is reaped.
double bytesReadBy(pid_t process) {
    std::ifstream io("/proc/" + std::to_string(process) + "/io");
    for (std::string key; io >> key;) {
        double count = 0;
        if (io >> count && key == "rchar:") return count;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

/// Where the programs' messages go, to be shown when one fails.
std::filesystem::path messagesFile() {
    return std::filesystem::temp_directory_path() / ("selvane-bench-" + std::to_string(getpid()) + ".messages");
}

std::string messagesOfLastRun() {
    std::ifstream file(messagesFile());
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Runs a program to its end. With `toldSeconds` the program prints the seconds of its own work, which then count in
/// place of the whole run's; otherwise its output is thrown away.
Outcome run(const std::vector<std::string>& command, bool toldSeconds) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (toldSeconds) {
        posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    const std::string messages = messagesFile().string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    posix_spawn_file_actions_addclose(&actions, channel[1]);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    std::string told;
    char buffer[256];
    for (ssize_t count; spawned == 0 && (count = read(channel[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, count);
    close(channel[0]);
    if (spawned != 0) throw std::runtime_error("cannot start " + command.front());
    // Waited for before it is reaped, so that what it read can still be asked for.
    siginfo_t ended{};
    if (waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT) != 0) {
        throw std::runtime_error("lost " + command.front());
    }
    const double bytesRead = bytesReadBy(child);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) throw std::runtime_error("lost " + command.front());
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string line;
        for (const std::string& word : command) line += word + ' ';
        throw std::runtime_error("failed: " + line + '\n' + messagesOfLastRun());
    }
    return {toldSeconds ? std::stod(told) : elapsed, static_cast<double>(usage.ru_maxrss) * 1024, bytesRead};
}

/// What a program's system calls came to, counted by strace in one run of its own, its threads and children included:
/// a count that does not move with the machine.
struct SystemCalls {
    std::size_t all = 0;
    std::size_t reads = 0;  ///< Of them, `read` and `pread64` and their vector forms.
};

/// A program's path as PATH finds it, or empty where it is missing.
std::filesystem::path programOnPath(const char* name) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "/usr/bin:/bin";
    while (!folders.empty()) {
        const std::size_t colon = std::min(folders.find(':'), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(0, colon)) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        folders.remove_prefix(std::min(colon + 1, folders.size()));
    }
    return {};
}

/// The summary of `strace -c`: a line for each call, its count in the fourth column and its name in the last, and
/// a last line named "total".
SystemCalls readSummary(const std::filesystem::path& file) {
    std::ifstream summary(file);
    SystemCalls calls;
    for (std::string line; std::getline(summary, line);) {
        std::istringstream words(line);
        std::vector<std::string> word{std::istream_iterator<std::string>(words), {}};
        if (word.size() < 5 || word[3].find_first_not_of("0123456789") != std::string::npos) continue;
        const std::size_t count = std::stoul(word[3]);
        const std::string& name = word.back();
        if (name == "total") calls.all = count;
        if (name == "read" || name == "pread64" || name == "readv" || name == "preadv" || name == "preadv2")
            calls.reads += count;
    }
    if (calls.all == 0) throw std::runtime_error("no total in the system calls counted in " + file.string());
    return calls;
}

std::optional<SystemCalls> countSystemCalls(const std::vector<std::string>& command) {
    static const std::filesystem::path strace = programOnPath("strace");
    if (strace.empty()) return {};
    const std::filesystem::path summary =
        std::filesystem::temp_directory_path() / ("selvane-bench-" + std::to_string(getpid()) + ".calls");
    std::vector<std::string> traced{strace.string(), "-f", "-c", "-o", summary.string(), "--"};
    traced.insert(traced.end(), command.begin(), command.end());
    run(traced, false);
    const SystemCalls calls = readSummary(summary);
    std::filesystem::remove(summary);
    return calls;
}

/// The instructions that a program ran, counted by callgrind in one run of its own, its threads included: like the
/// system calls, a count that does not move with the machine. Nothing where valgrind is missing.
std::optional<double> countInstructions(const std::vector<std::string>& command) {
    static const std::filesystem::path valgrind = programOnPath("valgrind");
    if (valgrind.empty()) return {};
    const std::filesystem::path counts =
        std::filesystem::temp_directory_path() / ("selvane-bench-" + std::to_string(getpid()) + ".callgrind");
    std::vector<std::string> counted{valgrind.string(), "--tool=callgrind", "--callgrind-out-file=" + counts.string(),
                                     "--"};
    counted.insert(counted.end(), command.begin(), command.end());
    run(counted, false);
    // The file's header sums up the whole run: "summary: 4261490578".
    std::ifstream file(counts);
    std::optional<double> instructions;
    for (std::string line; !instructions && std::getline(file, line);) {
        if (line.starts_with("summary: ")) instructions = std::stod(line.substr(9));
    }
    file.close();
    std::filesystem::remove(counts);
    if (!instructions) throw std::runtime_error("no summary in the instructions counted in " + counts.string());
    return instructions;
}

/// One thing measured, and the best of its runs so far.
struct Measure {
    std::vector<std::string> command;
    int runsPerRound = 1;
    bool toldSeconds = false;
    double seconds = std::numeric_limits<double>::infinity();
    double peakBytes = std::numeric_limits<double>::infinity();
    double bytesRead = std::numeric_limits<double>::infinity();
    double tableBytes = 0;     ///< Of the tables of its data folder, for a printout
    bool countsCalls = false;  ///< Whether its system calls are counted too, in a run of their own.
    std::optional<SystemCalls> calls;
    bool countsInstructions = false;  ///< Whether its instructions are counted too, in a run of their own.
    std::optional<double> instructions;

    Outcome measure() {
        const Outcome outcome = run(command, toldSeconds);
        seconds = std::min(seconds, outcome.seconds);
        peakBytes = std::min(peakBytes, outcome.peakBytes);
        bytesRead = std::min(bytesRead, outcome.bytesRead);
        return outcome;
    }
    bool measured() const { return seconds != std::numeric_limits<double>::infinity(); }
};

using Measures = std::map<std::string, Measure>;

/// Built afresh rather than by inserting commas, which GCC 12 takes for an overlapping copy once it is inlined.
std::string thousands(std::size_t n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::vector<std::string> print(const std::filesystem::path& job, const std::filesystem::path& data,
                               const std::filesystem::path& out, const char* format = "pdf") {
    return {SELVANE_COMMAND, "print", job.string(), "--data", data.string(), "--out", out.string(), "--to", format};
}

/// The bytes of the DBF files and their memo files in a data folder, at any depth.
double tableBytesIn(const std::filesystem::path& folder) {
    double bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::string extension = entry.path().extension().string();
        for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (entry.is_regular_file() && (extension == ".dbf" || extension == ".dbt" || extension == ".fpt")) {
            bytes += static_cast<double>(entry.file_size());
        }
    }
    return bytes;
}

struct Printout {
    const char* name;
    Generator generate;
    const char* job;
    bool writtenAgain;  ///< Whether the yardsticks write its items again, at 10,000 rows.
};

/// The sizes of the printouts' cases. The largest takes minutes to write and a few gigabytes, and is kept.
constexpr std::array caseRows{std::size_t{10'000}, std::size_t{100'000}, std::size_t{1'000'000}};
constexpr std::size_t keptRows = 1'000'000;

/// A case of the largest size as an earlier run left it in `kept`, or written there now. A case is moved into its
/// place whole, so one whose job is there is complete.
Company keptCase(const std::filesystem::path& kept, const std::string& name, Generator generate, std::size_t rows,
                 const char* job) {
    const std::filesystem::path folder = kept / name;
    if (std::filesystem::exists(folder / "job.json")) return Company::writtenIn(folder);
    std::filesystem::create_directories(folder.parent_path());
    return writeCase(folder, generate, rows, job);
}

/// The cases, with their data generated into `root`, and those of a million rows into `kept`, where they stay.
Measures prepare(const std::filesystem::path& root, const std::filesystem::path& kept) {
    Measures measures;
    const std::vector<Printout> printouts{{"orders", generateOrders, ordersJob, true},
                                          {"register", generateSalesRegister, salesRegisterJob, true},
                                          {"invoices", generateInvoices, invoicesJob, false},
                                          {"taxbook", generateTaxBook, taxBookJob, false}};
    for (const std::size_t rows : caseRows) {
        for (const Printout& printout : printouts) {
            const std::string name = std::string(printout.name) + "/" + std::to_string(rows);
            const Company company = rows == keptRows ? keptCase(kept, name, printout.generate, rows, printout.job)
                                                     : writeCase(root / name, printout.generate, rows, printout.job);
            const std::filesystem::path job = company.folder() / "job.json";
            measures[name] = {.command = print(job, company.data(), root / "out" / name),
                              .tableBytes = tableBytesIn(company.data()),
                              .countsCalls = true,
                              .countsInstructions = rows == 10'000};
            if (rows != 10'000 || !printout.writtenAgain) continue;
            // The printout's own items, for the yardsticks to write again.
            const std::filesystem::path dumps = company.folder() / "dump";
            run(print(job, company.data(), dumps, "dump"), false);
            for (const char* way : {"cairo", "direct"}) {
                const std::string pdf = (company.folder() / (std::string(way) + ".pdf")).string();
                measures[std::string(way) + "/" + name] = {.command = {SELVANE_WRITE_ITEMS, way, dumps.string(), pdf},
                                                           .toldSeconds = true};
            }
        }
    }
    measures["floor/10000"] = {.command = {SELVANE_FLOOR, "10000", (root / "floor.pdf").string()},
                               .countsInstructions = true};
    measures["floor/40"] = {.command = {SELVANE_FLOOR, "40", (root / "floor-page.pdf").string()}, .runsPerRound = 5};
    const std::filesystem::path demo = std::filesystem::path(SELVANE_SOURCE_DIR) / "demo";
    measures["invoice/demo"] = {
        .command = print(demo / "jobs/invoice/vat_invoice.json", demo / "company", root / "demo-invoice"),
        .runsPerRound = 5};
    // One invoice among as many lines as a large firm's years hold, too; the batches at the two smaller sizes.
    for (const std::size_t lines : {5'000, 200'000, 2'000'000}) {
        const std::string suffix = "/lines:" + std::to_string(lines);
        const Company company =
            writeCase(root / ("invoice" + suffix), generateInvoiceLines, lines, oneInvoiceJob(invoicesFor(lines)));
        const auto printing = [&](const std::filesystem::path& job) {
            return print(job, company.data(), company.folder() / "out");
        };
        measures["invoice" + suffix] = {.command = printing(company.folder() / "job.json"),
                                        .runsPerRound = lines < 2'000'000 ? 5 : 1,
                                        .countsCalls = lines == 200'000,
                                        .countsInstructions = lines == 5'000};
        if (lines == 2'000'000) continue;
        for (const std::size_t invoices : {std::size_t{1}, invoicesFor(lines)}) {
            measures["batch/" + std::to_string(invoices) + suffix] = {
                .command = printing(company.job("batch-" + std::to_string(invoices), batchJob(invoices))),
                .countsInstructions = true};
        }
    }
    return measures;
}

/// Each round runs every case once, and the quick ones several times, in turn: a benchmark for each run, registered
/// in the order in which they are to run.
void registerAll(Measures& measures, int rounds) {
    for (int round = 1; round <= rounds; ++round) {
        for (int turn = 0; turn < 5; ++turn) {
            for (auto& [name, measure] : measures) {
                if (turn >= measure.runsPerRound) continue;
                const std::string label =
                    name + "/round:" + std::to_string(round) + "/turn:" + std::to_string(turn + 1);
                benchmark::RegisterBenchmark(label.c_str(),
                                             [&measure = measure](benchmark::State& state) {
                                                 for (auto _ : state) {
                                                     const Outcome outcome = measure.measure();
                                                     state.SetIterationTime(outcome.seconds);
                                                     state.counters["peak_MiB"] = outcome.peakBytes / (1 << 20);
                                                 }
                                             })
                    ->Iterations(1)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
}

/// After the rounds, so that the slower traced runs take no turn among the timed ones.
void countCallsAndInstructions(Measures& measures) {
    for (auto& [name, measure] : measures) {
        if (!measure.measured()) continue;
        if (measure.countsCalls) measure.calls = countSystemCalls(measure.command);
        if (measure.countsInstructions) measure.instructions = countInstructions(measure.command);
    }
}

/// A figure of the table, as a number and as it is shown.
struct Figure {
    double value;
    std::string shown;
};

std::string fixed(double value, int places) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

/// An aim as it is written: 0.5, 1.02, 11.
std::string shortest(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

Figure time(double seconds) {
    return {seconds, seconds < 1 ? fixed(seconds * 1000, 1) + " ms" : fixed(seconds, 2) + " s"};
}

constexpr Figure notCounted{std::numeric_limits<double>::quiet_NaN(), ""};

Figure instructions(std::optional<double> count) {
    if (!count) return notCounted;
    // A marginal invoice takes a few million, whose tenths tell.
    if (*count < 100e6) return {*count, fixed(*count / 1e6, 2) + " M"};
    return {*count, thousands(static_cast<std::size_t>(std::llround(*count / 1e6))) + " M"};
}

struct Row {
    std::string work;
    Figure measured;
    Figure against;
    double atMost = 0;  ///< Of the ratio of the times; none where 0: the row only compares.
    Figure measuredInstructions = notCounted;
    Figure againstInstructions = notCounted;
    double instructionsAtMost = 0;  ///< Of the ratio of the instructions, alike.
};

void printTable(const std::vector<Row>& rows) {
    std::cout << "\n| work | measured | ratio | instructions | ratio | must reach |\n|---|---|---|---|---|---|\n";
    for (const Row& row : rows) {
        if (!std::isfinite(row.measured.value) || !std::isfinite(row.against.value)) continue;  // Left out by a filter.
        const double ratio = row.measured.value / row.against.value;
        std::cout << "| " << row.work << " | " << row.measured.shown << " / " << row.against.shown << " | "
                  << fixed(ratio, 2) << " × | ";
        const bool counted =
            std::isfinite(row.measuredInstructions.value) && std::isfinite(row.againstInstructions.value);
        const double instructionsRatio = row.measuredInstructions.value / row.againstInstructions.value;
        if (counted) {
            std::cout << row.measuredInstructions.shown << " / " << row.againstInstructions.shown << " | "
                      << fixed(instructionsRatio, 3) << " × | ";
        } else {
            std::cout << " |  | ";
        }
        std::vector<std::string> aims;
        if (row.atMost > 0) {
            aims.push_back("at most " + shortest(row.atMost) + " ×" + (ratio <= row.atMost ? "" : " MISSED"));
        }
        if (row.instructionsAtMost > 0 && counted) {
            aims.push_back("instructions at most " + shortest(row.instructionsAtMost) + " ×" +
                           (instructionsRatio <= row.instructionsAtMost ? "" : " MISSED"));
        }
        for (std::size_t i = 0; i < aims.size(); ++i) std::cout << (i ? "; " : "") << aims[i];
        std::cout << " |\n";
    }
    std::cout << "\ncores: " << sysconf(_SC_NPROCESSORS_ONLN) << '\n';
}

/// What each printout reads at each size: its system calls, threads included, at most one a row; the bytes that they
/// read, at most three times its tables'; and its peak memory.
void printReadsTable(const Measures& m) {
    std::cout << "\n| reads, whole process, threads included | system calls | a row | bytes read / its tables' | ratio "
                 "| peak memory | must reach |\n|---|---|---|---|---|---|---|\n";
    bool anyCounted = false;
    for (const std::size_t rows : caseRows) {
        for (const char* name : {"orders", "register", "invoices", "taxbook"}) {
            const auto found = m.find(std::string(name) + "/" + std::to_string(rows));
            if (found == m.end() || !found->second.calls || !found->second.measured()) continue;
            anyCounted = true;
            const Measure& measure = found->second;
            const std::size_t calls = measure.calls->all;
            const double perRow = static_cast<double>(calls) / static_cast<double>(rows);
            const double ratio = measure.bytesRead / measure.tableBytes;
            std::cout << "| " << name << ", " << thousands(rows) << " rows | " << thousands(calls) << " | "
                      << fixed(perRow, 3) << " | " << fixed(measure.bytesRead / 1e6, 1) << " MB / "
                      << fixed(measure.tableBytes / 1e6, 1) << " MB | " << fixed(ratio, 2) << " × | "
                      << fixed(measure.peakBytes / (1 << 20), 1) << " MiB | at most 1 a row"
                      << (perRow <= 1 ? "" : " MISSED") << "; at most 3 ×" << (ratio <= 3 ? "" : " MISSED") << " |\n";
        }
    }
    const auto invoice = m.find("invoice/lines:200000");
    if (invoice != m.end() && invoice->second.calls) {
        anyCounted = true;
        const SystemCalls& calls = *invoice->second.calls;
        const std::size_t besides = calls.all - calls.reads;
        std::cout << "| one invoice, OBROTYT of 200,000 lines, besides its " << thousands(calls.reads) << " reads | "
                  << thousands(besides) << " |  |  |  |  | at most 1,000" << (besides <= 1000 ? "" : " MISSED")
                  << " |\n";
    }
    if (!anyCounted) std::cout << "| (not counted: no strace, or the cases were left out by a filter) | | | | | | |\n";
}

/// The instructions of every case that had them counted, against the most that the cases with an aim of their own
/// may take. Callgrind's counts do not move with the machine's load, so these aims are absolute.
void printInstructionsTable(const Measures& m) {
    const std::map<std::string, double> most{{"orders/10000", 850e6},
                                             {"register/10000", 2450e6},
                                             {"invoices/10000", 1950e6},
                                             {"taxbook/10000", 2350e6},
                                             {"invoice/lines:5000", 37e6}};
    std::cout << "\n| instructions, whole process, threads included | counted | must reach |\n|---|---|---|\n";
    bool anyCounted = false;
    for (const auto& [name, measure] : m) {
        if (!measure.instructions) continue;
        anyCounted = true;
        std::cout << "| " << name << " | " << instructions(measure.instructions).shown << " | ";
        if (const auto aim = most.find(name); aim != most.end()) {
            std::cout << "at most " << instructions(aim->second).shown
                      << (*measure.instructions <= aim->second ? "" : " MISSED");
        }
        std::cout << " |\n";
    }
    if (!anyCounted) std::cout << "| (not counted: no valgrind, or the cases were left out by a filter) | | |\n";
}

std::vector<Row> rowsOf(const Measures& m) {
    const auto t = [&](const std::string& name) { return time(m.at(name).seconds); };
    const auto n = [&](const std::string& name) { return instructions(m.at(name).instructions); };
    const auto memory = [&](const std::string& name) {
        const double bytes = m.at(name).peakBytes;
        return Figure{bytes, fixed(bytes / (1 << 20), 1) + " MiB"};
    };
    // The marginal time and instructions of one invoice: the whole batch less the batch of one, over the others.
    const auto batchesOf = [&](std::size_t lines) {
        const std::string suffix = "/lines:" + std::to_string(lines);
        return std::pair{m.at("batch/" + std::to_string(invoicesFor(lines)) + suffix), m.at("batch/1" + suffix)};
    };
    const auto perInvoice = [&](std::size_t lines) {
        const auto [batch, one] = batchesOf(lines);
        return time((batch.seconds - one.seconds) / static_cast<double>(invoicesFor(lines) - 1));
    };
    const auto instructionsPerInvoice = [&](std::size_t lines) {
        const auto [batch, one] = batchesOf(lines);
        if (!batch.instructions || !one.instructions) return notCounted;
        return instructions((*batch.instructions - *one.instructions) / static_cast<double>(invoicesFor(lines) - 1));
    };
    std::vector<Row> rows{
        {"statement of orders, 10,000 rows, whole process / the floor", t("orders/10000"), t("floor/10000"), 0.5,
         n("orders/10000"), n("floor/10000")},
        {"standard VAT register, 10,000 rows / the floor", t("register/10000"), t("floor/10000"), 1.3,
         n("register/10000"), n("floor/10000")},
        {"statement of invoices, 10,000 rows / the floor", t("invoices/10000"), t("floor/10000"), 1.1,
         n("invoices/10000"), n("floor/10000")},
    };
    for (const char* name : {"orders", "register"}) {
        const std::string printout = std::string(name) + "/10000";
        rows.push_back({std::string(name) + ", 10,000 rows / bare Cairo writing its items, batched", t(printout),
                        t("cairo/" + printout)});
        rows.push_back({std::string(name) + ", 10,000 rows / its items written directly (the limit)", t(printout),
                        t("direct/" + printout), std::string(name) == "register" ? 1.8 : 0});
    }
    const std::vector<std::pair<const char*, const char*>> printouts{
        {"orders", "orders"}, {"register", "register"}, {"statement of invoices", "invoices"}, {"tax book", "taxbook"}};
    // From 10,000 rows to 100,000, and from there to a million: no cliff as a table outgrows what is kept.
    for (const auto& [name, printout] : printouts) {
        const std::string small = std::string(printout) + "/10000";
        const std::string big = std::string(printout) + "/100000";
        const std::string largest = std::string(printout) + "/1000000";
        rows.push_back({std::string(name) + ", 100,000 / 10,000 rows, time", t(big), t(small), 11});
        rows.push_back({std::string(name) + ", 100,000 / 10,000 rows, peak memory", memory(big), memory(small), 1.5});
        rows.push_back({std::string(name) + ", 1,000,000 / 100,000 rows, time", t(largest), t(big), 10.5});
        rows.push_back(
            {std::string(name) + ", 1,000,000 / 100,000 rows, peak memory", memory(largest), memory(big), 1.5});
    }
    rows.push_back({"batch of " + thousands(invoicesFor(200'000)) + " invoices, per invoice, 200,000 / 5,000 lines",
                    perInvoice(200'000), perInvoice(5'000), 1, instructionsPerInvoice(200'000),
                    instructionsPerInvoice(5'000), 1.02});
    rows.push_back(
        {"one invoice (the demo's), whole process / the floor's one page", t("invoice/demo"), t("floor/40"), 3});
    rows.push_back({"one invoice, OBROTYT of 200,000 / 5,000 lines, whole process", t("invoice/lines:200000"),
                    t("invoice/lines:5000"), 2});
    rows.push_back({"one invoice, OBROTYT of 2,000,000 / 5,000 lines, whole process", t("invoice/lines:2000000"),
                    t("invoice/lines:5000")});
    return rows;
}

}  // namespace
}  // namespace selvane::bench

int main(int argc, char** argv) {
    using namespace selvane::bench;
    benchmark::Initialize(&argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    if (argc != 3 || rounds < 1) {
        std::cerr << "usage: selvane_bench ROUNDS KEPT [--benchmark_filter=...]\n"
                     "  KEPT: the folder where the cases of a million rows are written once and kept\n";
        return 2;
    }
    try {
        const TempFolder root;
        Measures measures = prepare(root.path(), std::filesystem::absolute(argv[2]));
        registerAll(measures, rounds);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        countCallsAndInstructions(measures);
        printTable(rowsOf(measures));
        printReadsTable(measures);
        printInstructionsTable(measures);
    } catch (const std::exception& error) {
        std::cerr << "selvane_bench: " << error.what() << '\n';
        std::filesystem::remove(messagesFile());
        return 1;
    }
    std::filesystem::remove(messagesFile());
}
