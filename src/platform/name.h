#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

namespace selvane {

/// The name of a table, field, variable, member or entry point. The host's names are ASCII and case-blind.
/// A Name does not own its spelling.
class Name {
public:
    constexpr Name() = default;
    constexpr Name(const char* spelling) : Name(std::string_view(spelling)) {}
    constexpr Name(std::string_view spelling) : spelling_(spelling) {
        for (const char c : spelling) hash_ = hash_ * 131 + static_cast<unsigned char>(upper(c));
    }
    Name(const std::string& spelling) : Name(std::string_view(spelling)) {}

    constexpr std::string_view spelling() const { return spelling_; }
    std::string str() const { return std::string(spelling_); }
    constexpr bool empty() const { return spelling_.empty(); }
    constexpr std::size_t hash() const { return hash_; }

    friend constexpr bool operator==(Name a, Name b) {
        if (a.hash_ != b.hash_ || a.spelling_.size() != b.spelling_.size()) return false;
        for (std::size_t i = 0; i < a.spelling_.size(); ++i) {
            if (upper(a.spelling_[i]) != upper(b.spelling_[i])) return false;
        }
        return true;
    }

private:
    static constexpr char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

    std::string_view spelling_;
    std::size_t hash_ = 0;
};

/// A name that came from the input as an error line shows it: a control character written out, so that it neither
/// hides nor ends the line, and a long one cut at a letter's start, so that the line stays readable.
std::string shownName(Name name);

}  // namespace selvane

#pragma GCC visibility pop
