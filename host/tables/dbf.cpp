#include "host/tables/dbf.h"

#include <algorithm>

#include "host/tables/dbf_header.h"
#include "host/tables/memo_file.h"
#include "platform/error.h"

namespace selvane::standin::db {
namespace {

constexpr std::size_t binaryPointerWidth = 4;

/// The first byte of a file tells which kind of memo file goes with it.
MemoFile::Format announcedFormat(std::string_view table) {
    if (table.find_first_of("\x30\x31\x32\xF5") == 0) return MemoFile::Format::Fpt;
    return table.find_first_of("\x8B\xCB") == 0 ? MemoFile::Format::CountedDbt : MemoFile::Format::MarkedDbt;
}

std::optional<MemoFile> openMemos(std::string_view table, const DbfHeader& header, std::optional<FileBytes> file) {
    if (std::ranges::count(header.columns, ColumnType::Memo, &Column::type) == 0) return std::nullopt;
    if (!file) throw Error("its memo file (.dbt or .fpt) is missing");
    if (hasExtension(file->path, ".fpt")) return MemoFile(std::move(*file), MemoFile::Format::Fpt);
    const bool counted = announcedFormat(table) == MemoFile::Format::CountedDbt;
    return MemoFile(std::move(*file), counted ? MemoFile::Format::CountedDbt : MemoFile::Format::MarkedDbt);
}

std::size_t memoBlock(std::string_view cell) {
    if (cell.size() == binaryPointerWidth) return cell == "    " ? 0 : littleEndian(cell);
    const auto block = parseNumber(cell);
    if (!block || cell.find_first_not_of(" 0123456789") != std::string_view::npos) {
        throw Error("the pointer to the memo is damaged");
    }
    return static_cast<std::size_t>(*block);
}

/// Some programs pad with zero bytes. In memory those are blanks, so that keys and texts compare as they should.
void blankZeros(const std::vector<Column>& columns, std::span<char> record) {
    if (std::string_view(record.data(), record.size()).find('\0') == std::string_view::npos) return;
    for (const Column& column : columns) {
        if (column.type == ColumnType::Memo && column.width == binaryPointerWidth) continue;
        std::ranges::replace(record.subspan(column.offset, column.width), '\0', ' ');
    }
}

std::string takeRecords(std::string file, const DbfHeader& header, const Schema& schema) {
    file.erase(0, header.size).resize(header.recordCount * header.recordSize);
    for (std::size_t i = 0; i < header.recordCount; ++i) {
        const auto record = std::span(file).subspan(i * header.recordSize, header.recordSize);
        if (record.front() != ' ' && record.front() != '\0' && record.front() != Table::deletionMark) {
            throw Error("not a sound DBF file: record " + std::to_string(i + 1) + " is damaged");
        }
        blankZeros(schema.columns(), record);
    }
    return file;
}

/// Locks the very bytes of a record, and writes in place.
class DbfStorage : public Storage {
public:
    DbfStorage(const FileBytes& table, const DbfHeader& header, const Schema& schema, std::optional<MemoFile> memos)
        : path_(table.path),
          header_(table.bytes.substr(0, header.size)),
          columns_(schema.columns()),
          recordSize_(header.recordSize),
          memos_(std::move(memos)) {}

    Text memo(std::string_view cell) const override { return memos_->textAt(memoBlock(cell)); }
    std::string addMemo(const Text& /*text*/) override { throw Error("the memos of a DBF file are never written"); }
    bool canGrow() const override { return false; }

    bool lock(int record, std::string& bytes) override {
        if (!file_) file_.emplace(path_, DataFile::Access::Update);
        if (!file_->tryLock(offsetOf(record), recordSize_)) return false;
        try {
            bringUpToDate(record, bytes);
        } catch (...) {
            unlock(record);
            throw;
        }
        return true;
    }

    void unlock(int record) noexcept override { file_->unlock(offsetOf(record), recordSize_); }

    void write(int record, std::size_t offset, std::string_view bytes) override {
        file_->write(offsetOf(record) + offset, bytes);
    }

private:
    std::size_t offsetOf(int record) const {
        return header_.size() + static_cast<std::size_t>(record - 1) * recordSize_;
    }

    bool isRebuilt() const {
        const std::string_view layout = std::string_view(header_).substr(DbfHeader::layoutFrom);
        return file_->isUnlinked() || file_->read(DbfHeader::layoutFrom, layout.size()) != layout;
    }

    void bringUpToDate(int record, std::string& bytes) {
        std::string stored = file_->read(offsetOf(record), recordSize_);
        if (stored.size() != recordSize_ || isRebuilt()) throw Error("the file has been rebuilt since it was read");
        blankZeros(columns_, stored);
        if (memos_ && stored != bytes) memos_->reload();
        bytes = std::move(stored);
    }

    std::filesystem::path path_;
    std::string header_;
    std::vector<Column> columns_;
    std::size_t recordSize_;
    std::optional<MemoFile> memos_;
    std::optional<DataFile> file_;  ///< Opened by the first lock, so that a read-only folder can be printed from.
};

}  // namespace

std::shared_ptr<Table> parseDbf(FileBytes table, std::optional<FileBytes> memos) {
    try {
        const DbfHeader header = DbfHeader::parse(table.bytes);
        Schema schema(header.columns);
        auto storage =
            std::make_unique<DbfStorage>(table, header, schema, openMemos(table.bytes, header, std::move(memos)));
        std::string records = takeRecords(std::move(table.bytes), header, schema);
        return std::make_shared<Table>(table.path.string(), std::move(schema), std::move(records), std::move(storage));
    } catch (const Error& error) {
        throw Error(table.path.string() + ": " + error.what());
    }
}

std::optional<std::filesystem::path> memoFileOf(const FileBytes& table,
                                                const std::vector<std::filesystem::path>& namesakes) {
    const bool wantsFpt = announcedFormat(table.bytes) == MemoFile::Format::Fpt;
    for (const Name extension : {wantsFpt ? ".fpt" : ".dbt", wantsFpt ? ".dbt" : ".fpt"}) {
        for (const auto& file : namesakes) {
            if (hasExtension(file, extension)) return file;
        }
    }
    return std::nullopt;
}

}  // namespace selvane::standin::db
