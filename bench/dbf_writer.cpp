/*
 * Turns field specifications and a callback into a DBF file: a header, records of fixed width and
 * an end mark. `writeDbf` reuses one `RecordWriter` for all records, blanking it, letting the
 * callback set cells by name and appending its bytes. The record length in the header comes from
 * that same writer, so the two agree. Tables with a memo field also get a memo file beside them.
 */
#include "dbf_writer.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <stdexcept>

#include "platform/text.h"

namespace selvane::bench {
namespace {

constexpr std::size_t entrySize = 32;

// Lowest byte first: 300 in two bytes becomes 0x2C, 0x01. Bits beyond `width` bytes are dropped.
void putLittleEndian(std::string& bytes, std::size_t at, std::size_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string header(const std::vector<FieldSpec>& fields, std::size_t count, std::size_t recordSize, bool memos) {
    // One entry for the table itself, one for each field, and a closing byte: three fields give 32
    // × 4 + 1 = 129.
    const std::size_t size = entrySize * (fields.size() + 1) + 1;
    std::string bytes(size, '\0');
    bytes[0] = static_cast<char>(memos ? 0x83 : 0x03);
    bytes[1] = 126;  // 2026-01-01
    bytes[2] = 1;
    bytes[3] = 1;
    putLittleEndian(bytes, 4, count, 4);
    putLittleEndian(bytes, 8, size, 2);
    putLittleEndian(bytes, 10, recordSize, 2);
    bytes[29] = 0x64;  // code page 852, which a table without a mark would have to show by its texts
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t at = entrySize * (i + 1);
        // Cutting the name to ten bytes leaves the eleventh zero, which ends it.
        std::ranges::copy(fields[i].name.substr(0, 10), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        bytes[at + 11] = fields[i].type;
        bytes[at + 16] = static_cast<char>(fields[i].width);
        bytes[at + 17] = static_cast<char>(fields[i].decimals);
    }
    bytes[size - 1] = '\r';
    return bytes;
}

void writeEmptyMemos(const std::filesystem::path& table) {
    std::string block(512, '\0');
    putLittleEndian(block, 0, 1, 4);  // the next free block
    std::ofstream(std::filesystem::path(table).replace_extension(".dbt"), std::ios::binary) << block;
}

}  // namespace

// "N16.2" has its dot at 3, so the width is read from "16" and the decimals from "2". An empty
// form throws.
FieldSpec FieldSpec::parse(std::string name, std::string_view form) {
    FieldSpec field{.name = std::move(name), .type = form.at(0)};
    const auto number = [](std::string_view digits) {
        int value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    };
    const std::size_t dot = form.find('.');
    field.width = number(form.substr(1, dot == std::string_view::npos ? std::string_view::npos : dot - 1));
    if (dot != std::string_view::npos) field.decimals = number(form.substr(dot + 1));
    // These types have a set width, whatever the form says; "D" alone would otherwise leave it at
    // 0.
    if (field.type == 'D') field.width = 8;
    if (field.type == 'L') field.width = 1;
    if (field.type == 'M') field.width = 10;
    return field;
}

// Holds a reference to the fields, which must outlive the writer. Cells start at 1 because byte 0
// is the deletion mark, blank for a live record: widths 20 and 8 give offsets 1 and 21 and a
// record of 29 bytes.
RecordWriter::RecordWriter(const std::vector<FieldSpec>& fields) : fields_(fields) {
    std::size_t offset = 1;
    for (const FieldSpec& field : fields) {
        offsets_.push_back(offset);
        offset += static_cast<std::size_t>(field.width);
    }
    bytes_.assign(offset, ' ');
}

std::pair<const FieldSpec*, std::size_t> RecordWriter::find(std::string_view name) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name == name) return {&fields_[i], offsets_[i]};
    }
    throw std::invalid_argument("no field " + std::string(name));
}

RecordWriter& RecordWriter::text(std::string_view name, std::string_view utf8) {
    const auto [field, offset] = find(name);
    // A DBF file holds the application's code page.
    const Text text = Text::fromUtf8(utf8);
    // The cut comes after the conversion, so the width counts stored bytes, not those of UTF-8. A
    // shorter text leaves the rest of its cell as it was, which is why records are cleared first.
    const std::string_view cut = std::string_view(text.bytes()).substr(0, static_cast<std::size_t>(field->width));
    std::ranges::copy(cut, bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    return *this;
}

// Right-aligned: 12.5 in an N8.2 field becomes "12.50", three bytes into the cell. A number that
// does not fit throws, where a text is cut.
RecordWriter& RecordWriter::number(std::string_view name, double value) {
    const auto [field, offset] = find(name);
    char digits[64];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, field->decimals).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    const auto width = static_cast<std::size_t>(field->width);
    if (length > width) throw std::invalid_argument("too wide for " + field->name);
    std::ranges::copy(std::string_view(digits, length),
                      bytes_.begin() + static_cast<std::ptrdiff_t>(offset + width - length));
    return *this;
}

RecordWriter& RecordWriter::date(std::string_view name, std::string_view value) {
    return text(name, value);
}

RecordWriter& RecordWriter::logical(std::string_view name, bool value) {
    return text(name, value ? "T" : "F");
}

void RecordWriter::clear() {
    std::ranges::fill(bytes_, ' ');
}

void writeDbf(const std::filesystem::path& path, const std::vector<FieldSpec>& fields, std::size_t count,
              const RecordFiller& fill) {
    RecordWriter record(fields);
    const bool memos = std::ranges::any_of(fields, [](const FieldSpec& field) { return field.type == 'M'; });
    std::ofstream file(path, std::ios::binary);
    file << header(fields, count, record.bytes().size(), memos);
    for (std::size_t i = 0; i < count; ++i) {
        record.clear();
        fill(i, record);
        file << record.bytes();
    }
    file << '\x1A';
    // A stream stays failed after its first error, so this one check covers the header and all the
    // records.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
    if (memos) writeEmptyMemos(path);
}

}  // namespace selvane::bench
