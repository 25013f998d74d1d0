#include "host/delivery/pending_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/error.h"
#include "support/process.h"

namespace selvane::test {
namespace {

namespace fs = std::filesystem;
using namespace standin;
using namespace testing;

std::string thisHost() {
    char host[256] = {};
    return gethostname(host, sizeof host - 1) == 0 ? host : "";
}

/// A process that has ended, and whose number no other has yet.
pid_t goneProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

/// The hidden name that a writer `writer` of this machine gives what it writes.
std::string hiddenOf(pid_t writer, int number) {
    return ".selvane-" + thisHost() + '-' + std::to_string(writer) + '-' + std::to_string(number) + ".part";
}

/// The names in `folder` itself, files and folders alike, sorted.
std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

/// "nothing", "a link", or what the file holds.
std::string whatIsAt(const fs::path& path) {
    const fs::file_status status = fs::symlink_status(path);
    if (!fs::exists(status)) return "nothing";
    return fs::is_symlink(status) ? "a link" : readFile(path);
}

/// The hidden name of a writer of this process on this machine: ".selvane-HOST-PID-NUMBER.part".
Matcher<std::string> hiddenOfThisProcess() {
    const std::string start = ".selvane-" + thisHost() + '-' + std::to_string(getpid()) + '-';
    return Truly([start](const std::string& name) {
        if (!name.starts_with(start) || !name.ends_with(".part")) return false;
        const std::string number = name.substr(start.size(), name.size() - start.size() - 5);
        return !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
    });
}

/// Whatever had the name before, the file is hidden while it is written and has the name, as a file of its own, once
/// published: an earlier file is replaced, and so is a link, whose target stays as it was.
TEST(DeliveryPendingFile, IsHiddenUntilPublishedAndThenReplacesWhatHadTheName) {
    enum class Earlier { Nothing, File, Link };
    for (const Earlier earlier : {Earlier::Nothing, Earlier::File, Earlier::Link}) {
        SCOPED_TRACE(static_cast<int>(earlier));
        const TemporaryFolder root;
        const TemporaryFolder elsewhere;
        const fs::path folder = root / "out";
        const fs::path precious = elsewhere.write("precious", "kept");
        if (earlier == Earlier::File) root.write("out/a.txt", "earlier");
        if (earlier == Earlier::Link) {
            fs::create_directories(folder);
            fs::create_symlink(precious, folder / "a.txt");
        }

        PendingFile file(folder);
        file.write("new ");
        file.write("bytes");
        std::vector<std::string> pending = entries(folder);
        ASSERT_THAT(pending, SizeIs(earlier == Earlier::Nothing ? 1 : 2));
        EXPECT_THAT(pending, Contains(hiddenOfThisProcess()));
        const char* const untouched[] = {"nothing", "earlier", "a link"};
        EXPECT_EQ(whatIsAt(folder / "a.txt"), untouched[static_cast<int>(earlier)]);

        EXPECT_EQ(file.publish("a.txt"), folder / "a.txt");
        EXPECT_THAT(entries(folder), ElementsAre("a.txt"));
        EXPECT_EQ(whatIsAt(folder / "a.txt"), "new bytes");
        EXPECT_EQ(readFile(precious), "kept");
        EXPECT_THAT(entries(elsewhere.path()), ElementsAre("precious"));
    }
}

/// A file that is never published goes with its object, and the folder is as it was.
TEST(DeliveryPendingFile, OneNeverPublishedLeavesTheFolderAsItWas) {
    const TemporaryFolder folder;
    folder.write("a.txt", "earlier");
    {
        PendingFile file(folder.path());
        file.write("half of it");
        ASSERT_THAT(entries(folder.path()), UnorderedElementsAre("a.txt", hiddenOfThisProcess()));
    }
    EXPECT_THAT(entries(folder.path()), ElementsAre("a.txt"));
    EXPECT_EQ(readFile(folder / "a.txt"), "earlier");
}

/// Where the name is in use, the file there stays as it is, and the new one hidden and pending, as a writer that tries
/// the next name needs it; otherwise it has the name, and keeps it when its object goes.
TEST(DeliveryPendingFile, PublishIfNewTakesOnlyAFreeName) {
    const TemporaryFolder folder;
    folder.write("a.txt", "earlier");
    {
        PendingFile file(folder.path());
        file.write("new");
        EXPECT_FALSE(file.publishIfNew("a.txt"));
        EXPECT_EQ(readFile(folder / "a.txt"), "earlier");
        EXPECT_THAT(entries(folder.path()), UnorderedElementsAre("a.txt", hiddenOfThisProcess()));

        EXPECT_TRUE(file.publishIfNew("b.txt"));
        EXPECT_EQ(readFile(folder / "b.txt"), "new");
    }
    EXPECT_THAT(entries(folder.path()), ElementsAre("a.txt", "b.txt"));
    EXPECT_EQ(readFile(folder / "a.txt"), "earlier");
    EXPECT_EQ(readFile(folder / "b.txt"), "new");
}

/// The pages are numbered in the order of adding, inside a folder of the document's name, which takes the place of
/// what had that name whole: none of an earlier run's pages stay, even where it had more. Until then the earlier
/// pages are all there.
TEST(DeliveryPendingPages, ReplaceTheEarlierFolderWhole) {
    const std::vector<std::vector<std::string>> earlierRuns{
        {},
        {"a.png"},
        {"a.png/a-001.png", "a.png/a-002.png", "a.png/a-003.png", "a.png/notes.txt"},
    };
    for (const std::vector<std::string>& earlier : earlierRuns) {
        SCOPED_TRACE(earlier.size());
        const TemporaryFolder folder;
        for (const std::string& file : earlier) folder.write(file, "earlier");

        PendingPages pages(folder.path());
        pages.add("first");
        pages.add("second");
        EXPECT_EQ(folder.files().size(), earlier.size() + 2);
        for (const std::string& file : earlier) EXPECT_EQ(readFile(folder / file), "earlier") << file;

        if (earlier == std::vector<std::string>{"a.png"}) {
            // A file of that name is the user's, not an earlier run's pages: it stays as it is.
            EXPECT_THAT(
                [&] { pages.publish("a", ".png"); },
                ThrowsMessage<selvane::Error>("cannot write to " + (folder / "a.png").string() + ": Not a directory"));
            EXPECT_EQ(readFile(folder / "a.png"), "earlier");
            continue;
        }
        EXPECT_THAT(pages.publish("a", ".png"), ElementsAre(folder / "a.png/a-001.png", folder / "a.png/a-002.png"));
        EXPECT_THAT(folder.files(), ElementsAre("a.png/a-001.png", "a.png/a-002.png"));
        EXPECT_THAT(entries(folder.path()), ElementsAre("a.png"));
        EXPECT_EQ(readFile(folder / "a.png/a-001.png"), "first");
        EXPECT_EQ(readFile(folder / "a.png/a-002.png"), "second");
    }
}

/// The number of a page has three digits at least.
TEST(DeliveryPendingPages, NumberThePagesWithThreeDigitsAtLeast) {
    const TemporaryFolder folder;
    PendingPages pages(folder / "out");
    for (int page = 1; page <= 10; ++page) pages.add(std::to_string(page));
    const std::vector<fs::path> published = pages.publish("FV 1-26", ".png");

    ASSERT_THAT(published, SizeIs(10));
    EXPECT_EQ(published[8], folder / "out/FV 1-26.png/FV 1-26-009.png");
    EXPECT_EQ(published[9], folder / "out/FV 1-26.png/FV 1-26-010.png");
    EXPECT_EQ(readFile(published[9]), "10");
}

/// What a writer of this machine left hidden goes when its lock is free and its process gone, a file or a folder of
/// pages; what a writer still holds, by its lock or by being alive, stays: a live `PendingFile` by both. A folder is
/// swept once for each set of swept folders, however often a run comes to write there.
TEST(DeliverySweep, RemovesWhatDeadWritersLeftOncePerFolder) {
    const TemporaryFolder folder;
    const TemporaryFolder other;
    const std::string deadFile = hiddenOf(goneProcess(), 17);
    const std::string deadPages = hiddenOf(goneProcess(), 18);
    const std::string locked = hiddenOf(goneProcess(), 19);
    const std::string alive = hiddenOf(getppid(), 20);
    folder.write(deadFile, "");
    folder.write(deadPages + "/1", "page");
    folder.write(locked, "");
    folder.write(alive, "");
    folder.write("a.txt", "the user's");
    other.write(deadFile, "");
    const int lock = open((folder / locked).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    PendingFile live(folder.path());
    live.write("alive");
    const std::vector<std::string> writing = entries(folder.path());

    SweptFolders swept;
    sweepOnce(swept, folder.path());
    std::vector<std::string> kept = writing;
    std::erase(kept, deadFile);
    std::erase(kept, deadPages);
    EXPECT_THAT(entries(folder.path()), ElementsAreArray(kept));

    // Left again after the sweep, it stays until another set of swept folders comes; another folder is swept still.
    folder.write(deadFile, "");
    sweepOnce(swept, folder.path());
    sweepOnce(swept, other.path());
    EXPECT_THAT(entries(folder.path()), Contains(deadFile));
    EXPECT_THAT(entries(other.path()), IsEmpty());
    SweptFolders later;
    sweepOnce(later, folder.path());
    close(lock);
    EXPECT_THAT(entries(folder.path()), ElementsAreArray(kept));

    EXPECT_EQ(live.publish("live.txt"), folder / "live.txt");
    EXPECT_EQ(readFile(folder / "live.txt"), "alive");
}

}  // namespace
}  // namespace selvane::test
