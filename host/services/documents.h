/*
 * Declares the document functions, which keep no answers between calls: each call reads the host's
 * current record or queries the tables again.
 */
#pragma once

#include "host/services/vat_rates.h"

namespace selvane::standin {
// Only a reference to it is kept, so the full header is needed just where its methods are called.
class Database;
}

namespace selvane::standin::business {

class Documents : public FunkcjeMagazynu {
public:
    // All three are held by reference and must outlive this object; `rates` has to be built before
    // it.
    Documents(Host& host, Database& database, const VatRates& rates)
        : host_(host), database_(database), rates_(rates) {}

    Text PelenNumer(const DocumentKey& key) override;
    Text NumerDokumentu() override;
    Text numerDokumentuKorekta() override;
    Text NumerFaktury() override;
    Text NumerParagonu() override;
    Date DataParagonu() override;

    bool fakturaMarza() override;
    bool samofakturowanie() override;
    bool odwrotneObciazenie() override;
    bool pozaTerytoriumKraju() override;
    bool mechanizmPodzielonejPlatnosci() override;
    Text POWOD_K() override;
    std::vector<Text> gtu() override;
    // Without a key the current record answers.
    double funduszPromocji(const std::optional<DocumentKey>& key) override;
    CopyCaption oryginalKopia(int copies) override;
    bool drukujInformacjeORabacie(const DocumentKey& key) override;
    // `grossPrices` says that line prices include VAT, which is then taken out; otherwise the line
    // values are summed as they are.
    double wartoscDokumentuNetto(const DocumentKey& key, bool grossPrices) override;
    Text przedstawicielHandlowy(const Text& code) override;
    // `table` is ignored: the current record is read whatever is passed.
    Text OPIS(Name table) override;
    Text OPIS_RZ() override;

    double stawkaVATwartosc(int code, const RateContext& context) override;
    Text stawkaVAT(int code, const RateContext& context) override;
    Text stawkaVATdruk(int code, const RateContext& context) override;
    double konwertujCeneNettoBrutto(double grossPrice, int code, Date date) override;

    Text kluczDokumentu(const DocumentKey& key) override;
    Text kluczSzablonu(const Text& templateName) override;
    Text kluczProdukcji(const Text& warehouse, const Text& index) override;

private:
    // Gives a default context when the document is not found.
    RateContext rateContextOf(const DocumentKey& key);

    Host& host_;
    Database& database_;
    const VatRates& rates_;
};

/// "12/03/2026"; without a month, "12/2026".
Text serialNumber(int year, int month, int number);

}  // namespace selvane::standin::business
