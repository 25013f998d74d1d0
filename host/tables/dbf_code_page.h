#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/tables/code_page.h"
#include "host/tables/column.h"
#include "host/tables/file.h"
#include "host/tables/storage.h"

namespace selvane::standin::db {

inline bool isBeyondAscii(char c) {
    return (static_cast<unsigned char>(c) & 0x80U) != 0;
}

/// Of a whole record: eight bytes at a time, since a table whose code page its texts are still to tell looks at every
/// record that it reads, and most of them are ASCII alone.
inline bool holdsBeyondAscii(std::string_view bytes) {
    constexpr std::uint64_t highBits = 0x8080808080808080ULL;
    constexpr std::size_t stride = 4 * sizeof(std::uint64_t);
    std::uint64_t seen = 0;
    std::size_t at = 0;
    for (; at + stride <= bytes.size(); at += stride) {
        std::uint64_t words[4];
        std::memcpy(words, bytes.data() + at, stride);
        seen |= words[0] | words[1] | words[2] | words[3];
    }
    for (; at < bytes.size(); ++at) seen |= static_cast<unsigned char>(bytes[at]);
    return (seen & highBits) != 0;
}

/// The name in the `.cpg` file among those that share the table's name, if there is one.
std::optional<FileBytes> codePageFileOf(const std::vector<std::filesystem::path>& namesakes);

/// The code page that the header's mark names or, where the mark is 0, as most programs leave it, the one that a
/// `.cpg` file beside the table names, as some programs write; none where neither names one.
std::optional<CodePage> codePageOf(const std::filesystem::path& path, unsigned char mark,
                                   const std::optional<FileBytes>& named, const Notices& notices);

/// The texts of a DBF table turned between its code page and the one kept in memory. Where neither the header nor a
/// `.cpg` file names the code page, the first texts beyond ASCII that are read tell it, from what is read anyway:
/// UTF-8 where they are sound UTF-8, and otherwise code page 852, which the user is told once with the file that would
/// name another. Until then, texts of ASCII alone read alike in either. What cannot be shown is told once a table.
class TableTexts {
public:
    /// Without a code page, the table's texts tell theirs.
    TableTexts(const std::filesystem::path& path, std::optional<CodePage> page, std::vector<Column> columns,
               Notices notices);

    /// Whether a byte beyond ASCII may read otherwise than it is stored: of any thread.
    bool recodes() const { return recodes_.load(std::memory_order_relaxed); }
    /// The texts of a record as the file holds them, in place, as the table keeps them.
    void inMemory(std::string& record);
    /// A memo's text as the file holds it, as the table keeps it.
    void memoInMemory(std::string& text);
    /// A field's bytes as the table keeps them, as the file is to hold them.
    std::string toFile(std::string_view bytes) const { return recoding_.toFile(bytes); }
    /// Before `bytes` are written: a text beyond ASCII written before one has been read settles the code page.
    void beforeWriting(std::string_view bytes);

private:
    /// How the texts of a record are spelled: as the worst of its fields.
    Spelling spellingOfTexts(std::string_view record) const;
    std::string codePageFileName() const;
    void settle(Spelling spelling, std::string_view reason = "its texts are not UTF-8");
    /// Returns the size of the text now.
    std::size_t recode(char* bytes, std::size_t count);

    std::filesystem::path path_;
    std::vector<Column> columns_;
    Recoding recoding_;
    bool unnamed_;               ///< Neither the header nor a `.cpg` file names the code page
    bool undecided_;             ///< Of such a table, while no text beyond ASCII has been read
    std::atomic<bool> recodes_;  ///< Whether a byte beyond ASCII may read otherwise: of any thread
    Notices notices_;
    bool noticedLacking_ = false;
    bool noticedUnsound_ = false;
};

}  // namespace selvane::standin::db
