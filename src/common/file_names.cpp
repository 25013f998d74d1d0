/*
 * Reduces a text to ASCII in three steps: "ß" is spelled out, the tables replace characters one
 * for one, and a last pass deals with whatever the tables left.
 */
#include "common/file_names.h"

#include <array>
#include <string_view>

namespace selvane {
namespace {

/// Each character of `from` becomes the one at the same place in `to`.
struct Substitution {
    const char* from;
    std::string_view to;
};

constexpr std::array substitutions{
    Substitution{"śęóąłżźćńĘÓĄŚŁŻŹĆŃ", "seoalzzcnEOASLZZCN"},
    Substitution{":/\\\"><*", "---'___"},
    Substitution{"ÄÖÜäöü", "AOUaou"},
    Substitution{"ÇçŠšČčÁáÔôÍíĚěÉéŽžÝýŘřŮůťŤĂăÂâÎî", "CcSsCcAaOoIiEeEeZzYyRrUutTAaAaIi"},
};

void substitute(std::string& bytes, const Substitution& substitution) {
    const Text from = substitution.from;
    for (char& byte : bytes) {
        // The place found in `from` indexes `to`, so the two need equal lengths, with one byte to
        // a character in `Text`; `at` throws when `to` is too short.
        const std::size_t place = from.bytes().find(byte);
        if (place != std::string::npos) byte = substitution.to.at(place);
    }
}

}  // namespace

Text USUNDZIWNEZNAKI(const Text& text) {
    // This cannot be a table entry, as it makes two characters of one.
    std::string bytes = text.replaced("ß", "ss").bytes();
    for (const Substitution& substitution : substitutions) substitute(bytes, substitution);

    std::string ascii;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= ' ') ascii += code < 128 ? byte : '_';
    }
    return Text::fromBytes(std::move(ascii));
}

}  // namespace selvane
