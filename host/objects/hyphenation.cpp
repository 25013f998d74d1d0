#include "host/objects/hyphenation.h"

#include <hyphen.h>
#include <iconv.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/error.h"

namespace selvane::standin {
namespace {

/// Two letters at least stay on each side of a break, as Polish typesetting has it.
constexpr int fewestLetters = 2;

std::string utf8Of(char32_t character) {
    std::string bytes;
    if (character < 0x80) {
        bytes += static_cast<char>(character);
    } else if (character < 0x800) {
        bytes += static_cast<char>(0xC0 | character >> 6);
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        bytes += static_cast<char>(0xE0 | character >> 12);
        bytes += static_cast<char>(0x80 | (character >> 6 & 0x3F));
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    }
    return bytes;
}

/// The first line of a dictionary names the encoding of its patterns, and so of the words that it is given.
std::string encodingOf(const std::filesystem::path& dictionary) {
    std::ifstream in(dictionary);
    std::string line;
    if (!std::getline(in, line)) throw Error("the hyphenation dictionary " + dictionary.string() + " cannot be read");
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

/// The code page's character `byte` as `converter` converts it: 0 where it cannot, or where it takes more than one
/// byte.
char singleByteOf(iconv_t converter, char byte) {
    std::string character = utf8Of(codePoint(byte));
    std::array<char, 8> out{};
    char* in = character.data();
    std::size_t inLeft = character.size();
    char* into = out.data();
    std::size_t outLeft = out.size();
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    const bool converted = iconv(converter, &in, &inLeft, &into, &outLeft) != static_cast<std::size_t>(-1);
    return converted && inLeft == 0 && out.size() - outLeft == 1 ? out[0] : '\0';
}

/// Each byte of code page 852 as a single byte of `encoding`; 0 for a character that the encoding lacks, or that
/// takes more than one byte in it.
std::array<char, 256> codePageIn(const std::string& encoding, const std::filesystem::path& dictionary) {
    const iconv_t converter = iconv_open(encoding.c_str(), "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw Error("the hyphenation dictionary " + dictionary.string() + " is in an unknown encoding: " + encoding);
    }
    std::array<char, 256> table{};
    for (std::size_t byte = 1; byte < table.size(); ++byte)
        table[byte] = singleByteOf(converter, static_cast<char>(byte));
    iconv_close(converter);
    return table;
}

bool isLetter(char byte) {
    const Text character = Text::fromBytes(std::string(1, byte));
    return character.upper() != character.lower();
}

/// What libhyphen gives of the breaks that change the letters around them, each freed as libhyphen allocates it.
struct Replacements {
    std::size_t count;
    char** texts = nullptr;
    int* positions = nullptr;
    int* cuts = nullptr;

    explicit Replacements(std::size_t letters) : count(letters) {}
    Replacements(const Replacements&) = delete;
    Replacements& operator=(const Replacements&) = delete;
    ~Replacements() {
        if (texts == nullptr) return;
        for (std::size_t i = 0; i < count; ++i) std::free(texts[i]);
        std::free(texts);
        std::free(positions);
        std::free(cuts);
    }
};

}  // namespace

const Hyphenation& Hyphenation::polish() {
    static const Hyphenation patterns("/usr/share/hyphen/hyph_pl_PL.dic");
    return patterns;
}

Hyphenation::Hyphenation(const std::filesystem::path& dictionary)
    : dictionary_(nullptr), encoded_(codePageIn(encodingOf(dictionary), dictionary)) {
    dictionary_ = hnj_hyphen_load(dictionary.c_str());
    if (dictionary_ == nullptr) {
        throw Error("the hyphenation dictionary " + dictionary.string() + " cannot be read");
    }
}

Hyphenation::~Hyphenation() {
    hnj_hyphen_free(dictionary_);
}

/// A word's own hyphen is a break too, where it is neither its first character nor its last.
std::vector<std::size_t> Hyphenation::points(const Text& word) const {
    const Text lower = word.lower();
    const std::string& bytes = lower.bytes();
    std::vector<std::size_t> points;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = endOfLetters(bytes, at);
        if (end == at && bytes[at] == '-' && at > 0 && at + 1 < bytes.size()) points.push_back(at + 1);
        if (end > at) addPointsOfLetters(encodedLetters(bytes.substr(at, end - at)), at, points);
        at = std::max(end, at + 1);
    }
    return points;
}

/// The end of the run of letters from `at` that the dictionary's encoding has.
std::size_t Hyphenation::endOfLetters(const std::string& bytes, std::size_t at) const {
    while (at < bytes.size() && isLetter(bytes[at]) && encoded_[static_cast<unsigned char>(bytes[at])] != 0) ++at;
    return at;
}

std::string Hyphenation::encodedLetters(const std::string& letters) const {
    std::string encoded;
    for (const char letter : letters) encoded += encoded_[static_cast<unsigned char>(letter)];
    return encoded;
}

/// Only the plain breaks are taken: a pattern that would change the letters around its break is passed over.
void Hyphenation::addPointsOfLetters(const std::string& letters, std::size_t start,
                                     std::vector<std::size_t>& points) const {
    if (letters.size() < 2 * fewestLetters) return;
    std::vector<char> hyphens(letters.size() + 5);
    Replacements replacements(letters.size());
    const int failed = hnj_hyphen_hyphenate3(
        dictionary_, letters.c_str(), static_cast<int>(letters.size()), hyphens.data(), nullptr, &replacements.texts,
        &replacements.positions, &replacements.cuts, fewestLetters, fewestLetters, fewestLetters, fewestLetters);
    for (std::size_t i = 0; failed == 0 && i + 1 < letters.size(); ++i) {
        const bool plain = replacements.texts == nullptr || replacements.texts[i] == nullptr;
        if ((hyphens[i] & 1) != 0 && plain) points.push_back(start + i + 1);
    }
}

}  // namespace selvane::standin
