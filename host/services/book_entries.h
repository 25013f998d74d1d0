/*
 * Offers the bookkeeping functions over whichever entry is current in the host's selected area.
 * The object keeps no entry of its own, so each answer follows the area as it stands at the call,
 * and the host and facts must outlive it.
 */
#pragma once

#include "host/services/company_facts.h"
#include "platform/host.h"

namespace selvane::standin::business {

class BookEntries : public FunkcjeKsiegowe {
public:
    BookEntries(Host& host, const CompanyFacts& facts) : host_(host), facts_(facts) {}

    bool metodaKasowa() override { return facts_.cashMethod; }
    Text krajOpodatkowaniaPozaPolska() override;
    double WartoscKsiegowa(std::optional<int> column) override;
    int kolumnaKsiazki(int column, std::optional<int> month) override;

    Text UWAGI(Name table) override;
    Text NOTATKI(Name table) override;
    Text UWAGI(const Text& remarks, const ExchangeRate& rate) override;

    Date dataKsiegowania() override;
    // Goes through dataKsiegowania, so an entry without a posting date gives the month of its
    // DATA.
    int miesiacKsiegowania() override { return dataKsiegowania().month(); }
    Date dataZdarzeniaGospodarczego() override;
    Date dataUzyskaniaPrzychodu() override;
    Date DataObowiazkuPodatkowego() override;
    Date DataOtrzymania() override;
    Date DataSprzedazyDlaEwidencjiSprzedazyVAT(bool orDocumentDate) override;

    bool warunekFP() override;
    Text ov() override;
    // A correction year of 0, which a missing field also gives, means that there is no correction.
    bool korektaVIIDO() override { return korektaVIIDORok() != 0; }
    int korektaVIIDORok() override;
    int korektaVIIDOmiesiac() override;

    Text pelenNumerDowoduWewnetrznego(int year, int month, int number) override;
    Text pelenNumerNotyKsiegowej(int year, int month, int number) override;

private:
    Host& host_;
    const CompanyFacts& facts_;
};

}  // namespace selvane::standin::business
