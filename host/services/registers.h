/*
 * Names the VAT registers listed in the company facts, with the current one as the default.
 */
#pragma once

#include "host/services/company_facts.h"
#include "platform/numbers.h"

namespace selvane::standin::business {

class Registers : public Ewidencje {
public:
    explicit Registers(const CompanyFacts& facts) : facts_(facts) {}

    bool ewidencjeAktywne() override { return !facts_.registers.empty(); }
    int numerEwidencji() override { return facts_.currentRegister; }

    Text pelenNumer(std::optional<int> number) override {
        const int wanted = number.value_or(facts_.currentRegister);
        const auto named = facts_.registers.find(wanted);
        // A register 3 named "Sklep" gives "3 - Sklep"; one not in the facts gives its bare
        // number, so an unknown number is no error.
        return named == facts_.registers.end() ? STRTRIM(wanted) : STRTRIM(wanted) + " - " + named->second;
    }

private:
    const CompanyFacts& facts_;
};

}  // namespace selvane::standin::business
