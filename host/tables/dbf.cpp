#include "host/tables/dbf.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "host/bytes/byte_order.h"
#include "host/session/excerpt.h"
#include "host/tables/code_page.h"
#include "host/tables/dbf_header.h"
#include "host/tables/fingerprints.h"
#include "host/tables/memo_file.h"
#include "host/tables/record_blocks.h"
#include "platform/error.h"

namespace selvane::standin::db {
namespace {

constexpr std::size_t binaryPointerWidth = 4;

/// The first byte of a file tells which kind of memo file goes with it.
MemoFile::Format announcedFormat(std::string_view table) {
    const std::string_view first = table.substr(0, 1);
    if (first.find_first_of("\x30\x31\x32\xF5") == 0) return MemoFile::Format::Fpt;
    return first.find_first_of("\x8B\xCB") == 0 ? MemoFile::Format::CountedDbt : MemoFile::Format::MarkedDbt;
}

MemoFile::Format formatOf(std::string_view table, const std::filesystem::path& memos) {
    if (hasExtension(memos, ".fpt")) return MemoFile::Format::Fpt;
    const bool counted = announcedFormat(table) == MemoFile::Format::CountedDbt;
    return counted ? MemoFile::Format::CountedDbt : MemoFile::Format::MarkedDbt;
}

bool hasMemos(const DbfHeader& header) {
    return std::ranges::count(header.columns, ColumnType::Memo, &Column::type) > 0;
}

std::size_t memoBlock(std::string_view cell) {
    if (cell.size() == binaryPointerWidth) return cell == "    " ? 0 : littleEndian<std::uint32_t>(cell, 0);
    const auto block = parseNumber(cell);
    if (!block || cell.find_first_not_of(" 0123456789") != std::string_view::npos) {
        throw Error("the pointer to the memo is damaged");
    }
    return static_cast<std::size_t>(*block);
}

/// A whole record is looked at for zeros as it is read: memchr scans many bytes at a time.
bool hasZeros(std::string_view bytes) {
    return std::memchr(bytes.data(), '\0', bytes.size()) != nullptr;
}

bool isZeros(std::string_view bytes) {
    return !bytes.empty() && bytes.front() == '\0' &&
           std::memcmp(bytes.data(), bytes.data() + 1, bytes.size() - 1) == 0;
}

/// Some programs pad with zero bytes. In memory those are blanks, so that keys and texts compare as they should.
void blankZeros(const std::vector<Column>& columns, std::span<char> record) {
    if (!hasZeros(std::string_view(record.data(), record.size()))) return;
    for (const Column& column : columns) {
        if (column.type == ColumnType::Memo && column.width == binaryPointerWidth) continue;
        std::ranges::replace(record.subspan(column.offset, column.width), '\0', ' ');
    }
}

/// A number field filled with asterisks, as some programs write a number without a value, and others one that
/// overflowed the field.
bool isStars(std::string_view cell) {
    return cell.find('*') != std::string_view::npos && cell.find_first_not_of("* ") == std::string_view::npos;
}

/// A quick look for what may be such a field, past the record's mark.
bool mayHoldStars(std::string_view record) {
    return record.size() > 1 && std::memchr(record.data() + 1, '*', record.size() - 1) != nullptr;
}

bool isBeyondAscii(char c) {
    return (static_cast<unsigned char>(c) & 0x80U) != 0;
}

/// Of a whole record: eight bytes at a time, since a table whose code page its texts are still to tell looks at every
/// record that it reads, and most of them are ASCII alone.
bool holdsBeyondAscii(std::string_view bytes) {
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

std::string markOf(unsigned char mark) {
    char hex[8];
    static_cast<void>(std::snprintf(hex, sizeof hex, "0x%02X", mark));  // Four characters of a byte, and the null.
    return hex;
}

std::optional<std::filesystem::path> memoFileOf(std::string_view table,
                                                const std::vector<std::filesystem::path>& namesakes) {
    const bool wantsFpt = announcedFormat(table) == MemoFile::Format::Fpt;
    for (const Name extension : {wantsFpt ? ".fpt" : ".dbt", wantsFpt ? ".dbt" : ".fpt"}) {
        for (const auto& file : namesakes) {
            if (hasExtension(file, extension)) return file;
        }
    }
    return std::nullopt;
}

/// The file's bytes: held in memory, or read from the file as they are used.
struct DbfBytes {
    std::string held;
    std::unique_ptr<DataFile> reader;
    std::string header;  ///< Of the file that is read from
};

/// Its memo file, read when the first memo is.
struct DbfMemos {
    std::optional<std::filesystem::path> path;
    MemoFile::Format format = MemoFile::Format::MarkedDbt;
    std::optional<MemoFile> file;
};

/// Reads the records where the file holds them, locks their very bytes, and writes in place.
class DbfStorage : public Storage {
public:
    /// Without a code page, the table's texts tell theirs.
    DbfStorage(std::filesystem::path path, DbfBytes bytes, const DbfHeader& header, std::optional<CodePage> page,
               const Schema& schema, DbfMemos memos, const Notices& notices)
        : path_(std::move(path)),
          held_(std::move(bytes.held)),
          header_(bytes.reader ? std::move(bytes.header) : held_.substr(0, header.size)),
          columns_(schema.columns()),
          recordSize_(header.recordSize),
          recordCount_(header.recordCount),
          recoding_(page.value_or(CodePage::Cp852)),
          unnamed_(!page),
          undecided_(!page),
          recodes_(!page || !recoding_.isIdentity()),
          memos_(std::move(memos)),
          notices_(notices) {
        if (bytes.reader) {
            blocks_.emplace(std::move(bytes.reader),
                            RecordLayout{.header = header_, .recordSize = recordSize_, .recordCount = recordCount_});
        }
    }

    Text memo(std::string_view cell) const override {
        const std::size_t block = memoBlock(cell);
        if (!memos_.file) memos_.file.emplace(*memos_.path, memos_.format);
        std::string text = memos_.file->textAt(block).bytes();
        if (undecided_) settle(spellingOf(text));
        text.resize(recode(text.data(), text.size()));
        return Text::fromBytes(std::move(text));
    }

    std::string addMemo(const Text& /*text*/) override { throw Error("the memos of a DBF file are never written"); }

    HeldRecord record(int record) const override {
        const OwnThread::Checked checked = thread_.check();
        // A printout reads the cells of a record one after the other: whether the record must be recoded or blanked
        // is decided once for all of them, until a block is read again.
        if (record == last_.record && last_.held.isCurrent()) return last_.given;
        return readAnew(record, checked);
    }

    HeldRecord stored(int record) const override { return held(record, thread_.check()); }

    bool readsStored() const override { return blocks_.has_value(); }
    void keepBlocksReadInTurn(bool keep) const override {
        if (blocks_) blocks_->keepBlocksReadInTurn(keep);
    }
    void walkToCome(std::span<const int> records) const override {
        if (blocks_) blocks_->walkToCome(records);
    }
    int storedRun() const override { return blocks_ ? static_cast<int>(blocks_->reader().perBlock()) : 1; }

    int readStored(int first, std::span<char> into) const override {
        const std::size_t index = static_cast<std::size_t>(first - 1);
        const std::size_t count = std::min(into.size() / recordSize_, recordCount_ - std::min(index, recordCount_));
        blocks_->reader().read(index, into.first(count * recordSize_));
        for (std::size_t i = 0; i < count; ++i) {
            checkMark(std::string_view(into.data() + i * recordSize_, recordSize_));
        }
        return static_cast<int>(count);
    }

    /// Neither zeros nor asterisks to blank, nor characters to recode.
    bool keepsAsStored(std::string_view cell) const override {
        // A loop of its own: the cells compared are short, and a call to scan them costs more than they do.
        const bool recodes = recodes_.load(std::memory_order_relaxed);
        for (const char c : cell) {
            if (c == '\0' || c == '*' || (recodes && isBeyondAscii(c))) return false;
        }
        return true;
    }

    void check(bool toLock) const override {
        if (!blocks_) return;
        const DataFile& file = blocks_->reader().file();
        const bool unlinked = toLock && file.isUnlinked();
        const std::string header = toLock && !unlinked ? file.read(0, header_.size()) : std::string();
        checkUnchanged({.header = toLock && !unlinked ? std::optional<std::string_view>(header) : std::nullopt,
                        .unlinked = unlinked,
                        .bytes = file.size(),
                        .needed = offsetOf(static_cast<int>(recordCount_) + 1)},
                       header_);
    }

    bool lock(int record, std::string& bytes) override {
        if (!file_) file_.emplace(path_, DataFile::Access::Update);
        if (!file_->tryLock(offsetOf(record), recordSize_)) {
            tellLocked(record);
            return false;
        }
        try {
            bringUpToDate(record, bytes);
        } catch (...) {
            unlock(record);
            throw;
        }
        return true;
    }

    void unlock(int record) noexcept override {
        lockedStored_.erase(record);
        file_->unlock(offsetOf(record), recordSize_);
    }

    std::optional<LockHolder> lockHolder(int record) const override {
        if (!file_) return {};
        return db::lockHolder(*file_, offsetOf(record), recordSize_);
    }

    const std::filesystem::path* file() const override { return &path_; }

    /// The record as the file held it under the lock, with the changes, from the first of them to the end of the last.
    void write(int record, std::span<const CellChange> changes) override {
        check(false);  // bytes written beyond the end of a cut file would make it longer again, zeros before them
        if (undecided_ && std::ranges::any_of(changes, [](const CellChange& change) {
                return std::ranges::any_of(change.bytes, isBeyondAscii);
            })) {
            settle(Spelling::OtherThanUtf8, "nothing beyond ASCII has been read before a text beyond it is written");
        }
        const auto locked = lockedStored_.find(record);
        if (locked == lockedStored_.end()) throw Error("cannot write without the record's lock");
        std::string after = locked->second;
        std::size_t from = after.size();
        std::size_t to = 0;
        for (const CellChange& change : changes) {
            const std::string inFile = recoding_.toFile(change.bytes);
            after.replace(change.offset, inFile.size(), inFile);
            from = std::min(from, change.offset);
            to = std::max(to, change.offset + inFile.size());
        }
        if (from >= to) return;
        file_->write(offsetOf(record) + from, std::string_view(after).substr(from, to - from));
        file_->flush();
        const std::string before = std::exchange(locked->second, std::move(after));
        if (blocks_) blocks_->rewrite(static_cast<std::size_t>(record - 1), before, locked->second);
    }

private:
    /// The record read, and recoded or blanked where it must be. Out of line, so that a record asked for again costs no
    /// more than the comparison.
    [[gnu::noinline]] HeldRecord readAnew(int record, OwnThread::Checked checked) const {
        last_ = {.record = record, .held = held(record, checked)};
        last_.given = last_.held;
        const std::string_view bytes = last_.held.bytes();
        const bool recoded = recodes_.load(std::memory_order_relaxed) && holdsBeyondAscii(bytes);
        if (recoded || hasZeros(bytes) || mayHoldStars(bytes)) {
            ++rewrites_;
            scratch_.assign(bytes);
            inMemory(scratch_);
            last_.given = HeldRecord(scratch_, rewrites_);
        }
        return last_.given;
    }

    /// The record as its file holds it, checked.
    HeldRecord held(int record, OwnThread::Checked checked) const {
        const HeldRecord held =
            blocks_ ? blocks_->record(record, checked)
                    : HeldRecord::lasting(std::string_view(held_).substr(offsetOf(record), recordSize_));
        checkMark(held.bytes());
        return held;
    }

    /// A record that another holds stays as it is, which the user is told, with the holder where the system says.
    void tellLocked(int record) const {
        if (!notices_) return;
        const std::optional<LockHolder> holder = lockHolder(record);
        notices_(Text::fromUtf8Lossy(
            path_.string() + ", record " + std::to_string(record) + ": locked " +
            (holder && holder->process ? "by process " + std::to_string(*holder->process) : "elsewhere")));
    }

    std::size_t offsetOf(int record) const {
        return header_.size() + static_cast<std::size_t>(record - 1) * recordSize_;
    }

    /// A record is live by a blank, or by the zero byte that some programs mark it with, and deleted by `*`. Any
    /// other mark is damage, and so is a record of zeros alone, mark and all, which is what a damaged file or one that
    /// has been grown but not yet written holds: a live record of empty fields from a program that pads with zeros
    /// is not.
    static void checkMark(std::string_view bytes) {
        // The table names the record: the line says it once.
        if (isZeros(bytes)) throw DamagedRecord("damaged: its mark and its fields are all zero bytes");
        const char mark = bytes.front();
        if (mark != ' ' && mark != '\0' && mark != Table::deletionMark) {
            throw DamagedRecord("damaged: its mark is neither a blank, \"*\" nor a zero byte");
        }
    }

    /// How the texts of a record are spelled: as the worst of its fields.
    Spelling spellingOfTexts(std::string_view record) const {
        Spelling spelling = Spelling::Ascii;
        for (const Column& column : columns_) {
            if (column.type != ColumnType::Text) continue;
            const Spelling cell = spellingOf(record.substr(column.offset, column.width));
            if (cell == Spelling::OtherThanUtf8) return cell;
            spelling = std::max(spelling, cell);
        }
        return spelling;
    }

    std::string codePageFileName() const { return path_.stem().string() + ".cpg"; }

    /// Where neither the header nor a `.cpg` file names the code page, the first texts beyond ASCII that are read tell
    /// it, from what is read anyway: UTF-8 where they are sound UTF-8, and otherwise code page 852, which the user is
    /// told once with the file that would name another. Until then, texts of ASCII alone read alike in either.
    void settle(Spelling spelling, std::string_view reason = "its texts are not UTF-8") const {
        if (spelling == Spelling::Ascii) return;
        undecided_ = false;
        if (spelling == Spelling::Utf8) {
            recoding_ = Recoding(CodePage::Utf8);
            return;
        }
        recodes_.store(false, std::memory_order_relaxed);
        if (!notices_) return;
        notices_(Text::fromUtf8Lossy(path_.string() + ": neither its header nor a " + codePageFileName() +
                                     " beside it names its code page, and " + std::string(reason) +
                                     ": its texts are read as code page 852; a " + codePageFileName() +
                                     " that holds 1250 (for Windows-1250) or UTF-8 names another"));
    }

    /// Returns the size of the text now.
    std::size_t recode(char* bytes, std::size_t count) const {
        const Recoding::Recoded recoded = recoding_.toHost(bytes, count);
        if (unnamed_ && !recoded.sound) {
            // Its first texts beyond ASCII were UTF-8, and this one is not.
            if (std::exchange(noticedUnsound_, true) || !notices_) return recoded.size;
            const std::string cpg = codePageFileName();
            notices_(Text::fromUtf8Lossy(path_.string() +
                                         ": no code page is named for it, and its first texts beyond "
                                         "ASCII were UTF-8, as it is read, but others are not: they show ? for what "
                                         "is not; a " +
                                         cpg +
                                         " beside it that names their code page has them read "
                                         "in that"));
            return recoded.size;
        }
        if (recoded.whole || std::exchange(noticedLacking_, true)) return recoded.size;
        if (notices_) {
            notices_(Text::fromUtf8Lossy(path_.string() + ": its texts hold characters that code page 852 lacks; "
                                                          "they are shown as plain quotes and dashes, or as ?"));
        }
        return recoded.size;
    }

    /// Asterisks are read as an empty number, which the user is told once for the table, with the field.
    void blankStars(std::string& record) const {
        if (!mayHoldStars(record)) return;
        for (const Column& column : columns_) {
            const auto cell = std::span(record).subspan(column.offset, column.width);
            if (column.type != ColumnType::Number || !isStars(std::string_view(cell.data(), cell.size()))) continue;
            std::ranges::fill(cell, ' ');
            if (std::exchange(noticedStars_, true) || !notices_) continue;
            notices_(Text::fromUtf8Lossy(path_.string() + ": field " + column.name +
                                         " holds asterisks where a number should be; it is read as empty"));
        }
    }

    /// A record as the file holds it becomes a record as the table keeps it.
    void inMemory(std::string& record) const {
        blankZeros(columns_, record);
        blankStars(record);
        if (undecided_) settle(spellingOfTexts(record));
        if (recoding_.isIdentity()) return;
        for (const Column& column : columns_) {
            if (column.type != ColumnType::Text) continue;
            // A field of UTF-8 holds fewer characters than bytes: they are padded, as the field would be.
            char* const cell = record.data() + column.offset;
            std::fill(cell + recode(cell, column.width), cell + column.width, ' ');
        }
    }

    void bringUpToDate(int record, std::string& bytes) {
        std::string stored = file_->read(offsetOf(record), recordSize_);
        const bool unlinked = file_->isUnlinked();
        const std::string header = unlinked ? std::string() : file_->read(0, header_.size());
        checkUnchanged({.header = header, .unlinked = unlinked, .bytes = stored.size(), .needed = recordSize_},
                       header_);
        lockedStored_[record] = stored;
        inMemory(stored);
        bytes = std::move(stored);
    }

    std::filesystem::path path_;
    std::string held_;  ///< The whole file, when it is not read from disk; it never changes
    std::string header_;
    std::vector<Column> columns_;
    std::size_t recordSize_;
    std::size_t recordCount_;
    mutable Recoding recoding_;
    bool unnamed_;                       ///< Neither the header nor a `.cpg` file names the code page
    mutable bool undecided_;             ///< Of such a table, while no text beyond ASCII has been read
    mutable std::atomic<bool> recodes_;  ///< Whether a byte beyond ASCII may read otherwise: of any thread
    mutable DbfMemos memos_;
    Notices notices_;
    mutable bool noticedLacking_ = false;
    mutable bool noticedUnsound_ = false;
    mutable bool noticedStars_ = false;
    mutable std::string scratch_;
    mutable std::size_t rewrites_ = 0;  ///< Goes up whenever `scratch_` is overwritten
    /// The last record that `record` gave, where its file's bytes lie, and as the table keeps it: those bytes, or
    /// `scratch_`.
    struct Given {
        int record = -1;
        HeldRecord held;
        HeldRecord given;
    };
    mutable Given last_;
    mutable std::optional<RecordBlocks> blocks_;
    OwnThread thread_;  ///< The only one that may call `record` and `stored`, which made `blocks_`
    std::map<int, std::string> lockedStored_;  ///< The bytes of each locked record as its file holds them
    std::optional<DataFile> file_;  ///< Opened by the first lock, so that a read-only folder can be printed from.
};

/// The bytes of the header, as many as it says it has.
std::string headerOf(const DataFile& file) {
    constexpr std::size_t sizeAt = 8;
    file.size();  // a folder or a device of that name is not read
    std::string header = file.read(0, sizeAt + 2);
    if (header.size() < sizeAt + 2) return header;
    return file.read(0, littleEndian<std::uint16_t>(header, sizeAt));
}

DbfHeader parsedHeader(const DataFile& file, std::string_view header) {
    const std::size_t size = file.size();
    return DbfHeader::parse(header, size, size == 0 ? std::string() : file.read(size - 1, 1));
}

/// The name in the `.cpg` file among those that share the table's name, if there is one.
std::optional<FileBytes> codePageFileOf(const std::vector<std::filesystem::path>& namesakes) {
    constexpr std::size_t longestName = 64;  // a longer file names no code page that is known
    const auto file = std::ranges::find_if(namesakes, [](const auto& path) { return hasExtension(path, ".cpg"); });
    if (file == namesakes.end()) return std::nullopt;
    try {
        const DataFile named(*file, DataFile::Access::Read);
        return FileBytes{*file, named.read(0, std::min(named.size(), longestName + 1))};
    } catch (const Error& error) {
        throw Error(file->string() + ": " + error.what());
    }
}

/// The code page that the header's mark names or, where the mark is 0, as most programs leave it, the one that a
/// `.cpg` file beside the table names, as some programs write; none where neither names one.
std::optional<CodePage> codePageOf(const std::filesystem::path& path, unsigned char mark,
                                   const std::optional<FileBytes>& named, const Notices& notices) {
    const auto tell = [&](const std::string& what) {
        if (notices)
            notices(Text::fromUtf8Lossy(path.string() + ": " + what + "; its texts are read as code page 852"));
    };
    if (mark == 0 && !named) return std::nullopt;
    if (mark == 0) {
        if (const auto page = codePageNamed(named->bytes)) return *page;
        const std::string_view name = named->bytes;
        tell("its code page file " + named->path.filename().string() + " names \"" +
             excerpt(name.substr(0, name.find_last_not_of(" \t\r\n") + 1)) +
             "\", which is not a code page that is known");
        return CodePage::Cp852;
    }
    if (const auto page = codePageOfMark(mark)) return *page;
    tell("its code page mark " + markOf(mark) + " is not one that is known");
    return CodePage::Cp852;
}

std::shared_ptr<Table> tableOf(std::filesystem::path path, DbfBytes bytes, DbfMemos memos,
                               const std::optional<FileBytes>& codePageFile, const Notices& notices) {
    const DbfHeader header = bytes.reader ? parsedHeader(*bytes.reader, bytes.header) : DbfHeader::parse(bytes.held);
    if (hasMemos(header) && !memos.file && !memos.path) throw Error("its memo file (.dbt or .fpt) is missing");
    const std::optional<CodePage> page = codePageOf(path, header.codePageMark, codePageFile, notices);
    Schema schema(header.columns);
    const int count = static_cast<int>(header.recordCount);
    std::string origin = path.string();
    auto storage = std::make_unique<DbfStorage>(std::move(path), std::move(bytes), header, page, schema,
                                                std::move(memos), notices);
    return std::make_shared<Table>(std::move(origin), std::move(schema), Table::InStorage{count}, std::move(storage));
}

}  // namespace

std::shared_ptr<Table> parseDbf(FileBytes table, std::optional<FileBytes> memos, const Notices& notices) {
    try {
        DbfMemos memoFile;
        if (memos) {
            const MemoFile::Format format = formatOf(table.bytes, memos->path);
            if (hasMemos(DbfHeader::parse(table.bytes))) memoFile.file.emplace(std::move(*memos), format);
        }
        return tableOf(table.path, {.held = std::move(table.bytes)}, std::move(memoFile), std::nullopt, notices);
    } catch (const Error& error) {
        throw Error(table.path.string() + ": " + error.what());
    }
}

std::shared_ptr<Table> openDbf(const std::filesystem::path& table, const std::vector<std::filesystem::path>& namesakes,
                               const Notices& notices) {
    try {
        DbfBytes bytes{.reader = std::make_unique<DataFile>(table, DataFile::Access::Read)};
        bytes.header = headerOf(*bytes.reader);
        DbfMemos memoFile;
        if (const auto memos = memoFileOf(bytes.header, namesakes)) {
            memoFile = {.path = *memos, .format = formatOf(bytes.header, *memos)};
        }
        return tableOf(table, std::move(bytes), std::move(memoFile), codePageFileOf(namesakes), notices);
    } catch (const Error& error) {
        throw Error(table.string() + ": " + error.what());
    }
}

}  // namespace selvane::standin::db
