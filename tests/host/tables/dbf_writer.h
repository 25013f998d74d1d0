#pragma once

#include <string>
#include <vector>

// The smallest DBF files that show a fault: a header, its fields, and records given byte for byte.
namespace selvane::test {

struct DbfField {
    std::string name;
    char type = 'C';
    int width = 0;
    int decimals = 0;
};

inline std::string littleEndian(std::size_t number, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i, number >>= 8) out += static_cast<char>(number & 0xFF);
    return out;
}

/// Each record is given without the byte that marks it deleted, which is a blank.
inline std::string dbfFile(const std::vector<DbfField>& fields, const std::vector<std::string>& records,
                           unsigned char codePageMark = 0) {
    std::size_t recordSize = 1;
    for (const DbfField& field : fields) recordSize += static_cast<std::size_t>(field.width);
    std::string header(32, '\0');
    header[0] = '\x03';
    header.replace(4, 4, littleEndian(records.size(), 4));
    header.replace(8, 2, littleEndian(32 + 32 * fields.size() + 1, 2));
    header.replace(10, 2, littleEndian(recordSize, 2));
    header[29] = static_cast<char>(codePageMark);
    for (const DbfField& field : fields) {
        std::string entry(32, '\0');
        entry.replace(0, field.name.size(), field.name);
        entry[11] = field.type;
        entry[16] = static_cast<char>(field.width);
        entry[17] = static_cast<char>(field.decimals);
        header += entry;
    }
    header += '\r';
    for (const std::string& record : records) header += ' ' + record;
    return header + '\x1A';
}

}  // namespace selvane::test
