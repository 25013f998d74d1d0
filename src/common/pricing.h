#pragma once

#include <functional>
#include <vector>

// The arithmetic of a document line and of the sums by VAT rate. Rates and discounts are in percent.
namespace selvane {

/// The host's rate codes that have no percentage. A code is never a percentage itself: ask `stawkaVATwartosc`.
inline constexpr int exemptCode = -1;
inline constexpr int notSubjectCode = -2;

/// The side on which a document's prices were entered. That side is exact, and the other is derived from it.
enum class Prices { Net, Gross };

/// From a document's `CENA_BRT`.
constexpr Prices pricesOf(bool gross) {
    return gross ? Prices::Gross : Prices::Net;
}

struct Amounts {
    double net = 0;
    double vat = 0;
    double gross = 0;

    double on(Prices side) const { return side == Prices::Gross ? gross : net; }

    Amounts& operator+=(const Amounts& more);
    Amounts& operator-=(const Amounts& less);
    friend Amounts operator+(Amounts a, const Amounts& b) { return a += b; }
    friend Amounts operator-(Amounts a, const Amounts& b) { return a -= b; }
    friend bool operator==(const Amounts&, const Amounts&) = default;
};

/// Adds VAT to a net amount, or takes it out of a gross one. The VAT is rounded first, and the other side follows
/// from it; the entered amount stays as it is. This is the rule of list prices and of the sums by rate.
Amounts splitVat(double entered, double ratePercent, Prices side, int decimals = 2);

/// The same without any rounding.
Amounts splitVatUnrounded(double entered, double ratePercent, Prices side);

/// A unit price after its discount, rounded to the decimals of prices (`MagazynIMPP`).
double discountedPrice(double price, double discountPercent, int decimals);

/// Price times quantity, to the grosz.
double lineValue(double price, double quantity);

/// Net and VAT converted and rounded one by one, and their sum as the gross. `unitRate` is the price of one unit of
/// the currency: `KURS` divided by `przelicznik`.
Amounts converted(const Amounts& amounts, double unitRate, int decimals = 2);

struct LineTerms {
    double price = 0;  ///< As entered, before the discount.
    double quantity = 0;
    double discountPercent = 0;
    double ratePercent = 0;  ///< With 0, as for a seller without VAT, both sides come out the same.
    Prices side = Prices::Net;
    int priceDecimals = 2;
};

/// `value` and `extended` agree on the entered side, and may be a grosz apart on the other.
struct PricedLine {
    Amounts listPrice;  ///< One unit before the discount, both sides rounded.
    Amounts price;      ///< One unit after the discount; only the entered side is rounded.
    Amounts value;      ///< What an invoice's row shows: the other side follows from the rounded entered value.
    Amounts extended;   ///< Each side of `price` times the quantity, as in `RateSums`, orders and issue notes.
};

PricedLine priceLine(const LineTerms& terms);

/// A document's amounts in the slots that its VAT summary lists: eleven fixed ones, and after them one for each
/// other rate code, in the order in which those turn up.
class RateSums {
public:
    struct Slot {
        int code = 0;
        Amounts amounts;
        bool used = false;  ///< A line has come here, even if the amounts cancel out.

        /// The code that the host is asked about for the percentage: exempt and not subject go by code 0.
        int lookupCode() const { return code == exemptCode || code == notSubjectCode ? 0 : code; }
        /// Net and gross are both 0, to the grosz.
        bool isZero() const;
    };

    void add(int code, const Amounts& line);
    /// For a line as it was before its correction.
    void subtract(int code, const Amounts& line) { add(code, Amounts() - line); }

    /// Works each slot's VAT out once, from the sum of its entered side, and the other side from that.
    /// `percentOf` is given the slot's `lookupCode`.
    void settle(Prices side, const std::function<double(int code)>& percentOf, int decimals = 2);

    Amounts total() const;
    /// Throws Error for a code without a slot.
    const Slot& operator[](int code) const;

    /// The slots in the order of printing. They can be changed, for documents with a rule of their own.
    auto begin() { return slots_.begin(); }
    auto end() { return slots_.end(); }
    auto begin() const { return slots_.begin(); }
    auto end() const { return slots_.end(); }

private:
    std::vector<Slot> slots_{{81}, {22}, {82}, {12}, {83}, {7}, {84}, {3}, {0}, {exemptCode}, {notSubjectCode}};
};

}  // namespace selvane
