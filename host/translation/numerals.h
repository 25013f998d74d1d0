#pragma once

#include "platform/tasvel.h"
#include "platform/vosmira.h"

namespace selvane::standin {

/// Numbers below 10^18 in Polish and, for the language "angielski", in English. Any other throws Error.
class Numerals : public Slownie {
public:
    explicit Numerals(Translator& translator) : translator_(translator) {}

    Text liczba(double number) override;
    Text liczbaTlumaczona(double number) override;

private:
    Translator& translator_;
};

}  // namespace selvane::standin
