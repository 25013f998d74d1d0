#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <regex>
#include <sstream>

#include "host/delivery/pending_file.h"
#include "host/output/dump.h"
#include "platform/error.h"
#include "support/handmade_sheets.h"
#include "support/paths.h"
#include "support/process.h"

namespace selvane::test {
namespace {

using namespace standin;
using namespace testing;

constexpr std::array allFormats{OutputFormat::Pdf, OutputFormat::Png, OutputFormat::Dump};

/// No file may grow beyond the limit, which to a writer is a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit before_{};
};

TEST(OutputFiles, AnyNameStaysInsideTheFolder) {
    const std::vector<std::pair<Text, std::string>> cases{
        {" Faktura 12/2026 Łódź  ", "Faktura 12-2026 Łódź"},
        {"../../etc/passwd", "etc-passwd"},
        {"/tmp/x", "tmp-x"},
        {"C:\\a*b?", "C--a-b-"},
        {"..", "wydruk"},
        {"", "wydruk"},
        {"-rf", "rf"},
        {"Nota.PDF", "Nota"},
        {Text::fromBytes({'a', '\0', 'b', '\n', 'c'}), "a b c"},
        {Text("─").repeated(10'000), Text("─").repeated(75).utf8()},
    };
    for (const auto& [name, stem] : cases) {
        const TemporaryFolder root;
        FileOutput output({.folder = root / "a/b", .format = OutputFormat::Dump});
        print(output, name, {sheetSaying("x")});
        EXPECT_THAT(root.files(), ElementsAre("a/b/" + stem + ".dump"));
        EXPECT_THAT(output.written(), ElementsAre(root / "a/b" / (stem + ".dump")));
    }
}

TEST(OutputFiles, NoFileOfARunReplacesAnother) {
    const TemporaryFolder folder;
    FileOutput output({.folder = folder.path(), .format = OutputFormat::Dump});
    for (const char* name : {"FV 1/26", "FV 1-26 (2)", "FV 1-26", "fv 1/26"}) print(output, name, {sheetSaying(name)});

    EXPECT_THAT(folder.files(),
                UnorderedElementsAre("FV 1-26.dump", "FV 1-26 (2).dump", "FV 1-26 (3).dump", "fv 1-26 (4).dump"));
    EXPECT_THAT(readFile(folder / "FV 1-26.dump"), HasSubstr("\"FV 1/26\""));
}

TEST(OutputFiles, AnEarlierRunsFileIsReplacedAndALinkIsNotFollowed) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    std::filesystem::create_symlink(elsewhere.write("precious", "kept"), folder / "a.dump");
    FileOutput output({.folder = folder.path(), .format = OutputFormat::Dump});
    print(output, "a", {sheetSaying("new")});

    EXPECT_THAT(readFile(folder / "a.dump"), HasSubstr("new"));
    EXPECT_EQ(readFile(elsewhere / "precious"), "kept");
}

TEST(OutputFiles, TheFormatHoldsForAPdfRunTooAndAPrinterDoesNot) {
    const TemporaryFolder folder;
    for (const auto format : allFormats) {
        FileOutput output({.folder = folder.path(), .format = format, .printerName = "Biuro"});
        for (int copy = 0; copy < 2; ++copy) {
            print(output, "a", {sheetSaying("1"), sheetSaying("2")}, Destination::PdfFile);
        }
    }
    EXPECT_THAT(folder.files(),
                UnorderedElementsAre("a.pdf", "a (2).pdf", "a.dump", "a (2).dump", "a.png/a-001.png", "a.png/a-002.png",
                                     "a (2).png/a (2)-001.png", "a (2).png/a (2)-002.png"));
}

TEST(OutputFiles, AnEmptyOrAbandonedDocumentLeavesNothing) {
    for (const auto format : allFormats) {
        const TemporaryFolder folder;
        FileOutput output({.folder = folder.path(), .format = format});
        print(output, "empty", {});
        output.printText("empty", {});

        auto abandoned = output.open("abandoned", Destination::Printer);
        abandoned->add(sheetSaying("x"));
        EXPECT_THAT(folder.files(), Each(StartsWith(".")));
        abandoned.reset();

        EXPECT_THAT(folder.files(), IsEmpty());
        EXPECT_THAT(output.written(), IsEmpty());
    }
}

TEST(OutputFiles, AnUnusableFolderIsNamedInTheError) {
    const TemporaryFolder root;
    // A plain file in the folder's place stops even the superuser.
    const auto folder = root.write("file", "") / "out";
    FileOutput output({.folder = folder});
    EXPECT_THAT([&] { print(output, "a", {sheetSaying("x")}); },
                ThrowsMessage<Error>("cannot write to " + folder.string() + ": Not a directory"));
}

/// A folder of pages never takes the place of the user's file, as a file never takes that of a folder.
TEST(OutputFiles, APrintoutNeverReplacesWhatIsOfAnotherKind) {
    for (const auto& [format, name] : {std::pair{OutputFormat::Png, "a.png"}, {OutputFormat::Pdf, "a.pdf"}}) {
        const TemporaryFolder folder;
        if (format == OutputFormat::Png) {
            folder.write(name, "the user's");
        } else {
            folder.write(std::string(name) + "/kept", "the user's");
        }
        const std::vector<std::string> before = folder.files();
        FileOutput output({.folder = folder.path(), .format = format});
        EXPECT_THAT([&] { print(output, "a", {sheetSaying("x")}); },
                    ThrowsMessage<Error>(HasSubstr("cannot write to " + (folder / name).string() + ": ")))
            << name;
        EXPECT_EQ(folder.files(), before) << name;
    }
}

TEST(OutputFiles, AFullDiskIsAnErrorAndKeepsTheEarlierFile) {
    for (const auto format : allFormats) {
        const TemporaryFolder folder;
        folder.write("a.pdf", "earlier");
        FileOutput output({.folder = folder.path(), .format = format});
        const auto printOnFullDisk = [&] {
            const FullDisk full(2000);
            print(output, "a", {sheetSaying(Text("x").repeated(2000))});
        };
        EXPECT_THAT(printOnFullDisk, ThrowsMessage<Error>(StartsWith("cannot write to " + folder.path().string())));
        EXPECT_THAT(folder.files(), ElementsAre("a.pdf"));
        EXPECT_EQ(readFile(folder / "a.pdf"), "earlier");
        EXPECT_THAT(output.written(), IsEmpty());
    }
}

/// A process that has ended, and whose number no other has yet.
pid_t goneProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

/// A run killed at once leaves its hidden file; the next run in that folder removes it, but never the file of a run
/// that is alive, nor one whose writer it cannot know: of another machine, or without the writer in its name. A host
/// name may hold dashes and digits, and a writer that holds its file's lock is alive, whatever its number says.
TEST(OutputFiles, ARunRemovesTheHiddenFilesOfDeadRunsOnly) {
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    const TemporaryFolder folder;
    const auto hidden = [&](const std::string& machine, pid_t writer) {
        return ".selvane-" + machine + '-' + std::to_string(writer) + "-17.part";
    };
    const std::string dead = hidden(host, goneProcess());
    const std::string locked = hidden(host, goneProcess());
    const std::vector<std::string> kept{hidden(host, getppid()), hidden(std::string(host) + "x", goneProcess()),
                                        hidden(host + ('-' + std::to_string(goneProcess())), getppid()),
                                        ".selvane-" + std::to_string(goneProcess()) + ".part", locked};
    for (const std::string& name : kept) folder.write(name, "");
    folder.write(dead, "");
    const int lock = open((folder / locked).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    FileOutput output({.folder = folder.path(), .format = OutputFormat::Dump});
    print(output, "a", {sheetSaying("x")});
    close(lock);

    std::vector<std::string> expected = kept;
    expected.push_back("a.dump");
    EXPECT_THAT(folder.files(), UnorderedElementsAreArray(expected));
}

/// A writer under a host name with dashes, or in another process namespace, keeps its hidden file while it writes:
/// "vm-31337" is no process 31337 of "vm", and a writer's number means nothing in another namespace. The hidden file
/// of a dead writer of the run's own host still goes.
TEST(OutputFiles, ALiveWritersFileIsKeptUnderAnyHostNameAndProcessNamespace) {
    if (runProgram({"unshare", "--uts", "--pid", "--fork", "true"}).status != 0) GTEST_SKIP() << "needs namespaces";
    struct Case {
        std::string sweeper;
        bool ownNamespace;
        bool deadRemoved;
    };
    for (const auto& [sweeper, ownNamespace, deadRemoved] : {Case{"vm", false, false}, Case{"vm-31337", true, true}}) {
        const TemporaryFolder folder;
        int ready[2] = {};
        int go[2] = {};
        ASSERT_EQ(pipe2(ready, O_CLOEXEC) | pipe2(go, O_CLOEXEC), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            if (unshare(CLONE_NEWUTS) != 0 || sethostname("vm-31337", 8) != 0) _exit(3);
            FileOutput output({.folder = folder.path(), .format = OutputFormat::Dump});
            const auto sink = output.open("live", Destination::Printer);
            sink->add(sheetSaying("x"));
            char byte = 0;
            close(go[1]);
            if (write(ready[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 0) _exit(4);
            try {
                sink->finish();
            } catch (const Error&) {
                _exit(5);
            }
            _exit(0);
        }
        close(ready[1]);
        close(go[0]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        const std::string dead = ".selvane-vm-31337-" + std::to_string(goneProcess()) + "-9.part";
        folder.write(dead, "");

        CommandLine sweep{"unshare", "--uts"};
        if (ownNamespace) sweep.insert(sweep.end(), {"--pid", "--fork"});
        sweep.insert(sweep.end(),
                     {"sh", "-c", "hostname \"$0\" && exec \"$@\"", sweeper, commandPath(), "print",
                      sourcePath("demo/jobs/invoice/vat_invoice.json"), "--to", "dump", "--out", folder.path()});
        const ProcessResult swept = runProgram(sweep);
        EXPECT_EQ(swept.status, 0) << swept.err;
        const std::string live = ".selvane-vm-31337-" + std::to_string(writer) + '-';
        EXPECT_THAT(folder.files(), Contains(StartsWith(live))) << sweeper;
        EXPECT_EQ(std::filesystem::exists(folder / dead), !deadRemoved) << sweeper;

        close(go[1]);
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_EQ(status, 0) << sweeper;
        EXPECT_TRUE(std::filesystem::exists(folder / "live.dump")) << sweeper;
        close(ready[0]);
    }
}

/// The pages of a PNG document are a folder that a later run replaces whole, however many pages either has, and
/// whichever of two runs at once finishes last; a link in its place is replaced, not followed.
TEST(OutputFiles, APngDocumentsPagesAreAllOfOneRun) {
    const TemporaryFolder folder;
    const auto pages = [](int count, const Text& run) {
        std::vector<Sheet> sheets;
        for (int page = 0; page < count; ++page) sheets.push_back(sheetSaying(run));
        return sheets;
    };
    const auto run = [&](int count, const Text& text) {
        FileOutput output({.folder = folder.path(), .format = OutputFormat::Png});
        print(output, "a", pages(count, text));
        return output.written();
    };
    const std::string shown = readFile(run(1, "second").front());
    run(6, "first");
    EXPECT_THAT(run(2, "second"), ElementsAre(folder / "a.png/a-001.png", folder / "a.png/a-002.png"));
    EXPECT_THAT(folder.files(), ElementsAre("a.png/a-001.png", "a.png/a-002.png"));
    EXPECT_EQ(readFile(folder / "a.png/a-002.png"), shown);

    FileOutput early({.folder = folder.path(), .format = OutputFormat::Png});
    FileOutput late({.folder = folder.path(), .format = OutputFormat::Png});
    const auto earlyPages = early.open("a", Destination::Printer);
    const auto latePages = late.open("a", Destination::Printer);
    for (int page = 0; page < 5; ++page) earlyPages->add(sheetSaying("first"));
    for (int page = 0; page < 3; ++page) latePages->add(sheetSaying("second"));
    earlyPages->finish();
    latePages->finish();
    EXPECT_THAT(folder.files(), ElementsAre("a.png/a-001.png", "a.png/a-002.png", "a.png/a-003.png"));
    EXPECT_EQ(readFile(folder / "a.png/a-003.png"), shown);

    const TemporaryFolder elsewhere;
    elsewhere.write("precious", "kept");
    std::filesystem::remove_all(folder / "a.png");
    std::filesystem::create_directory_symlink(elsewhere.path(), folder / "a.png");
    run(1, "second");
    EXPECT_THAT(folder.files(), ElementsAre("a.png/a-001.png"));
    EXPECT_THAT(elsewhere.files(), ElementsAre("precious"));
}

/// Where the file system cannot exchange two folders in one step, as over NFS, the earlier pages are renamed aside
/// first, and go all the same; when a rename fails, before or after that, they are back under their own name, and
/// when the run is killed there, after the next run's sweep.
TEST(OutputFiles, APngDocumentReplacesItsPagesWhereFoldersCannotBeExchanged) {
    const TemporaryFolder folder;
    const auto print = [&](const std::string& format) {
        return CommandLine{commandPath(), "print",      sourcePath("demo/jobs/statements/orders.json"), "--to", format,
                           "--out",       folder.path()};
    };
    ASSERT_EQ(runProgram(print("png")).status, 0);
    const std::string pages = "Zestawienie zamówień.png";
    folder.write(pages + "/stale", "");
    const auto unexchangeable = [&](const std::vector<std::string>& failures, const std::string& format = "png") {
        CommandLine traced{"strace", "-f", "-qq", "-o", "/dev/null", "-e", "inject=renameat2:error=EINVAL"};
        for (const std::string& failure : failures) traced.insert(traced.end(), {"-e", failure});
        const CommandLine printing = print(format);
        traced.insert(traced.end(), printing.begin(), printing.end());
        // The leak checker of a sanitized build cannot work under a tracer.
        return runProgram(traced, {.environment = {{"ASAN_OPTIONS", "detect_leaks=0"}}});
    };
    // The renames are: the new folder onto the earlier one, refused; the earlier one aside; the new one again.
    for (const char* failing : {"inject=rename:error=EIO:when=2", "inject=rename:error=EIO:when=3"}) {
        SCOPED_TRACE(failing);
        const ProcessResult failed = unexchangeable({failing});
        EXPECT_EQ(failed.status, 2);
        EXPECT_THAT(failed.err, HasSubstr("cannot write to " + (folder / pages).string() + ": Input/output error"));
        EXPECT_THAT(folder.files(), ElementsAre(pages + "/Zestawienie zamówień-001.png", pages + "/stale"));
    }
    // Killed between the last two, the run leaves the earlier pages hidden, and a later run on that file system gives
    // them their name back.
    unexchangeable({"inject=rename:error=EIO:signal=KILL:when=3"});
    EXPECT_THAT(folder.files(), AllOf(SizeIs(3), Each(StartsWith("."))));
    const ProcessResult later = unexchangeable({}, "dump");
    EXPECT_EQ(later.status, 0) << later.err;
    EXPECT_THAT(folder.files(),
                ElementsAre("Zestawienie zamówień.dump", pages + "/Zestawienie zamówień-001.png", pages + "/stale"));

    const ProcessResult result = unexchangeable({});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(folder.files(), ElementsAre("Zestawienie zamówień.dump", pages + "/Zestawienie zamówień-001.png"));
}

/// The calls of a traced run that flush a file or a folder or give a name: "flush F/H/1", "name F/H as F/*.pdf",
/// "flush names F", with F for `folder`, H for a hidden name and * for the name of a printout.
std::vector<std::string> publishingSteps(const std::string& trace, const std::string& folder) {
    const auto shown = [&](std::string path) {
        if (path.starts_with(folder)) path.replace(0, folder.size(), "F");
        path = std::regex_replace(path, std::regex(R"(\.selvane-[^/]*\.part)"), "H");
        return std::regex_replace(path, std::regex(R"([^/]*?(-\d{3})?\.(pdf|png|eml)$)"), "*$1.$2");
    };
    const std::regex flush(R"re((fdatasync|fsync)\(\d+<([^>]*)>\)\s+= 0)re");
    const std::regex name(R"re((?:rename|link|renameat2)\((?:[^,]*, )?"([^"]*)", (?:[^,]*, )?"([^"]*)".*\)\s+= 0)re");
    const std::regex nameWithin(R"re(renameat\(\d+<([^>]*)>, "([^"]*)", \d+<[^>]*>, "([^"]*)"\)\s+= 0)re");
    std::vector<std::string> steps;
    std::istringstream lines(trace);
    std::smatch call;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, call, flush)) {
            steps.push_back((call[1] == "fsync" ? "flush names " : "flush ") + shown(call[2]));
        } else if (std::regex_search(line, call, nameWithin)) {
            steps.push_back("name " + shown(call[1].str() + '/' + call[2].str()) + " as " +
                            shown(call[1].str() + '/' + call[3].str()));
        } else if (std::regex_search(line, call, name)) {
            steps.push_back("name " + shown(call[1]) + " as " + shown(call[2]));
        }
    }
    return steps;
}

/// What a run publishes survives a crash of the machine: its bytes are on the disk before it takes its name, and the
/// name after; a flush that fails is a failure to write, which leaves the earlier output whole.
TEST(OutputFiles, AFileIsOnTheDiskBeforeItTakesItsNameAndItsNameAfter) {
    const TemporaryFolder folder;
    const auto traced = [&](const std::string& job, const std::string& format, const std::string& failing = "",
                            const std::string& within = "") {
        const TemporaryFolder trace;
        CommandLine command{"strace", "-f",
                            "-y",     "-qq",
                            "-o",     trace / "calls",
                            "-e",     "trace=fdatasync,fsync,rename,renameat,renameat2,link"};
        if (!failing.empty()) command.insert(command.end(), {"-e", failing});
        command.insert(command.end(), {commandPath(), "print", sourcePath(job), "--out",
                                       within.empty() ? folder.path() : folder / within});
        if (!format.empty()) command.insert(command.end(), {"--to", format});
        // The leak checker of a sanitized build cannot work under a tracer.
        const ProcessResult result = runProgram(command, {.environment = {{"ASAN_OPTIONS", "detect_leaks=0"}}});
        return std::pair{result, publishingSteps(readFile(trace / "calls"), folder.path().string())};
    };
    const std::string orders = "demo/jobs/statements/orders.json";
    const std::vector<std::pair<std::string, std::vector<std::string>>> formats{
        {"pdf", {"flush F/H", "name F/H as F/*.pdf", "flush names F"}},
        {"png",
         {"flush F/H/1", "name F/H/1 as F/H/*-001.png", "flush names F/H", "name F/H as F/*.png", "flush names F"}},
    };
    for (const auto& [format, steps] : formats) {
        SCOPED_TRACE(format);
        ASSERT_EQ(traced(orders, format).first.status, 0);
        const std::vector<std::string> earlier = folder.files();
        const std::string earlierBytes = readFile(folder / earlier.back());
        for (const char* failing : {"inject=fdatasync:error=EIO", "inject=fsync:error=EIO:when=1"}) {
            const auto [failed, _] = traced(orders, format, failing);
            EXPECT_EQ(failed.status, 2) << failing;
            EXPECT_THAT(failed.err, HasSubstr("cannot write to " + folder.path().string())) << failing;
            EXPECT_THAT(failed.err, HasSubstr("Input/output error")) << failing;
            if (format == "png" || std::string(failing).starts_with("inject=fdatasync")) {
                EXPECT_EQ(folder.files(), earlier) << failing;
                EXPECT_EQ(readFile(folder / earlier.back()), earlierBytes) << failing;
            }
        }
        const auto [result, published] = traced(orders, format);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(published, steps);
    }
    // The outbox's messages likewise, which take a name of their own and never another's; the outbox is new, and has
    // its own name on the disk before a message goes into it.
    const auto [mailed, published] = traced("demo/jobs/invoiceruns/one_invoice_mail.json", "");
    EXPECT_EQ(mailed.status, 0) << mailed.err;
    EXPECT_THAT(published, ElementsAre("flush names F", "flush F/outbox/H", "name F/outbox/H as F/outbox/*.eml",
                                       "flush names F/outbox"));
    // So has each folder that the run makes for its output, in the folder above it.
    const auto [deeper, steps] = traced(orders, "pdf", "", "new/deeper");
    EXPECT_EQ(deeper.status, 0) << deeper.err;
    EXPECT_THAT(steps, ElementsAre("flush names F", "flush names F/new", "flush F/new/deeper/H",
                                   "name F/new/deeper/H as F/new/deeper/*.pdf", "flush names F/new/deeper"));
}

/// A run killed among its pages leaves the earlier pages whole, and its own in a hidden folder that the next run
/// removes.
TEST(OutputFiles, APngRunKilledMidwayLeavesTheEarlierPages) {
    const TemporaryFolder folder;
    const auto pages = [&](int count, bool killed) {
        FileOutput output({.folder = folder.path(), .format = OutputFormat::Png});
        const auto sink = output.open("a", Destination::Printer);
        for (int page = 0; page < count; ++page) sink->add(sheetSaying("x"));
        if (killed) raise(SIGKILL);
        sink->finish();
    };
    pages(4, false);
    const pid_t child = fork();
    if (child == 0) pages(3, true);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_THAT(folder.files(), AllOf(SizeIs(7), Contains(StartsWith(".selvane-")), Contains("a.png/a-004.png")));

    pages(2, false);
    EXPECT_THAT(folder.files(), ElementsAre("a.png/a-001.png", "a.png/a-002.png"));
}

/// A writer killed while the earlier pages are aside leaves them under a hidden name that keeps their own. A later
/// run gives it back to them, the user's files in the folder too, unless a newer folder has it: then they go. Pages
/// aside for a writer that is alive, or that holds their lock, are never touched.
TEST(OutputFiles, ARunGivesTheEarlierPagesOfAKilledWriterTheirNameBack) {
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    struct Case {
        std::string name;
        pid_t writer;
        bool locked;
        bool newer;
        std::vector<std::string> left;
    };
    const std::vector<Case> cases{
        {"gone", goneProcess(), false, false, {"a.png/a-001.png", "a.png/stale"}},
        {"newer", goneProcess(), false, true, {"a.png/a-001.png"}},
        {"alive", getppid(), false, false, {"ASIDE/a-001.png", "ASIDE/stale"}},
        {"locked", goneProcess(), true, false, {"ASIDE/a-001.png", "ASIDE/stale"}},
    };
    for (const auto& [name, writer, locked, newer, left] : cases) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        const std::string aside = ".a.png.selvane-" + std::string(host) + '-' + std::to_string(writer) + "-8.aside";
        folder.write(aside + "/a-001.png", "earlier");
        folder.write(aside + "/stale", "");
        if (newer) folder.write("a.png/a-001.png", "newer");
        const int lock = open((folder / aside).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_EQ(flock(lock, locked ? LOCK_EX : LOCK_UN), 0);
        SweptFolders swept;
        sweepOnce(swept, folder.path());
        close(lock);

        std::vector<std::string> expected;
        for (const std::string& file : left)
            expected.push_back(file.starts_with("ASIDE") ? aside + file.substr(5) : file);
        ASSERT_THAT(folder.files(), ElementsAreArray(expected));
        EXPECT_EQ(readFile(folder / expected.front()), newer ? "newer" : "earlier");
    }
}

TEST(OutputFiles, ACharacterJobIsUtf8WithFormFeeds) {
    const TemporaryFolder folder;
    FileOutput output({.folder = folder.path()});
    output.printText("Faktura", {{"┌ Żółć", "", "b"}, {"c"}});
    EXPECT_EQ(readFile(folder / "Faktura.txt"), "┌ Żółć\n\nb\n\fc\n\f");
}

TEST(Dump, ListsEachItemOnALineInFieldUnits) {
    const Rect paper{1, 2, 3, 4};
    const Sheet sheet{
        .size = {2970, 2100},
        .pageNumber = 7,
        .boxes = {{.field = {0, -50, 100.5, 1.0 / 3}, .paper = paper, .fill = Colour{}}},
        .images = {{.label = "logo", .field = {5, 6, 7, 8}, .paper = paper}},
        .lines = {{.field = {{9, 8}, {0, 8}}, .stroke = Stroke::Thick}},
        .texts = {{.text = "1 234,50", .field = {10, 20, 30, 40}, .style = {Align::Right}, .face = Face::Bold},
                  {.text = "\"Żak\"\n", .field = {10, 0, 30, 20}, .clip = paper}},
    };
    EXPECT_EQ(dumpSheet(sheet, 2), R"(2 sheet 2970 2100 page 7
2 box 0 -50 100.5 0.33 frame fill
2 image 5 6 7 8 "logo"
2 line 9 8 0 8 thick
2 text 10 20 30 40 right bold "1 234,50"
2 text 10 0 30 20 clipped "\"Żak\"\x0a"
)");
}

}  // namespace
}  // namespace selvane::test
