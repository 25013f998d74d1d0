#include "host/services/contractors.h"

#include "host/services/backing_fields.h"
#include "platform/guards.h"

namespace selvane::standin::business {
namespace {

/// One contractor's record, all empty for an unknown short name.
class Lookup : Query, public Lenient {
public:
    Lookup(Host& host, const Text& shortName)
        : Query(host, table::KLIENT, {NAZWA_SKR.is(shortName)}), Lenient(static_cast<const Query&>(*this)) {}

    using Lenient::operator[];
};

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

Text Contractors::nazwa(const Text& shortName, NameForm form) {
    return nameOf(Lookup(host_, shortName), shortName, form);
}

// The short name of a one-off buyer is only a key, and would tell the reader nothing.
Text Contractors::nazwaMozliwieKrotka(const Text& shortName) {
    const Lookup contractor(host_, shortName);
    return contractor[INCYDENT] ? nameOf(contractor, shortName, {}) : shortName.trimmed();
}

Text Contractors::nazwaIAdres(const Text& shortName) {
    const Lookup contractor(host_, shortName);
    return joinPresent({nameOf(contractor, shortName, {}), addressOf(contractor)}, ", ");
}

Text Contractors::adres(const Text& shortName) {
    return addressOf(Lookup(host_, shortName));
}

Text Contractors::ulica(const Text& shortName) {
    return Lookup(host_, shortName)[ADRES];
}

Text Contractors::kodIMiejscowosc(const Text& shortName) {
    return townOf(Lookup(host_, shortName));
}

Text Contractors::nip(const Text& shortName) {
    const Lookup contractor(host_, shortName);
    return contractor[NIP].blank() ? Text() : joinPresent({contractor[NIP_KOD], contractor[NIP]}, " ");
}

Text Contractors::nipKod(const Text& shortName) {
    return Lookup(host_, shortName)[NIP_KOD];
}

Text Contractors::nipBezKodu(const Text& shortName) {
    return Lookup(host_, shortName)[NIP];
}

bool Contractors::czyIncydentalny(const Text& shortName) {
    return Lookup(host_, shortName)[INCYDENT];
}

Text Contractors::kraj() {
    return Lookup(host_, Lenient::currentIfAny(host_)[NAZWA_SKR])[KRAJ];
}

bool Contractors::powiazany() {
    return Lookup(host_, Lenient::currentIfAny(host_)[NAZWA_SKR])[POWIAZANY];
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
    const Text street = joinPresent({address.street, joinPresent({address.house, address.flat}, "/")}, " ");
    return joinPresent({street, joinPresent({address.postcode, address.town}, " "), address.country}, ", ");
}

}  // namespace selvane::standin::business
