/*
 * Ties the application's services to a host, a database and company facts, all held by reference,
 * so the three must outlive the object. Traced lines and fiscal prints are gathered in two lists,
 * which the accessors expose read-only.
 */
#pragma once

#include "host/services/services.h"

namespace selvane::standin::business {

class ApplicationClasses : public ApplicationServices, Fiskalizacja {
public:
    ApplicationClasses(Host& host, Database& database, const CompanyFacts& facts)
        : host_(host), database_(database), facts_(facts) {}

    void kopiuj() override;
    void trace(const Value& line) override;
    void odznaczKontrahentow() override;
    AreaNumber otworz(Date from, Date to, int bookRegister) override;
    double wartoscPoczatkowaPelna(const Text& inventoryNumber, double initialValue) override;
    double wartoscInwentarzowa(const Text& inventoryNumber, double initialValue, double writtenOff) override;
    Notes DekodujNotatki(const Text& notes, int mode) override;
    Text pobierzOpis(const Text& code) override;
    Text ZdekodujKodUrzedu(const Text& code) override;
    std::array<double, 12> ubezpieczenieSpoleczneDoOdliczenia(const PartnerInsurance& partner) override;
    // Fiskalizacja is a private base, so outside callers reach drukujFakture through this pointer,
    // and each call there records a key and a number of copies. The pointer is null when the facts
    // say there is no fiscal printer.
    Fiskalizacja* fiscalPrinter() override { return facts_.fiscalPrinter ? this : nullptr; }
    bool hasAXPPRINTER() override { return facts_.axpPrinter; }

    const std::vector<Value>& traces() const { return traces_; }
    const std::vector<FiscalPrint>& fiscalPrints() const { return fiscalPrints_; }

private:
    void drukujFakture(const DocumentKey& key, int copies) override { fiscalPrints_.push_back({key, copies}); }

    Host& host_;
    Database& database_;
    const CompanyFacts& facts_;
    std::vector<Value> traces_;
    std::vector<FiscalPrint> fiscalPrints_;
};

}  // namespace selvane::standin::business
