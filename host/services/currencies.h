/*
 * Declares one stateless class that serves two interfaces, so a single object can stand for both
 * Waluta and Kursy.
 */
#pragma once

#include "platform/gendrith.h"

namespace selvane::standin::business {

class Currencies : public Waluta, public Kursy {
public:
    bool obca(const Text& currency) override;
    double przelicznik(const Text& currency) override;
    double przelicz(double amount, double rate, const Text& currency) override;
    Text zastosowanoKurs(const ExchangeRate& rate) override;
};

}  // namespace selvane::standin::business
