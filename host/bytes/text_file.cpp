/*
 * Reads a text file whole and decides from its bytes whether they are UTF-8; if not, they are
 * handed on unconverted. A missing file gives an empty text, while one that cannot be read throws
 * an `Error` with its path.
 */
#include "host/bytes/text_file.h"

#include <algorithm>
#include <bit>

#include "platform/error.h"

namespace selvane::standin::business {
namespace {

// 0 for ASCII, 1 for a continuation byte, 2 to 4 for the first byte of a sequence that long.
int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

bool isUtf8(std::string_view bytes) {
    int continuationsDue = 0;
    for (const char byte : bytes) {
        const int ones = leadingOnes(byte);
        // A continuation byte must come exactly when one is due: C5 81 passes, a lone B3 does not.
        if ((ones == 1) != (continuationsDue > 0) || ones > 4) return false;
        continuationsDue = ones == 1 ? continuationsDue - 1 : std::max(ones - 1, 0);
    }
    // Text that ends in the middle of a character is refused.
    return continuationsDue == 0;
}

}  // namespace

/// What is not a regular file is named by the system's reason, as "Is a directory".
WholeFile readRegularFile(const std::filesystem::path& file) {
    std::error_code notRegular;
    // Called for its error alone; the size is not used.
    static_cast<void>(std::filesystem::file_size(file, notRegular));
    if (notRegular) throw Error("cannot read " + file.string() + ": " + notRegular.message());
    try {
        return WholeFile(file);
    } catch (const UnreadableFile&) {
        throw Error("cannot read " + file.string());
    }
}

Text readTextFile(const std::filesystem::path& file) {
    std::error_code ignored;
    if (std::filesystem::status(file, ignored).type() == std::filesystem::file_type::not_found) return {};
    const WholeFile contents = readRegularFile(file);
    std::string_view bytes = contents.bytes();
    if (!isUtf8(bytes)) return Text::fromBytes(std::string(bytes));
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Dropped so that the mark does not become part of the text.
    if (bytes.starts_with(byteOrderMark)) bytes.remove_prefix(byteOrderMark.size());
    return Text::fromUtf8Lossy(bytes);
}

}  // namespace selvane::standin::business
