#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "host/services/backing_fields.h"
#include "host/tables/database.h"
#include "platform/host.h"

namespace selvane::standin::business {

class Contractors : public Kontrahent {
public:
    /// `database` is the host's.
    Contractors(Host& host, Database& database) : host_(host), database_(database) {}

    Text nazwa(const Text& shortName, NameForm form) override;
    Text nazwaMozliwieKrotka(const Text& shortName) override;
    Text nazwaIAdres(const Text& shortName) override;
    Text adres(const Text& shortName) override;
    Text ulica(const Text& shortName) override;
    Text kodIMiejscowosc(const Text& shortName) override;
    Text nip(const Text& shortName) override;
    Text nipKod(const Text& shortName) override;
    Text nipBezKodu(const Text& shortName) override;
    bool czyIncydentalny(const Text& shortName) override;
    Text kraj() override;
    bool powiazany() override;
    ContractorData odczytaj() override;
    Text zbudujAdres(const StreetAddress& address) override;

private:
    /// The answers about one contractor, made from its record when it is first asked for; those about an unknown
    /// short name where there is no such record.
    struct Card {
        std::array<Text, 4> names;  ///< By `nameIndex`
        Text possiblyShortName;
        Text nameAndAddress;
        Text address;
        Text street;
        Text town;
        Text taxNumber;
        Text taxCountry;
        Text taxNumberAlone;
        Text country;
        bool oneOff = false;
        bool related = false;
    };
    static std::size_t nameIndex(NameForm form) { return (form.full ? 2 : 0) + (form.keepLineBreaks ? 1 : 0); }
    static Card cardOf(const Lenient& contractor, const Text& shortName);

    /// A row of a register or a statement asks for its contractor's name, address and tax number one after the
    /// other, and a few contractors come back on row after row: each is looked up once while the table stays the same.
    const Card& card(const Text& shortName);

    Host& host_;
    Database& database_;
    Database::TableState state_;
    std::unordered_map<std::string, Card> cards_;  ///< By the short name as asked for
    /// The one of `cards_` asked for last, which the next questions of a row are mostly about; null after a clear.
    const std::pair<const std::string, Card>* lastAsked_ = nullptr;
    Card uncached_;
};

}  // namespace selvane::standin::business
