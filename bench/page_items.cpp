/*
 * Turns the text lines of page dumps into sheets of fills, rules and texts. A line of kind "sheet"
 * opens a new sheet, and the item lines after it go to the newest one, so the order of lines
 * matters.
 */
#include "page_items.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace selvane::bench {
namespace {

std::string unquoted(const std::string& line) {
    std::string text;
    // Stops at the first quote that no backslash precedes.
    for (std::size_t i = line.find('"') + 1; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] != '\\') {
            text += line[i];
        } else if (line[++i] == 'x') {
            // Two hex digits make one byte, so \xc3\xa9 gives the two bytes of a single UTF-8
            // character.
            text += static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            text += line[i];
        }
    }
    return text;
}

// Looks only before the first quote, so a text that contains " bold" does not turn bold. The space
// ties the match to a word's start, not its end.
bool hasFlag(const std::string& line, const std::string& flag) {
    return line.substr(0, line.find('"')).find(' ' + flag) != std::string::npos;
}

void addItem(ItemSheet& sheet, const std::string& kind, std::istringstream& words, const std::string& line) {
    std::array<double, 4> place{};
    for (double& number : place) words >> number;
    if (kind == "box" && hasFlag(line, "frame")) sheet.rules.push_back({place, true});
    // A box with both flags yields a rule and a fill.
    if (kind == "box" && hasFlag(line, "fill")) sheet.fills.push_back(place);
    if (kind == "line") sheet.rules.push_back({place, false});
    if (kind == "text") sheet.texts.push_back({place[0], place[1], hasFlag(line, "bold"), unquoted(line)});
}

void readDump(const std::filesystem::path& file, std::vector<ItemSheet>& sheets) {
    std::ifstream dump(file);
    for (std::string line; std::getline(dump, line);) {
        std::istringstream words(line);
        std::string number;
        std::string kind;
        words >> number >> kind;
        if (kind == "sheet") {
            sheets.emplace_back();
            words >> sheets.back().width >> sheets.back().height;
        } else if (!sheets.empty()) {
            addItem(sheets.back(), kind, words, line);
        }
    }
}

}  // namespace

std::vector<ItemSheet> readDumps(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".dump") files.push_back(entry.path());
    }
    // A directory iterator promises no order.
    std::ranges::sort(files);
    std::vector<ItemSheet> sheets;
    for (const auto& file : files) readDump(file, sheets);
    if (sheets.empty()) throw std::runtime_error("no page dumps in " + folder.string());
    return sheets;
}

}  // namespace selvane::bench
