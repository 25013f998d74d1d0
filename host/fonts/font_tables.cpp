#include "host/fonts/font_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "host/bytes/byte_order.h"
#include "platform/error.h"

namespace selvane::standin {
namespace {

[[noreturn]] void damaged(const std::string& reason) {
    throw Error(reason);
}

using Tables = std::map<std::string, std::string_view, std::less<>>;

/// Whether a file that starts with `kind` holds one face: TrueType outlines, or those of OpenType.
bool isFaceKind(std::string_view kind) {
    return kind == std::string_view("\0\1\0\0", 4) || kind == "true" || kind == "OTTO";
}

/// The offset of the table directory: a collection names where that of each of its faces starts.
std::size_t directoryOf(std::string_view file) {
    if (file.size() < 12) damaged("it is cut short within its header");
    const std::string_view kind = file.substr(0, 4);
    if (kind != "ttcf") {
        if (!isFaceKind(kind)) damaged("it is not a TrueType or OpenType font");
        return 0;
    }
    if (bigEndian<std::uint32_t>(file, 8) == 0) damaged("it is a collection of no faces");
    if (file.size() < 16) damaged("it is cut short within its header");
    const std::size_t first = bigEndian<std::uint32_t>(file, 12);
    if (first > file.size() - 12) damaged("its first face starts beyond the end of the file");
    return first;
}

/// The table that the directory's record at `record` names, which must lie within the file.
void addTable(Tables& tables, std::string_view file, std::size_t record) {
    const std::string tag(file.substr(record, 4));
    const std::size_t offset = bigEndian<std::uint32_t>(file, record + 8);
    const std::size_t length = bigEndian<std::uint32_t>(file, record + 12);
    const std::optional<std::string_view> held = bytesAt(file, offset, length);
    if (!held) damaged("its " + tag + " table runs past the end of the file, which is cut short or damaged");
    tables.emplace(tag, *held);
}

Tables tablesOf(std::string_view file) {
    constexpr std::size_t recordSize = 16;
    const std::size_t directory = directoryOf(file);
    const std::size_t count = bigEndian<std::uint16_t>(file, directory + 4);
    if (count > (file.size() - directory - 12) / recordSize) damaged("it is cut short within its table directory");
    Tables tables;
    for (std::size_t i = 0; i < count; ++i) addTable(tables, file, directory + 12 + i * recordSize);
    return tables;
}

std::string_view table(const Tables& tables, std::string_view tag, std::size_t leastLength) {
    const auto found = tables.find(tag);
    if (found == tables.end()) damaged("it has no " + std::string(tag) + " table");
    if (found->second.size() < leastLength) {
        damaged("its " + std::string(tag) + " table holds " + std::to_string(found->second.size()) +
                " bytes, too few for its header");
    }
    return found->second;
}

std::string bytesWhere(std::size_t held, std::size_t named, const std::string& namers) {
    return "holds " + std::to_string(held) + " bytes where its " + namers + " name " + std::to_string(named);
}

std::string versionOf(std::uint32_t version) {
    std::array<char, 16> written{};
    // Ten characters and the null, which are all that the format can give, fit.
    static_cast<void>(std::snprintf(written.data(), written.size(), "0x%08X", static_cast<unsigned>(version)));
    return written.data();
}

/// The names of the glyphs, which a PDF keeps for those that it embeds: of a version that names them as the three do,
/// and those of version 2 within the table.
void checkGlyphNames(const Tables& tables) {
    if (!tables.contains("post")) return;
    const std::string_view names = table(tables, "post", 32);
    const std::uint32_t version = bigEndian<std::uint32_t>(names, 0);
    constexpr std::uint32_t first = 0x00010000;
    constexpr std::uint32_t second = 0x00020000;
    constexpr std::uint32_t third = 0x00030000;
    if (version != first && version != second && version != third) {
        damaged("its post table names version " + versionOf(version) + ", which is neither 1, 2 nor 3");
    }
    if (version != second) return;
    const std::size_t count = names.size() >= 34 ? bigEndian<std::uint16_t>(names, 32) : 0;
    const std::size_t length = 34 + 2 * count;
    if (names.size() < length) {
        damaged("its post table " + bytesWhere(names.size(), length, std::to_string(count) + " glyph names"));
    }
}

/// The metrics of the face for Windows, which a PDF keeps too: as long as their version makes them.
void checkWindowsMetrics(const Tables& tables) {
    if (!tables.contains("OS/2")) return;
    const std::string_view metrics = table(tables, "OS/2", 78);
    const std::uint16_t version = bigEndian<std::uint16_t>(metrics, 0);
    constexpr std::array<std::size_t, 6> lengths{78, 86, 96, 96, 96, 100};
    const std::size_t length = lengths.at(std::min<std::size_t>(version, lengths.size() - 1));
    if (metrics.size() < length) {
        damaged("its OS/2 table holds " + std::to_string(metrics.size()) + " bytes where its version " +
                std::to_string(version) + " names " + std::to_string(length));
    }
}

/// The tables that every face has, each at least as long as its header.
struct Required {
    std::string_view head;
    std::string_view horizontalHeader;
    std::string_view maximums;
};

Required requiredTables(const Tables& tables) {
    const Required required{.head = table(tables, "head", 54),
                            .horizontalHeader = table(tables, "hhea", 36),
                            .maximums = table(tables, "maxp", 6)};
    table(tables, "cmap", 4);
    return required;
}

void checkUnits(std::string_view head) {
    constexpr std::uint32_t fewestUnits = 16;
    constexpr std::uint32_t mostUnits = 16384;
    const std::uint32_t units = bigEndian<std::uint16_t>(head, 18);
    if (units < fewestUnits || units > mostUnits)
        damaged("its head table names " + std::to_string(units) + " units to the em");
}

/// A full metric for each of the first glyphs that the hhea table names, and an advance for each one after them.
void checkHorizontalMetrics(const Tables& tables, std::string_view horizontalHeader, std::size_t glyphs) {
    const std::size_t metrics = bigEndian<std::uint16_t>(horizontalHeader, 34);
    if (metrics == 0) damaged("its hhea table names no horizontal metrics");
    const std::size_t metricsLength = 4 * metrics + 2 * (glyphs > metrics ? glyphs - metrics : 0);
    const std::string_view horizontalMetrics = table(tables, "hmtx", 0);
    if (horizontalMetrics.size() < metricsLength) {
        damaged("its hmtx table " + bytesWhere(horizontalMetrics.size(), metricsLength, "hhea and maxp tables"));
    }
}

/// The glyf table and the loca table that places each glyph in it, as long as the head table's format makes it.
void checkTrueTypeOutlines(const Tables& tables, std::string_view head, std::size_t glyphs) {
    table(tables, "glyf", 0);
    const std::size_t locationLength = (glyphs + 1) * (bigEndian<std::uint16_t>(head, 50) == 0 ? 2 : 4);
    const std::string_view locations = table(tables, "loca", 0);
    if (locations.size() < locationLength) {
        damaged("its loca table " + bytesWhere(locations.size(), locationLength, "head and maxp tables"));
    }
}

}  // namespace

void checkFontTables(std::string_view file) {
    const Tables tables = tablesOf(file);
    const Required required = requiredTables(tables);
    checkUnits(required.head);
    const std::size_t glyphs = bigEndian<std::uint16_t>(required.maximums, 4);
    if (glyphs == 0) damaged("its maxp table names no glyphs");
    checkHorizontalMetrics(tables, required.horizontalHeader, glyphs);
    checkGlyphNames(tables);
    checkWindowsMetrics(tables);
    if (!tables.contains("CFF ") && !tables.contains("CFF2")) checkTrueTypeOutlines(tables, required.head, glyphs);
}

}  // namespace selvane::standin
