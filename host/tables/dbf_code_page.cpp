#include "host/tables/dbf_code_page.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "host/session/excerpt.h"
#include "platform/error.h"

namespace selvane::standin::db {
namespace {

std::string markOf(unsigned char mark) {
    char hex[8];
    static_cast<void>(std::snprintf(hex, sizeof hex, "0x%02X", mark));  // Four characters of a byte, and the null.
    return hex;
}

}  // namespace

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

TableTexts::TableTexts(const std::filesystem::path& path, std::optional<CodePage> page, std::vector<Column> columns,
                       Notices notices)
    : path_(path),
      columns_(std::move(columns)),
      recoding_(page.value_or(CodePage::Cp852)),
      unnamed_(!page),
      undecided_(!page),
      recodes_(!page || !recoding_.isIdentity()),
      notices_(std::move(notices)) {}

void TableTexts::inMemory(std::string& record) {
    if (undecided_) settle(spellingOfTexts(record));
    if (recoding_.isIdentity()) return;
    for (const Column& column : columns_) {
        if (column.type != ColumnType::Text) continue;
        // A field of UTF-8 holds fewer characters than bytes: they are padded, as the field would be.
        char* const cell = record.data() + column.offset;
        std::fill(cell + recode(cell, column.width), cell + column.width, ' ');
    }
}

void TableTexts::memoInMemory(std::string& text) {
    if (undecided_) settle(spellingOf(text));
    text.resize(recode(text.data(), text.size()));
}

void TableTexts::beforeWriting(std::string_view bytes) {
    if (undecided_ && std::ranges::any_of(bytes, isBeyondAscii)) {
        settle(Spelling::OtherThanUtf8, "nothing beyond ASCII has been read before a text beyond it is written");
    }
}

Spelling TableTexts::spellingOfTexts(std::string_view record) const {
    Spelling spelling = Spelling::Ascii;
    for (const Column& column : columns_) {
        if (column.type != ColumnType::Text) continue;
        const Spelling cell = spellingOf(record.substr(column.offset, column.width));
        if (cell == Spelling::OtherThanUtf8) return cell;
        spelling = std::max(spelling, cell);
    }
    return spelling;
}

std::string TableTexts::codePageFileName() const {
    return path_.stem().string() + ".cpg";
}

void TableTexts::settle(Spelling spelling, std::string_view reason) {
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

std::size_t TableTexts::recode(char* bytes, std::size_t count) {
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

}  // namespace selvane::standin::db
