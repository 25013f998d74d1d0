#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::standin {

/// A hidden file or folder ".selvane-HOST-PID-NUMBER.part", made for one writer, who holds a lock on it until it has
/// its real name or is removed: a run that finds it unlocked knows that its writer is gone. Destroying the object
/// removes whatever still has the hidden name.
class HiddenEntry {
public:
    enum class Kind { File, Folder };

    /// Makes the folder if need be.
    HiddenEntry(std::filesystem::path folder, Kind kind);
    ~HiddenEntry();
    HiddenEntry(const HiddenEntry&) = delete;
    HiddenEntry& operator=(const HiddenEntry&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    const std::filesystem::path& path() const { return hidden_; }
    /// Open on the entry, and holding its lock.
    int descriptor() const { return descriptor_; }
    /// Gives the entry the name `name` in its folder, in place of whatever had it; a link is replaced, not followed.
    /// A folder that had the name stays whole under it until the entry takes its place. A folder never takes the name
    /// of a file, nor a file that of a folder. The path.
    std::filesystem::path publish(const std::string& name);
    /// Gives a file the name `name` as well, unless that is in use: then false, and the entry still pending.
    bool publishIfNew(const std::string& name);

private:
    std::filesystem::path folder_;
    std::filesystem::path hidden_;
    Kind kind_;
    int descriptor_ = -1;
};

/// A file that is written under a hidden name and gets its real one when it is whole. Until then, destroying the
/// object removes it. Every failure is an Error that names the folder or the file.
class PendingFile {
public:
    /// Makes the folder if need be.
    explicit PendingFile(std::filesystem::path folder);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    void write(std::string_view bytes);
    /// Replaces whatever has that name in the folder. A link is replaced, not followed.
    std::filesystem::path publish(const std::string& name);
    /// False, and still pending, when the name is in use.
    bool publishIfNew(const std::string& name);

private:
    void close();

    HiddenEntry entry_;
    int descriptor_ = -1;  ///< For writing; closed before the file is named, the lock staying with the entry.
};

/// The pages of one document, written into a hidden folder that gets its real name when the last page is whole. It
/// then takes the place of the earlier folder of that name in one step, so that a reader finds all the pages of one
/// run, never some of two.
class PendingPages {
public:
    /// Makes the folder if need be.
    explicit PendingPages(std::filesystem::path folder);

    void add(std::string_view bytes);
    /// Names the pages "STEM-001.png", "STEM-002.png" and so on in the order of adding, for the extension ".png",
    /// and the folder "STEM.png", which replaces whatever had that name. The paths of the pages.
    std::vector<std::filesystem::path> publish(const std::string& stem, const std::string& extension);

private:
    HiddenEntry entry_;
    int pages_ = 0;
};

/// The folders of a run that are clear of what killed runs left there.
using SweptFolders = std::set<std::filesystem::path>;

/// Before a run first writes into `folder`, clears up after the runs of this machine that were killed there: those
/// whose lock can be taken, and whose process is gone. What they were writing is removed. What they had set aside
/// gets its own name back, unless a folder has that name now: then it is removed, since that folder is newer.
void sweepOnce(SweptFolders& swept, const std::filesystem::path& folder);

}  // namespace selvane::standin
