#include "host/command/commands.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <new>
#include <optional>
#include <sstream>

#include "exports/exports.h"
#include "host/command/demo_folder.h"
#include "host/command/progress_line.h"
#include "host/command/stop_signals.h"
#include "host/job/job_options.h"
#include "host/job/job_run.h"
#include "host/session/excerpt.h"
#include "platform/guards.h"

namespace selvane::standin {
namespace {

std::string reasonOf(const std::exception& error) {
    // The standard library words a failure after the system call that failed, which the reader never made.
    const auto* failure = dynamic_cast<const std::filesystem::filesystem_error*>(&error);
    const bool memory = dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
    return failure  ? failure->path1().string() + ": " + failure->code().message()
           : memory ? std::string("ran out of memory")
                    : error.what();
}

OutputOptions outputFor(const Job& job, const PrintRequest& request, Console console) {
    OutputOptions options = outputOptions(job);
    options.folder = request.out;
    options.format = request.format;
    options.printerName = request.printer;
    options.diagnostics = &console.err;
    return options;
}

void listDeliveries(const FileOutput& output, Console console) {
    for (const auto& file : output.written()) console.out << visible(file.string()) << '\n';
    for (const std::string& line : output.dispatched()) console.out << line << '\n';
}

void showResult(const Value& result, Console console) {
    if (result.isNil()) return;
    std::ostringstream text;
    text << result;
    // A stream that cannot grow takes no more, without a word: the line would be cut short.
    if (!text) throw std::bad_alloc();
    console.out << "result: " << visibleOnOneLine(text.str()) << '\n';
}

/// A printout has no result but its complaint, whereas a helper's text is its answer.
bool isErrorText(EntryKind kind, const Value& result) {
    return (kind == EntryKind::Printout || kind == EntryKind::Window) && result.is(Value::Kind::Text) &&
           !result.isEmpty();
}

/// Whether the run has sent, or tried to send, a message.
bool mailed(const Receipts& receipts) {
    return receipts.messagesSent > 0 || !receipts.messagesNotSent.empty() || !receipts.mayHaveBeenDelivered.empty();
}

/// "2 of 4 messages sent; 1 not sent; 1 may have been delivered", without the end of the line.
void countMessages(const Receipts& receipts, Console console) {
    const std::size_t unsent = receipts.messagesNotSent.size();
    const std::size_t uncertain = receipts.mayHaveBeenDelivered.size();
    const std::size_t all = unsent + uncertain + static_cast<std::size_t>(receipts.messagesSent);
    console.err << receipts.messagesSent << " of " << all << (all == 1 ? " message" : " messages") << " sent";
    if (unsent > 0) console.err << "; " << unsent << " not sent";
    if (uncertain > 0) console.err << "; " << uncertain << " may have been delivered";
}

/// A line for each message not sent, or that may have been delivered, and for each document whose mark could not be
/// written, with the reason, `failure`.
void listMessages(const Receipts& receipts, Console console, const std::string& failure) {
    for (const std::string& line : receipts.messagesNotSent)
        console.err << "  " << excerpt(line, longestErrorLine) << '\n';
    for (const std::string& line : receipts.mayHaveBeenDelivered) {
        console.err << "  " << excerpt(line, longestErrorLine) << '\n';
    }
    // Unmarked, it would be sent again by the next run that sends what is to be sent: each is named, however many.
    for (const std::string& document : receipts.sentButNotMarked) {
        console.err << "  " << excerpt(document) << " was delivered, but its mark could not be written ("
                    << excerpt(failure, longestErrorLine) << "); mark it before sending again\n";
    }
}

/// "2 of 4 messages sent; 1 not sent; 1 may have been delivered:", and then a line for each of those, and for each
/// message sent whose document was not marked so: "  FA/9/03/2026 was delivered, but its mark could not be written
/// (the reason); mark it before sending again". Nothing when every message went and was marked, unless the run ended
/// with an error, which is `failure`.
bool summariseMail(const Receipts& receipts, Console console, const std::string& failure = {}) {
    const bool allMarked =
        receipts.messagesNotSent.empty() && receipts.mayHaveBeenDelivered.empty() && receipts.sentButNotMarked.empty();
    if (allMarked && (failure.empty() || !mailed(receipts))) return false;
    countMessages(receipts, console);
    console.err << (allMarked ? "\n" : ":\n");
    if (!allMarked) listMessages(receipts, console, failure);
    return true;
}

/// Where a printout left no file and no message: the summary tells of each message that may have gone.
void sayNothingWent(const Receipts& receipts, Console console) {
    if (!mailed(receipts)) console.out << "nothing was printed\n";
    if (mailed(receipts) && receipts.mayHaveBeenDelivered.empty()) console.out << "no message was sent\n";
}

ExitStatus conclude(JobRun& run, const Value& result, const FileOutput& output, Console console) {
    const EntryKind kind = entryPoint(run.job()["call"].string()).kind;
    const bool draws = run.job()["page"] || (kind != EntryKind::Helper && kind != EntryKind::Class);
    const Receipts& receipts = output.receipts();
    if (draws && output.written().empty() && output.dispatched().empty()) sayNothingWent(receipts, console);
    showResult(result, console);
    const bool refused = !run.standIn().messages().shown(MessageKind::Refusal).empty();
    const bool unsent = summariseMail(receipts, console);
    return refused || unsent || isErrorText(kind, result) ? Refused : Success;
}

/// Runs a step of a job, and says which when memory runs out there: "std::bad_alloc" alone tells the user nothing.
template <class Step>
auto stepOfJob(const std::string& doing, Step step) {
    try {
        return step();
    } catch (const std::bad_alloc&) {
        throw Error("ran out of memory while " + doing);
    }
}

std::optional<ProgressLine> progressLineOn(Console terminal) {
    if (terminal.terminalColumns <= 0) return std::nullopt;
    return std::optional<ProgressLine>(std::in_place, terminal.err, terminal.terminalColumns);
}

/// Where a job tells what it does. On a terminal one line shows how far it has got, and every other line clears it.
class JobConsole {
public:
    explicit JobConsole(Console terminal)
        : progress_(progressLineOn(terminal)), lines_{terminal.out, progress_ ? progress_->others() : terminal.err} {}

    Console lines() const { return lines_; }
    void show(const PageProgress& page) {
        if (progress_) progress_->show(page);
    }
    void clear() {
        if (progress_) progress_->clear();
    }

private:
    std::optional<ProgressLine> progress_;
    Console lines_;
};

std::filesystem::path dataFolder(const PrintRequest& request) {
    return request.data.empty() ? findDemoFolder() / "company" : request.data;
}

/// The job over the data folder's company.
Job readJob(const std::filesystem::path& file, const std::filesystem::path& data) {
    return stepOfJob("reading the job " + excerpt(file.string()),
                     [&] { return Job::ofCompany(data).with(Job::load(file)); });
}

/// A run may be stopped at each page, and the progress line moves on.
void followPages(JobRun& run, JobConsole& console) {
    run.standIn().printerSetup().onPage = [&console](const PageProgress& page) {
        stopIfAsked();
        console.show(page);
    };
}

/// A dry run of a job that mails would mail the customers.
void refuseMail(JobRun& run) {
    run.standIn().printerSetup().mailRefused =
        "--to writes printouts, and this job mails; to write its messages to files instead, leave out --to and "
        "give its mail account no \"smtp\": each message then becomes a file in outbox/ of --out (docs/jobs.md)";
}

std::string closingOf(const std::string& call) {
    return "telling what came of " + call;
}

/// The call's result. What went out before an error has still gone out, and is listed all the same.
Value runListingDeliveries(JobRun& run, const std::string& call, const FileOutput& output, JobConsole& console) {
    const Finally list([&] {
        console.clear();
        stepOfJob(closingOf(call), [&] { listDeliveries(output, console.lines()); });
    });
    return stepOfJob("running " + call, [&] { return run.run(); });
}

/// A run that mailed ends with what it sent, and what it could not mark, whatever stopped it; any other error goes
/// on. Called while `error` is handled.
ExitStatus failedAfterMailing(const std::exception& error, const Receipts& receipts, Console console) {
    if (!mailed(receipts)) throw;
    // The user who stopped it knows why: only what went is told.
    const bool stopped = dynamic_cast<const Stopped*>(&error) != nullptr;
    if (!stopped) report(error, console.err);
    summariseMail(receipts, console, reasonOf(error));
    if (stopped) throw;
    return Failed;
}

ExitStatus runJob(JobRun& run, const FileOutput& output, JobConsole& console) {
    const std::string call = excerpt(run.job()["call"].stringOr("the job"));
    Value result;
    try {
        result = runListingDeliveries(run, call, output, console);
    } catch (const std::exception& error) {
        return failedAfterMailing(error, output.receipts(), console.lines());
    }
    return stepOfJob(closingOf(call), [&] { return conclude(run, result, output, console.lines()); });
}

bool matches(const DemoJob& job, const std::string& filter) {
    return filter.empty() || filter == job.family || filter == job.name || filter == job.label();
}

/// "common, invoice and vat": the families of the jobs, which are sorted.
std::string familiesOf(const std::vector<DemoJob>& jobs) {
    std::vector<std::string> families;
    for (const DemoJob& job : jobs) {
        if (families.empty() || families.back() != job.family) families.push_back(job.family);
    }
    std::string named;
    for (std::size_t index = 0; index < families.size(); ++index) {
        if (index > 0) named += index + 1 == families.size() ? " and " : ", ";
        named += families[index];
    }
    return named;
}

/// The file that marks a folder as one that the demo made for a sample, and may empty again.
constexpr const char* sampleMark = ".selvane-sample";

void markSampleFolder(const std::filesystem::path& folder) {
    if (!(std::ofstream(folder / sampleMark)
          << "Printed by selvane demo, which empties this folder when it runs again\n")) {
        throw Error("cannot write " + excerpt((folder / sampleMark).string()));
    }
}

/// Empties the folder of a sample, since mail is never written over and the messages of earlier runs would pile up.
/// Only a folder that bears the mark, or is not there or empty, is taken: --out may name a folder of the user's own.
void makeSampleFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::file_status status = fs::symlink_status(folder);
    const bool emptyOrAbsent = !fs::exists(status) || (fs::is_directory(status) && fs::is_empty(folder));
    if (fs::is_regular_file(fs::symlink_status(folder / sampleMark))) {
        fs::remove_all(folder);
    } else if (!emptyOrAbsent) {
        throw Error(
            excerpt(folder.string()) +
            " holds what the demo did not print there: move that away, or print the samples elsewhere with --out");
    }
    fs::create_directories(folder);
    markSampleFolder(folder);
}

/// A sample's output is the same on a terminal as in a file: it shows no progress.
bool printDemoJob(const DemoJob& job, const PrintRequest& request, Console console) {
    try {
        makeSampleFolder(request.out);
        const bool refusal = Job::load(job.file)["expect"]["refusal"].logicalOr(false);
        return printJob(request, {console.out, console.err}) == (refusal ? Refused : Success);
    } catch (const Stopped&) {
        throw;
    } catch (const std::exception& error) {
        report(error, console.err);
        return false;
    }
}

/// The sample jobs whose family or name `filter` matches; at least one.
std::vector<DemoJob> chosenJobs(const std::filesystem::path& demo, const std::string& filter) {
    std::vector<DemoJob> jobs = demoJobs(demo);
    const std::string families = familiesOf(jobs);
    std::erase_if(jobs, [&](const DemoJob& job) { return !matches(job, filter); });
    if (jobs.empty()) {
        throw Error("no sample job matches \"" + excerpt(filter) + "\"; the families are " + families);
    }
    return jobs;
}

/// Prints each sample; the labels of those that failed.
std::vector<std::string> printSamples(const std::vector<DemoJob>& jobs, const std::filesystem::path& demo,
                                      const DemoRequest& request, Console console) {
    std::vector<std::string> failed;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const DemoJob& job = jobs[i];
        stopIfAsked();
        console.out << '[' << i + 1 << '/' << jobs.size() << "] " << job.label() << std::endl;
        const PrintRequest print{job.file, demo / "company", request.out / job.family / job.name, request.format};
        if (!printDemoJob(job, print, console)) failed.push_back(job.label());
    }
    return failed;
}

/// "271 samples in out/: 271 printed", the last line of a run that may be long.
void sayPrinted(Console console, std::size_t samples, const std::filesystem::path& out, std::size_t failures) {
    console.out << samples << (samples == 1 ? " sample in " : " samples in ") << (out / "").string() << ": "
                << samples - failures << " printed";
    if (failures > 0) console.out << ", " << failures << " failed";
    console.out << '\n';
}

}  // namespace

ExitStatus listEntryPoints(Console console) {
    std::size_t width = 0;
    for (const EntryPoint& entry : entryPoints()) width = std::max(width, entry.name.spelling().size());
    for (const EntryPoint& entry : entryPoints()) {
        console.out << std::left << std::setw(static_cast<int>(width) + 2) << entry.name.spelling() << std::setw(10)
                    << describe(entry.kind) << entry.description << '\n';
    }
    return Success;
}

ExitStatus printJob(const PrintRequest& request, Console terminal) {
    JobConsole console(terminal);
    const std::filesystem::path data = dataFolder(request);
    const Job job = readJob(request.job, data);
    FileOutput output(outputFor(job, request, console.lines()));
    JobRun run = stepOfJob("setting up the job", [&] { return JobRun(job, data, output, &console.lines().err); });
    output.dateBy(run.standIn().clock());
    followPages(run, console);
    if (request.formatGiven) refuseMail(run);
    return runJob(run, output, console);
}

ExitStatus printDemo(const DemoRequest& request, Console console) {
    const std::filesystem::path demo = findDemoFolder();
    const std::vector<DemoJob> jobs = chosenJobs(demo, request.filter);
    const std::vector<std::string> failed = printSamples(jobs, demo, request, console);
    sayPrinted(console, jobs.size(), request.out, failed.size());
    if (failed.empty()) return Success;
    std::string labels;
    for (const std::string& label : failed) labels += " " + label;
    throw Error("these jobs failed:" + labels);
}

void report(const std::exception& error, std::ostream& err) {
    err << "selvane: " << excerpt(reasonOf(error), longestErrorLine) << '\n';
}

}  // namespace selvane::standin
