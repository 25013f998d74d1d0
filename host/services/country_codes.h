#pragma once

#include "platform/gendrith.h"

namespace selvane::standin::business {

/// A blank country is Poland; one that is not known is "XX".
class CountryCodes : public KodKraju {
public:
    Text kod(const Text& country) override;
};

}  // namespace selvane::standin::business
