#pragma once

#include "platform/host.h"

namespace selvane::standin::business {

class Contractors : public Kontrahent {
public:
    explicit Contractors(Host& host) : host_(host) {}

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
    Host& host_;
};

}  // namespace selvane::standin::business
