#pragma once

#include <array>
#include <string>

#include "host/session/script.h"
#include "platform/host.h"

namespace selvane::standin::lumbrant {

class PolishFormats : public Formats {
public:
    PolishFormats(Host& host, const PrinterSetup& setup);

    Text ZLOTY(double amount) override { return ZLOTYMPP(amount, 2); }
    Text ZLOTYMPP(double number, int decimals) override;
    Text ZLOTYCENA(double price) override { return ZLOTYMPP(price, host_[MagazynIMPP_Wydruk]); }
    Text ZLOTYILOSC(double quantity) override { return ZLOTYMPP(quantity, host_[IloscIMPP_Wydruk]); }
    /// Stock and norms keep their precision, however few decimals the documents print.
    Text ZLOTYILOSCMP(double quantity) override { return ZLOTYMPP(quantity, 3); }
    Text ZLOTYILOSCP(double quantity) override { return ZLOTYMPP(quantity, 4); }
    /// The format's "dd", "mm", "yyyy" and "yy" become digits, or blanks for the empty date.
    Text DTOCDRUK(Date date) override;

private:
    /// The most decimals that a number is printed with.
    static constexpr int mostDecimals = 9;

    Host& host_;
    const PrinterSetup& setup_;
    /// Zero with each number of decimals: the cells of a list show it more often than any other amount.
    std::array<Text, mostDecimals + 1> zeros_;
    /// The date format as last read, and in small letters: a list prints a date or two on every row.
    Text keptFormat_;
    std::string keptPicture_;
};

}  // namespace selvane::standin::lumbrant
