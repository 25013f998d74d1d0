#include "host/delivery/safe_text.h"

#include <algorithm>

namespace selvane::standin {
namespace {

/// A character takes up to three bytes of UTF-8, and a name with its numbers and extension must fit in 255.
constexpr std::size_t longestStem = 75;

bool isControl(char c) {
    return static_cast<unsigned char>(c) < ' ' || c == '\x7F';
}

/// Files are mailed and copied, so what any common file system refuses is left out.
bool isReserved(char c) {
    return std::string_view(R"(/\:*?"<>|)").find(c) != std::string_view::npos;
}

Text withoutPdfExtension(const Text& name) {
    const Text extension = ".pdf";
    return name.lower().endsWith(extension) ? name.left(name.size() - extension.size()) : name;
}

}  // namespace

Text withoutControls(const Text& text, std::string_view kept) {
    std::string bytes = text.bytes();
    const auto unwanted = [&](char c) { return isControl(c) && kept.find(c) == std::string_view::npos; };
    std::replace_if(bytes.begin(), bytes.end(), unwanted, ' ');
    return Text::fromBytes(std::move(bytes));
}

Text fileStem(const Text& name) {
    std::string stem = withoutPdfExtension(oneLine(name)).bytes();
    std::replace_if(stem.begin(), stem.end(), isReserved, '-');
    // A leading dot would hide the file, and a leading dash make it look like an option.
    stem.erase(0, stem.find_first_not_of(". -"));
    stem.resize(std::min(stem.size(), longestStem));
    stem.erase(stem.find_last_not_of(". ") + 1);
    return NVL(Text::fromBytes(std::move(stem)), "wydruk");
}

}  // namespace selvane::standin
