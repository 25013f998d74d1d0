#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::standin::db {

/// The code pages that a DBF file may keep its texts in. In memory every text is in code page 852.
enum class CodePage { Cp852, Mazovia, Windows1250 };

/// The code page that byte 29 of a DBF header names; none for a mark that is not known.
std::optional<CodePage> codePageOfMark(unsigned char mark);
const char* nameOf(CodePage page);

/// Turns the bytes of texts between a file's code page and code page 852, one byte for one byte.
class Recoding {
public:
    explicit Recoding(CodePage page);

    bool isIdentity() const { return page_ == CodePage::Cp852; }
    CodePage page() const { return page_; }

    /// A character that code page 852 lacks becomes the nearest plain one, or '?'. False when that happened.
    bool toHost(char* bytes, std::size_t count) const;
    /// Throws Error, with the bare reason, for a character that the file's code page lacks.
    std::string toFile(std::string_view bytes) const;

private:
    CodePage page_;
    std::array<char, 256> toHost_{};
    std::array<bool, 256> lacking_{};
    std::array<char, 256> toFile_{};
    std::array<bool, 256> unwritable_{};
};

}  // namespace selvane::standin::db
