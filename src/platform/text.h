#pragma once

#include <compare>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

namespace selvane {

/// A text in code page 852, as the host stores it: one byte a character, so widths, cuts and padding are exact.
/// Positions count from 0. A blank is the space character.
class Text {
public:
    static constexpr std::size_t npos = std::string::npos;

    Text() = default;
    /// From a UTF-8 literal. Throws Error on a character outside the code page.
    Text(const char* utf8) : Text(fromUtf8(utf8)) {}

    /// Throws Error on malformed input or a character outside the code page.
    static Text fromUtf8(std::string_view utf8);
    /// For outside input: whatever the code page cannot hold becomes "?".
    static Text fromUtf8Lossy(std::string_view utf8);
    static Text fromBytes(std::string codePage852);
    static Text blanks(std::size_t count) { return fromBytes(std::string(count, ' ')); }

    const std::string& bytes() const { return bytes_; }
    std::string utf8() const;

    std::size_t size() const { return bytes_.size(); }
    /// Has no characters at all. A field read from a table is padded: test it with `blank`.
    bool empty() const { return bytes_.empty(); }
    /// Holds nothing but blanks, tabs and line breaks: what the host calls an empty text.
    bool blank() const { return bytes_.find_first_not_of(" \t\r\n") == npos; }

    Text trimmed() const&;
    /// The same made of this text's own bytes, for one that is not kept, such as a field as it is read.
    Text trimmed() &&;
    Text trimmedLeft() const;
    Text trimmedRight() const;
    Text upper() const;
    Text lower() const;

    /// The cuts give what there is when the text is shorter.
    Text left(std::size_t count) const { return mid(0, count); }
    Text right(std::size_t count) const { return mid(count < size() ? size() - count : 0); }
    Text mid(std::size_t from, std::size_t count = npos) const;

    /// The paddings give exactly `width` characters: a longer text loses its end.
    Text paddedRight(std::size_t width) const;
    Text paddedLeft(std::size_t width) const;
    Text centred(std::size_t width) const;

    std::size_t find(const Text& part, std::size_t from = 0) const { return bytes_.find(part.bytes_, from); }
    bool contains(const Text& part) const { return find(part) != npos; }
    bool startsWith(const Text& part) const { return bytes_.starts_with(part.bytes_); }
    bool endsWith(const Text& part) const { return bytes_.ends_with(part.bytes_); }

    Text replaced(const Text& part, const Text& by) const;
    Text repeated(std::size_t times) const;
    /// One piece more than there are separators, empty pieces included.
    std::vector<Text> split(const Text& separator) const;

    Text& operator+=(const Text& more) {
        bytes_ += more.bytes_;
        return *this;
    }
    friend Text operator+(Text a, const Text& b) {
        a += b;
        return a;
    }
    friend bool operator==(const Text&, const Text&) = default;
    friend std::strong_ordering operator<=>(const Text&, const Text&) = default;

private:
    std::string bytes_;
};

/// Writes UTF-8.
std::ostream& operator<<(std::ostream& out, const Text& text);

/// The Unicode character that a byte of code page 852 stands for.
char32_t codePoint(char codePage852);

Text AJOIN(const std::vector<Text>& pieces, const Text& separator);

/// Every control character (below the blank, and DEL) becomes a blank, so that the text stays on one line of
/// whatever it is put into: a mail header, a file name, a field of a code.
Text withoutControlCharacters(const Text& text);

/// `text`, or `fallback` when it is blank.
inline Text NVL(const Text& text, const Text& fallback) {
    return text.blank() ? fallback : text;
}

/// Equality of keys and codes, which arrive with any amount of padding.
inline bool sameKey(const Text& a, const Text& b) {
    return a.trimmedRight() == b.trimmedRight();
}

}  // namespace selvane

#pragma GCC visibility pop
