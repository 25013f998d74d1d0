/*
 * Answers settlement questions about the host's current record, and lists the unpaid sales of one
 * short name.
 */
#pragma once

#include "platform/host.h"

namespace selvane::standin::business {

class Settlements : public FunkcjeRozliczenia {
public:
    explicit Settlements(Host& host) : host_(host) {}

    double wartoscRozrachunku(bool ofSalesDocument) override;
    double zaplacono() override;
    double doZaplaty() override;
    // An overpaid record counts as unsettled too, as its negative rest is not zero.
    bool nieRozliczony() override { return !isZero(doZaplaty()); }
    std::vector<Receivable> przygotujTerminarzNaleznosciWPamieci(const Text& shortName) override;

private:
    Host& host_;
};

}  // namespace selvane::standin::business
