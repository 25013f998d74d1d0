/*
 * Declares the company's answers on VAT status and book layout; the host supplies today's date and
 * the accounting period, the facts the rest.
 */
#pragma once

#include "host/services/company_facts.h"
#include "platform/host.h"

namespace selvane::standin::business {

class OwnCompany : public Company {
public:
    OwnCompany(Host& host, const CompanyFacts& facts) : host_(host), facts_(facts) {}

    bool CzyWVAT(Date date) override;
    int PobierzRodzajPKPiR(const Value& period) override;

private:
    Host& host_;
    const CompanyFacts& facts_;
};

}  // namespace selvane::standin::business
