#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/text.h"

struct _HyphenDict;

namespace selvane::standin {

/// Where a word may be broken with a hyphen, by the patterns of a hyphenation dictionary.
class Hyphenation {
public:
    /// Debian's Polish patterns (hyphen-pl), read when a word is first hyphenated. They are never changed once read,
    /// so every host of the process shares them.
    static const Hyphenation& polish();

    /// Throws Error when the file cannot be read as a dictionary.
    explicit Hyphenation(const std::filesystem::path& dictionary);
    ~Hyphenation();
    Hyphenation(const Hyphenation&) = delete;
    Hyphenation& operator=(const Hyphenation&) = delete;

    /// The counts of characters of `word` after which it may be broken, rising. The runs of letters are
    /// hyphenated by the patterns, each leaving at least two letters on either side; a hyphen of the word's own
    /// may end a line too.
    std::vector<std::size_t> points(const Text& word) const;

private:
    std::size_t endOfLetters(const std::string& bytes, std::size_t at) const;
    /// `letters` in the dictionary's encoding, which has every one of them.
    std::string encodedLetters(const std::string& letters) const;
    void addPointsOfLetters(const std::string& letters, std::size_t start, std::vector<std::size_t>& points) const;

    _HyphenDict* dictionary_;
    /// Each byte of code page 852 in the dictionary's own encoding; 0 where it has none.
    std::array<char, 256> encoded_{};
};

}  // namespace selvane::standin
