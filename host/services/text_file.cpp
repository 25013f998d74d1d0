/*
 * Reads whole files into memory, as text or as JSON, and reports a failed read or parse as an
 * `Error` that names the path. Bytes in the form of UTF-8 are decoded as such, and others go to
 * `Text::fromBytes`. A missing file is empty text, but an error for JSON.
 */
#include "host/services/text_file.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/error.h"

namespace selvane::standin::business {
namespace {

std::string readBytes(const std::filesystem::path& file) {
    std::error_code notRegular;
    const auto size = std::filesystem::file_size(file, notRegular);
    if (notRegular) throw Error("cannot read " + file.string() + ": " + notRegular.message());
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken ends the read early and throws too.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw Error("cannot read " + file.string());
    }
    return bytes;
}

int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

// Counts the continuation bytes still due: "ł" is C5 82, where C5 has two leading ones and so
// makes one due, and 82 has one and settles it.
bool isUtf8(std::string_view bytes) {
    int continuationsDue = 0;
    for (const char byte : bytes) {
        const int ones = leadingOnes(byte);
        if ((ones == 1) != (continuationsDue > 0) || ones > 4) return false;
        continuationsDue = ones == 1 ? continuationsDue - 1 : std::max(ones - 1, 0);
    }
    return continuationsDue == 0;
}

}  // namespace

Text readTextFile(const std::filesystem::path& file) {
    std::error_code ignored;
    // Other failures of `status` are ignored here, because `readBytes` then reports them.
    if (std::filesystem::status(file, ignored).type() == std::filesystem::file_type::not_found) return {};
    std::string bytes = readBytes(file);
    if (!isUtf8(bytes)) return Text::fromBytes(std::move(bytes));
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(byteOrderMark)) bytes.erase(0, byteOrderMark.size());
    return Text::fromUtf8Lossy(bytes);
}

nlohmann::json readJsonFile(const std::filesystem::path& file) {
    try {
        return nlohmann::json::parse(readBytes(file));
    } catch (const nlohmann::json::exception& failure) {
        throw Error(file.string() + ": " + failure.what());
    }
}

}  // namespace selvane::standin::business
