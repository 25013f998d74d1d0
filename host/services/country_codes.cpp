/*
 * Turns a country, given as a code or as a Polish name, into a two-letter code by searching a
 * fixed table.
 */
#include "host/services/country_codes.h"

#include <string_view>

namespace selvane::standin::business {
namespace {

struct Country {
    const char* code;
    // Must be in lower case with its Polish letters, since `kod` lowers the given name and
    // compares the bytes; otherwise the entry would never match.
    std::string_view name;
};

// The codes are those of VAT numbers, in which Greece is EL.
constexpr Country countries[]{
    {"AT", "austria"},
    {"BE", "belgia"},
    {"BG", "bułgaria"},
    {"BY", "białoruś"},
    {"CA", "kanada"},
    {"CH", "szwajcaria"},
    {"CN", "chiny"},
    {"CY", "cypr"},
    {"CZ", "czechy"},
    {"DE", "niemcy"},
    {"DK", "dania"},
    {"EE", "estonia"},
    {"EL", "grecja"},
    {"ES", "hiszpania"},
    {"FI", "finlandia"},
    {"FR", "francja"},
    {"GB", "wielka brytania"},
    {"HR", "chorwacja"},
    {"HU", "węgry"},
    {"IE", "irlandia"},
    {"IT", "włochy"},
    {"JP", "japonia"},
    {"LT", "litwa"},
    {"LU", "luksemburg"},
    {"LV", "łotwa"},
    {"MT", "malta"},
    {"NL", "holandia"},
    {"NO", "norwegia"},
    {"PL", "polska"},
    {"PT", "portugalia"},
    {"RO", "rumunia"},
    {"SE", "szwecja"},
    {"SI", "słowenia"},
    {"SK", "słowacja"},
    {"TR", "turcja"},
    {"UA", "ukraina"},
    {"US", "stany zjednoczone"},
};

}  // namespace

Text CountryCodes::kod(const Text& country) {
    if (country.blank()) return "PL";
    const Text given = country.trimmed();
    // Two characters are taken for a code and not looked up: " de" gives "DE", and a pair outside
    // the table passes through as well.
    if (given.size() == 2) return given.upper();
    const std::string name = given.lower().utf8();
    // "Czechy" is lowered to "czechy" and found as CZ.
    for (const Country& known : countries) {
        if (known.name == name) return known.code;
    }
    return "XX";
}

}  // namespace selvane::standin::business
