#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace selvane::standin {

/// Text from outside (a server's reply, a name or value from a table, a file name, a job's key) as every message shows
/// it: each control character (C0, DEL, C1, and the separators that end a line in some readers) written as \u001b, and
/// each byte that is not UTF-8 as \xFF, so that nothing that it holds can end the line, move the cursor, change the
/// colours or ring the bell.
std::string visible(std::string_view utf8);
std::string visible(const Text& text);
inline std::string visible(const char* utf8) {
    return visible(std::string_view(utf8));
}
/// As `visible`, with each run of line breaks made one blank: a text of several lines told on one.
std::string visibleOnOneLine(std::string_view utf8);
/// The characters of `visible(utf8)`, one a string, for a message that cuts it to a length.
std::vector<std::string> visibleCharacters(std::string_view utf8);

/// What goes into a file or a header: the text with a blank for each control character but those that are `kept`.
Text withoutControls(const Text& text, std::string_view kept = {});

/// Trimmed, and unable to end a line or to start another.
inline Text oneLine(const Text& text) {
    return withoutControls(text).trimmed();
}

/// Any text made into a file name without its extension: short, visible, never empty, and naming no folder.
Text fileStem(const Text& name);

}  // namespace selvane::standin
