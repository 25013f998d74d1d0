#include "host/tables/dbf.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "host/bytes/byte_order.h"
#include "host/tables/code_page.h"
#include "host/tables/dbf_blanks.h"
#include "host/tables/dbf_code_page.h"
#include "host/tables/dbf_header.h"
#include "host/tables/dbf_last_record.h"
#include "host/tables/dbf_locks.h"
#include "host/tables/memo_file.h"
#include "host/tables/record_blocks.h"
#include "platform/error.h"

namespace selvane::standin::db {
namespace {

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

bool isZeros(std::string_view bytes) {
    return !bytes.empty() && bytes.front() == '\0' &&
           std::memcmp(bytes.data(), bytes.data() + 1, bytes.size() - 1) == 0;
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

/// Reads the records where the file holds them, and gives them as the table keeps them.
class DbfStorage : public Storage {
public:
    /// Without a code page, the table's texts tell theirs.
    DbfStorage(std::filesystem::path path, DbfBytes bytes, const DbfHeader& header, std::optional<CodePage> page,
               const Schema& schema, DbfMemos memos, const Notices& notices)
        : path_(std::move(path)),
          held_(std::move(bytes.held)),
          layout_{.header = bytes.reader ? std::move(bytes.header) : held_.substr(0, header.size),
                  .recordSize = header.recordSize,
                  .recordCount = header.recordCount},
          texts_(path_, page, schema.columns(), notices),
          blanks_(path_, schema.columns(), notices),
          locks_(path_, layout_, notices),
          memos_(std::move(memos)) {
        if (bytes.reader) blocks_.emplace(std::move(bytes.reader), layout_);
    }

    Text memo(std::string_view cell) const override {
        const std::size_t block = memoBlock(cell);
        if (!memos_.file) memos_.file.emplace(*memos_.path, memos_.format);
        std::string text = memos_.file->textAt(block).bytes();
        texts_.memoInMemory(text);
        return Text::fromBytes(std::move(text));
    }

    std::string addMemo(const Text& /*text*/) override { throw Error("the memos of a DBF file are never written"); }

    HeldRecord record(int record) const override {
        const OwnThread::Checked checked = thread_.check();
        // A printout reads the cells of a record one after the other: whether the record must be recoded or blanked
        // is decided once for all of them, until a block is read again.
        if (const HeldRecord* given = last_.find(record)) return *given;
        return readAnew(record, checked);
    }

    HeldRecord stored(int record) const override { return held(record, thread_.check()); }

    bool readsStored() const override { return blocks_.has_value(); }
    void keepBlocksReadInTurn(bool keep) const override {
        if (blocks_) blocks_->keepBlocksReadInTurn(keep);
    }
    void walkToCome(RecordSequence records) const override {
        if (blocks_) blocks_->walkToCome(records);
    }
    int storedRun() const override { return blocks_ ? static_cast<int>(blocks_->reader().perBlock()) : 1; }

    int readStored(int first, std::span<char> into) const override {
        const std::size_t index = static_cast<std::size_t>(first - 1);
        const std::size_t size = layout_.recordSize;
        const std::size_t count =
            std::min(into.size() / size, layout_.recordCount - std::min(index, layout_.recordCount));
        blocks_->reader().read(index, into.first(count * size));
        for (std::size_t i = 0; i < count; ++i) checkMark(std::string_view(into.data() + i * size, size));
        return static_cast<int>(count);
    }

    /// Neither zeros nor asterisks to blank, nor characters to recode.
    bool keepsAsStored(std::string_view cell) const override {
        // A loop of its own: the cells compared are short, and a call to scan them costs more than they do.
        const bool recodes = texts_.recodes();
        for (const char c : cell) {
            if (c == '\0' || c == '*' || (recodes && isBeyondAscii(c))) return false;
        }
        return true;
    }

    void check(bool toLock) const override {
        if (!blocks_) return;
        const DataFile& file = blocks_->reader().file();
        const bool unlinked = toLock && file.isUnlinked();
        const std::string header = toLock && !unlinked ? file.read(0, layout_.header.size()) : std::string();
        checkUnchanged({.header = toLock && !unlinked ? std::optional<std::string_view>(header) : std::nullopt,
                        .unlinked = unlinked,
                        .bytes = file.size(),
                        .needed = offsetOf(static_cast<int>(layout_.recordCount) + 1)},
                       layout_.header);
    }

    bool lock(int record, std::string& bytes) override {
        std::optional<std::string> stored = locks_.lock(record);
        if (!stored) return false;
        try {
            inMemory(*stored);
        } catch (...) {
            locks_.unlock(record);
            throw;
        }
        bytes = std::move(*stored);
        return true;
    }

    void unlock(int record) noexcept override { locks_.unlock(record); }

    std::optional<LockHolder> lockHolder(int record) const override { return locks_.holder(record); }

    const std::filesystem::path* file() const override { return &path_; }

    /// The record as the file held it under the lock, with the changes, from the first of them to the end of the last.
    void write(int record, std::span<const CellChange> changes) override {
        check(false);  // bytes written beyond the end of a cut file would make it longer again, zeros before them
        for (const CellChange& change : changes) texts_.beforeWriting(change.bytes);
        std::string after = locks_.stored(record);
        std::size_t from = after.size();
        std::size_t to = 0;
        for (const CellChange& change : changes) {
            const std::string inFile = texts_.toFile(change.bytes);
            after.replace(change.offset, inFile.size(), inFile);
            from = std::min(from, change.offset);
            to = std::max(to, change.offset + inFile.size());
        }
        if (from >= to) return;
        const std::string before = locks_.write(record, std::move(after), from, to);
        if (blocks_) blocks_->rewrite(static_cast<std::size_t>(record - 1), before, locks_.stored(record));
    }

private:
    /// The record read, and recoded or blanked where it must be. Out of line, so that a record asked for again costs no
    /// more than the comparison.
    [[gnu::noinline]] HeldRecord readAnew(int record, OwnThread::Checked checked) const {
        const HeldRecord held = this->held(record, checked);
        const std::string_view bytes = held.bytes();
        const bool recoded = texts_.recodes() && holdsBeyondAscii(bytes);
        if (!recoded && !FieldBlanks::mayBlank(bytes)) return last_.keep(record, held);
        return last_.keepRewritten(record, held, [&](std::string& rewritten) { inMemory(rewritten); });
    }

    /// The record as its file holds it, checked.
    HeldRecord held(int record, OwnThread::Checked checked) const {
        const HeldRecord held =
            blocks_ ? blocks_->record(record, checked)
                    : HeldRecord(std::string_view(held_).substr(offsetOf(record), layout_.recordSize), heldLife_);
        checkMark(held.bytes());
        return held;
    }

    std::size_t offsetOf(int record) const {
        return layout_.header.size() + static_cast<std::size_t>(record - 1) * layout_.recordSize;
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

    /// A record as the file holds it becomes a record as the table keeps it.
    void inMemory(std::string& record) const {
        blanks_.blank(record);
        texts_.inMemory(record);
    }

    std::filesystem::path path_;
    std::string held_;    ///< The whole file, when it is not read from disk; it never changes
    LoadCount heldLife_;  ///< Of `held_`'s records: goes up only when the storage ends
    RecordLayout layout_;
    mutable TableTexts texts_;
    mutable FieldBlanks blanks_;
    LockedRecords locks_;
    mutable DbfMemos memos_;
    mutable LastRecord last_;
    mutable std::optional<RecordBlocks> blocks_;
    OwnThread thread_;  ///< The only one that may call `record` and `stored`, which made `blocks_`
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
