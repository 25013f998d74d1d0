#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

// The items that a printout put on its sheets, read back from its page dumps, for the yardsticks to write again.
namespace selvane::bench {

constexpr double pointsPerUnit = 72.0 / 254;  ///< The dumps' places are in 0.1 mm.
constexpr double itemFontSize = 9;

struct ItemText {
    double x = 0;  ///< The left and the bottom of its field, measured from the sheet's bottom left corner.
    double y = 0;
    bool bold = false;
    std::string utf8;
};

struct ItemRule {
    std::array<double, 4> place{};  ///< From x, y to x, y; or a frame's left, bottom, right, top.
    bool frame = false;
};

struct ItemSheet {
    double width = 0;
    double height = 0;
    std::vector<std::array<double, 4>> fills;
    std::vector<ItemRule> rules;
    std::vector<ItemText> texts;
};

/// The sheets of the page dumps in a folder (`selvane print --to dump`), in the order of their files' names.
std::vector<ItemSheet> readDumps(const std::filesystem::path& folder);

/// Writes the sheets with bare Cairo: one path for each sheet's rules, one call for each run of glyphs in one font.
void writeWithCairo(const std::vector<ItemSheet>& sheets, const std::filesystem::path& pdf);
/// Writes the sheets as PDF content streams and nothing more: the least that any writer of these pages must do.
void writeDirectly(const std::vector<ItemSheet>& sheets, const std::filesystem::path& pdf);

}  // namespace selvane::bench
