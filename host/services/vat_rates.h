#pragma once

#include "platform/host.h"

namespace selvane::standin::business {

inline constexpr int exemptCode = -1;
inline constexpr int notSubjectCode = -2;

class VatRates : public StawkiVat {
public:
    explicit VatRates(Host& host) : host_(host) {}

    /// 0 for the codes that carry no tax, and for unknown ones.
    double percent(int code, const RateContext& context) const;
    /// "23%", "zw", "np"; "-" for an unknown code.
    Text caption(int code, const RateContext& context) const;

    Text opis(int code, Date date) override;
    double FieldTotalBrutto(const EntryTotals& totals) override;
    double FieldTotalNetto(const EntryTotals& totals) override;
    double FieldTotalVat(const Text& currency) override;

private:
    double total(const std::vector<Field<double>>& fields, const Text& currency) const;

    Host& host_;
};

}  // namespace selvane::standin::business
