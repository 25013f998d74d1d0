#pragma once

#include <array>
#include <bitset>
#include <string>

#include "host/tables/database.h"
#include "platform/host.h"

namespace selvane::standin::business {

inline constexpr int exemptCode = -1;
inline constexpr int notSubjectCode = -2;

class VatRates : public StawkiVat {
public:
    /// `database` is the host's.
    VatRates(Host& host, Database& database) : host_(host), database_(database) {}

    /// 0 for the codes that carry no tax, and for unknown ones.
    double percent(int code, const RateContext& context) const;
    /// "23%", "zw", "np"; "-" for an unknown code.
    Text caption(int code, const RateContext& context) const;

    Text opis(int code, Date date) override;
    double FieldTotalBrutto(const EntryTotals& totals) override;
    double FieldTotalNetto(const EntryTotals& totals) override;
    double FieldTotalVat(const Text& currency) override;

    /// The amounts that the totals add up; see `amountFields`.
    static constexpr std::size_t amountCount = 20;
    using Amounts = std::bitset<amountCount>;

private:
    /// Where the amounts are in the table of an area, 0 for a field that it lacks.
    struct Positions {
        AreaNumber area = 0;
        std::array<int, amountCount> of{};
    };

    /// The amounts of the record that was read last, kept while the area shows the same bytes.
    struct LastRecord {
        AreaNumber area = 0;
        std::string bytes;
        Amounts read;
        std::array<double, amountCount> amounts{};
    };

    double total(Amounts amounts, const Text& currency);
    const Positions& positionsIn(AreaNumber area);
    const std::array<double, amountCount>& amountsIn(AreaNumber area, Amounts wanted);

    Host& host_;
    Database& database_;
    /// Every row of a register reads its totals several times, so the fields are looked up once per area. The
    /// number of a closed area is never used again, and so positions found for a number hold as long as it is open.
    Positions positions_;
    /// A row asks for its gross, net and VAT totals one after the other, and the gross one takes the other two.
    LastRecord last_;
};

}  // namespace selvane::standin::business
