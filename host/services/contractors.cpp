/*
 * Answers questions about a contractor by building one card of ready answers from its KLIENT
 * record and picking a field from that card. The methods that take a short name, and the two that
 * start from the current record's short name, go through `card`, which keeps the cards until the
 * table's state changes. `odczytaj` bypasses the cards and reads the current record itself, and
 * `zbudujAdres` works on its argument alone. The public methods return copies, so callers hold
 * nothing that a later clear could destroy.
 */
#include "host/services/contractors.h"

#include "platform/guards.h"

namespace selvane::standin::business {
namespace {

/// Of a firm with many contractors, those met last: enough for every one of a page's rows, little memory.
constexpr std::size_t keptCards = 1000;

/// One contractor's record, all empty for an unknown short name.
class Lookup : Query, public Lenient {
public:
    // Query is the first base, so the search has been made before Lenient is built on it; swapping
    // the bases would break that.
    Lookup(Host& host, const Text& shortName)
        : Query(host, table::KLIENT, {NAZWA_SKR.is(shortName)}), Lenient(static_cast<const Query&>(*this)) {}

    using Lenient::operator[];
    using Query::ran;
};

// The short form tries NAZWA_KR, then NAZWA_PEL, then the short name itself; the full form starts
// at NAZWA_PEL. A "#" in the stored name marks a line break: it stays for callers that ask for
// breaks and becomes a space for the others.
Text nameOf(const Lenient& contractor, const Text& shortName, NameForm form) {
    const Text fullName = NVL(contractor[NAZWA_PEL], shortName.trimmed());
    const Text name = form.full ? fullName : NVL(contractor[NAZWA_KR], fullName);
    return form.keepLineBreaks ? name : name.replaced("#", " ").trimmed();
}

Text townOf(const Lenient& contractor) {
    return joinPresent({contractor[KOD], contractor[MIASTO]}, " ");
}

Text addressOf(const Lenient& contractor) {
    return joinPresent({contractor[ADRES], townOf(contractor)}, ", ");
}

}  // namespace

Contractors::Card Contractors::cardOf(const Lenient& contractor, const Text& shortName) {
    Card card{.possiblyShortName = contractor[INCYDENT] ? nameOf(contractor, shortName, {}) : shortName.trimmed(),
              .nameAndAddress = joinPresent({nameOf(contractor, shortName, {}), addressOf(contractor)}, ", "),
              .address = addressOf(contractor),
              .street = contractor[ADRES],
              .town = townOf(contractor),
              .taxNumber = contractor[NIP].blank() ? Text() : joinPresent({contractor[NIP_KOD], contractor[NIP]}, " "),
              .taxCountry = contractor[NIP_KOD],
              .taxNumberAlone = contractor[NIP],
              .country = contractor[KRAJ],
              .oneOff = contractor[INCYDENT],
              .related = contractor[POWIAZANY]};
    // Fills all four slots of `names`: the full name without breaks goes to 2, with breaks to 3,
    // the short ones to 0 and 1.
    for (const bool full : {false, true}) {
        for (const bool keepLineBreaks : {false, true}) {
            const NameForm form{.full = full, .keepLineBreaks = keepLineBreaks};
            card.names[nameIndex(form)] = nameOf(contractor, shortName, form);
        }
    }
    return card;
}

// The reference holds until the next call, which may clear the cards or overwrite `uncached_`.
const Contractors::Card& Contractors::card(const Text& shortName) {
    Database::TableState state = database_.state(table::KLIENT);
    // `lastAsked_` points into `cards_`, so the two must be emptied together.
    if (state != state_) {
        cards_.clear();
        lastAsked_ = nullptr;
        state_ = std::move(state);
    }
    // Adding cards does not move those already in an unordered_map, so this pointer stays good
    // until a clear. Names are compared byte for byte, so the same name with a trailing space gets
    // a card of its own.
    if (lastAsked_ != nullptr && lastAsked_->first == shortName.bytes()) return lastAsked_->second;
    if (const auto found = cards_.find(shortName.bytes()); found != cards_.end()) {
        lastAsked_ = &*found;
        return found->second;
    }
    const Lookup contractor(host_, shortName);
    // A query that could not run has found nothing about the table.
    if (!contractor.ran()) return uncached_ = cardOf(contractor, shortName);
    // The clear leaves `lastAsked_` pointing at a destroyed card until the next statement sets it
    // anew.
    if (cards_.size() == keptCards) cards_.clear();
    lastAsked_ = &*cards_.emplace(shortName.bytes(), cardOf(contractor, shortName)).first;
    return lastAsked_->second;
}

Text Contractors::nazwa(const Text& shortName, NameForm form) {
    return card(shortName).names[nameIndex(form)];
}

// The short name of a one-off buyer is only a key, and would tell the reader nothing.
Text Contractors::nazwaMozliwieKrotka(const Text& shortName) {
    return card(shortName).possiblyShortName;
}

Text Contractors::nazwaIAdres(const Text& shortName) {
    return card(shortName).nameAndAddress;
}

Text Contractors::adres(const Text& shortName) {
    return card(shortName).address;
}

Text Contractors::ulica(const Text& shortName) {
    return card(shortName).street;
}

Text Contractors::kodIMiejscowosc(const Text& shortName) {
    return card(shortName).town;
}

Text Contractors::nip(const Text& shortName) {
    return card(shortName).taxNumber;
}

Text Contractors::nipKod(const Text& shortName) {
    return card(shortName).taxCountry;
}

Text Contractors::nipBezKodu(const Text& shortName) {
    return card(shortName).taxNumberAlone;
}

bool Contractors::czyIncydentalny(const Text& shortName) {
    return card(shortName).oneOff;
}

Text Contractors::kraj() {
    return card(Lenient::currentIfAny(host_)[NAZWA_SKR]).country;
}

bool Contractors::powiazany() {
    return card(Lenient::currentIfAny(host_)[NAZWA_SKR]).related;
}

ContractorData Contractors::odczytaj() {
    const Lenient contractor = Lenient::current(host_);
    return {.nazwa = nameOf(contractor, contractor[NAZWA_SKR], {.full = true, .keepLineBreaks = true}),
            .adres = contractor[ADRES],
            .kod = contractor[KOD],
            .miejscowosc = contractor[MIASTO],
            .kraj = contractor[KRAJ]};
}

Text Contractors::zbudujAdres(const StreetAddress& address) {
    // Missing parts take their separators with them: Polna, 5 and 2 give "Polna 5/2", and without
    // a flat "Polna 5".
    const Text street = joinPresent({address.street, joinPresent({address.house, address.flat}, "/")}, " ");
    return joinPresent({street, joinPresent({address.postcode, address.town}, " "), address.country}, ", ");
}

}  // namespace selvane::standin::business
