/*
 * Gives out the letter templates held in the company facts, which must outlive the object.
 */
#pragma once

#include "host/services/company_facts.h"

namespace selvane::standin::business {

class Letters : public Szablony {
public:
    explicit Letters(const CompanyFacts& facts) : facts_(facts) {}

    LetterTemplates load() override { return facts_.letters; }

private:
    const CompanyFacts& facts_;
};

}  // namespace selvane::standin::business
