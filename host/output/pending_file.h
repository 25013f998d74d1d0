#pragma once

#include <filesystem>
#include <string_view>

namespace selvane::standin {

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
    /// Ends the writing early, for a file that has to wait for many others.
    void close();
    /// Replaces whatever has that name in the folder. A link is replaced, not followed.
    std::filesystem::path publish(const std::string& name);
    /// False, and still pending, when the name is in use.
    bool publishIfNew(const std::string& name);

    /// Removes the hidden files that processes of this machine left in the folder when they died.
    static void removeAbandoned(const std::filesystem::path& folder);

private:
    std::filesystem::path folder_;
    std::filesystem::path hidden_;  ///< Empty once renamed.
    int descriptor_ = -1;
};

}  // namespace selvane::standin
