#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The yardstick of a printout: bare Cairo writing the very items that the printout put on its pages.
namespace selvane::bench {

struct BareText {
    double x = 0;
    double y = 0;
    bool bold = false;
    std::string utf8;
};

struct BareSheet {
    double width = 0;  ///< In 0.1 mm, as are the places.
    double height = 0;
    std::vector<std::array<double, 4>> boxes;
    std::vector<std::array<double, 4>> lines;
    std::vector<BareText> texts;
};

/// The sheets of the page dumps in a folder (`selvane print --to dump`).
std::vector<BareSheet> readDumps(const std::filesystem::path& folder);

/// One PDF of the sheets: each text one run of glyphs, each line and frame one stroke.
void writeBarePdf(const std::vector<BareSheet>& sheets, const std::filesystem::path& pdf);

}  // namespace selvane::bench
