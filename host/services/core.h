/*
 * Hands out general services by passing calls on to free functions or reading the company facts,
 * keeping no state of its own beyond a reference to those facts.
 */
#pragma once

#include "host/bytes/text_file.h"
#include "host/services/company_facts.h"
#include "host/services/replacer.h"
#include "host/services/transactions.h"
#include "host/services/xml.h"

namespace selvane::standin::business {

class Core : public CoreServices {
public:
    // The facts are held by reference and must outlive this object.
    explicit Core(const CompanyFacts& facts) : facts_(facts) {}

    // Every caller gets a replacer of its own, so placeholders set for one text do not leak into
    // another.
    std::shared_ptr<ZAMIENZMIENNE> newReplacer() override { return std::make_shared<Replacer>(); }
    std::shared_ptr<XmlNode> loadXml(const std::string& utf8) override { return parseXml(utf8); }
    Text wczytaj(const Text& path) override { return readTextFile(path.utf8()); }
    // Read at each call, so a signature changed in the facts shows at once.
    std::optional<Text> mailSignature() override { return facts_.mailSignature; }

    Text typTransakcji(int type, int vatRegister) override { return transactionName(type, vatRegister); }
    int wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc() override { return transaction::distanceSale; }
    int sprzedazNaOdlegloscTowarowImportowanych() override { return transaction::distanceSaleOfImports; }
    Text registerName(const std::vector<int>& vatRegisters) override { return vatRegisterName(vatRegisters); }

private:
    const CompanyFacts& facts_;
};

}  // namespace selvane::standin::business
