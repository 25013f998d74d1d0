#pragma once

#include "layout/list_window.h"

// The criteria lines of the registers.
namespace selvane::fixedassets {

/// Ready lines, as a window's `kryterium` and the callers of the page heads give them. Nil stands for an empty one.
std::vector<Text> readCriteria(const Input& lines);
inline std::vector<Text> windowCriteria(const ListWindow& window) {
    return readCriteria(window["kryterium"]);
}

/// Whether the second filter of a window is the depreciation method; without it the later ones move up.
enum class MethodFilter { Present, Absent };

/// A line for each filter that the user has ticked.
std::vector<Text> tickedFilters(Host& host, const ListWindow& window, MethodFilter method);

/// The name of a depreciation method, "none" included; a code out of range counts as the nearest of the four.
Text nearestMethodName(Host& host, double code);

}  // namespace selvane::fixedassets
