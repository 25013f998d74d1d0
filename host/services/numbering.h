#pragma once

#include "platform/host.h"

namespace selvane::standin::business {

class Numbering : public Numeracja {
public:
    explicit Numbering(Host& host) : host_(host) {}

    void sprawdzCzyZachowanaCiaglosc() override;

private:
    Host& host_;
    DocumentKey lastChecked_;  ///< A printout asks in each of its passes, and one warning is enough.
};

}  // namespace selvane::standin::business
