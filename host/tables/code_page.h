#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace selvane::standin::db {

/// The code pages that a DBF file may keep its texts in. In memory every text is in code page 852.
enum class CodePage { Cp852, Mazovia, Windows1250, Utf8 };

/// The code page that byte 29 of a DBF header names; none for a mark that is not known.
std::optional<CodePage> codePageOfMark(unsigned char mark);
/// The code page that the text of a `.cpg` file names ("CP1250", "1250", "UTF-8", "cp852"), case-blind and with
/// blanks and line ends about it, and perhaps a byte-order mark before it; none for a name that is not known.
std::optional<CodePage> codePageNamed(std::string_view name);
const char* nameOf(CodePage page);

/// What the bytes of a text of unknown code page show of it: nothing beyond ASCII, which reads alike in every code
/// page; characters beyond it that are all sound UTF-8, as no text of a code page of one byte a character is but by
/// chance; or bytes that are not. A character that the end of the bytes cuts is as sound as its bytes so far.
enum class Spelling { Ascii, Utf8, OtherThanUtf8 };
Spelling spellingOf(std::string_view bytes);

/// Turns the bytes of texts between a file's code page and code page 852, one byte for one byte.
class Recoding {
public:
    explicit Recoding(CodePage page);

    bool isIdentity() const { return page_ == CodePage::Cp852; }
    CodePage page() const { return page_; }

    struct Recoded {
        std::size_t size = 0;  ///< Of the text now: of UTF-8, fewer bytes than characters beyond ASCII took
        bool whole = true;     ///< No character that code page 852 lacks became the nearest plain one, or '?'
        bool sound = true;     ///< Of UTF-8: no bytes that are not UTF-8 became '?'
    };
    /// Recodes `count` bytes in place.
    Recoded toHost(char* bytes, std::size_t count) const;
    /// As many bytes as `bytes`, whose blanks at the end give way to characters that take more bytes in the file.
    /// Throws Error, with the bare reason, for a character that the file's code page lacks or that does not fit.
    std::string toFile(std::string_view bytes) const;

private:
    Recoded fromUtf8(char* bytes, std::size_t count) const;
    std::string toUtf8(std::string_view bytes) const;

    CodePage page_;
    std::array<char, 256> toHost_{};
    std::array<bool, 256> lacking_{};
    std::array<char, 256> toFile_{};
    std::array<bool, 256> unwritable_{};
};

}  // namespace selvane::standin::db
