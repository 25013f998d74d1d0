#include "host/objects/hyphenation.h"

#include <hyphen.h>
#include <iconv.h>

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

/// Each byte of code page 852 as a single byte of `encoding`; 0 for a character that the encoding lacks, or that
/// takes more than one byte in it.
std::array<char, 256> codePageIn(const std::string& encoding, const std::filesystem::path& dictionary) {
    const iconv_t converter = iconv_open(encoding.c_str(), "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw Error("the hyphenation dictionary " + dictionary.string() + " is in an unknown encoding: " + encoding);
    }
    std::array<char, 256> table{};
    for (std::size_t byte = 1; byte < table.size(); ++byte) {
        std::string character = utf8Of(codePoint(static_cast<char>(byte)));
        std::array<char, 8> out{};
        char* in = character.data();
        std::size_t inLeft = character.size();
        char* into = out.data();
        std::size_t outLeft = out.size();
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        const bool converted = iconv(converter, &in, &inLeft, &into, &outLeft) != static_cast<std::size_t>(-1);
        if (converted && inLeft == 0 && out.size() - outLeft == 1) table[byte] = out[0];
    }
    iconv_close(converter);
    return table;
}

bool isLetter(char byte) {
    const Text character = Text::fromBytes(std::string(1, byte));
    return character.upper() != character.lower();
}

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

std::vector<std::size_t> Hyphenation::points(const Text& word) const {
    const Text lower = word.lower();
    const std::string& bytes = lower.bytes();
    std::vector<std::size_t> points;
    for (std::size_t at = 0; at < bytes.size();) {
        if (!isLetter(bytes[at]) || encoded_[static_cast<unsigned char>(bytes[at])] == 0) {
            if (bytes[at] == '-' && at > 0 && at + 1 < bytes.size()) points.push_back(at + 1);
            ++at;
            continue;
        }
        std::string letters;
        const std::size_t start = at;
        for (; at < bytes.size() && isLetter(bytes[at]) && encoded_[static_cast<unsigned char>(bytes[at])] != 0; ++at) {
            letters += encoded_[static_cast<unsigned char>(bytes[at])];
        }
        addPointsOfLetters(letters, start, points);
    }
    return points;
}

/// Only the plain breaks are taken: a pattern that would change the letters around its break is passed over.
void Hyphenation::addPointsOfLetters(const std::string& letters, std::size_t start,
                                     std::vector<std::size_t>& points) const {
    if (letters.size() < 2 * fewestLetters) return;
    std::vector<char> hyphens(letters.size() + 5);
    char** replacements = nullptr;
    int* positions = nullptr;
    int* cuts = nullptr;
    const int failed = hnj_hyphen_hyphenate3(dictionary_, letters.c_str(), static_cast<int>(letters.size()),
                                             hyphens.data(), nullptr, &replacements, &positions, &cuts, fewestLetters,
                                             fewestLetters, fewestLetters, fewestLetters);
    for (std::size_t i = 0; failed == 0 && i + 1 < letters.size(); ++i) {
        const bool plain = replacements == nullptr || replacements[i] == nullptr;
        if ((hyphens[i] & 1) != 0 && plain) points.push_back(start + i + 1);
    }
    if (replacements != nullptr) {
        for (std::size_t i = 0; i < letters.size(); ++i) std::free(replacements[i]);
        std::free(replacements);
        std::free(positions);
        std::free(cuts);
    }
}

}  // namespace selvane::standin
