#pragma once

#include "layout/criteria.h"

namespace selvane::vat {

/// Where the texts above a table are cut between the two sheets of a page.
inline constexpr double textSplitX = 1475;

/// Positions in the window's `Zaznacznik` and `Filtr`.
namespace criterion {
inline constexpr int month = 1;
inline constexpr int quarter = 2;
inline constexpr int registerTypes[]{3, 5, 6};
inline constexpr int corrections = 4;
inline constexpr int contractor = 7;
inline constexpr int transaction = 8;
inline constexpr int badDebt = 9;
inline constexpr int account = 10;
inline constexpr int accountFormat = 11;
inline constexpr int marking = 12;
}  // namespace criterion

/// The criteria of the registers' window in words. One that is not ticked gives no text.
class VatCriteria {
public:
    using Texts = std::vector<Text>;

    VatCriteria(Host& host, const ListWindow& window) : host_(&host), window_(window), criteria_(host, window) {}

    /// The month and the quarter.
    Texts period() const;
    bool limitsRegisterTypes() const;
    Texts registerTypes() const;
    Texts corrections(const Text& onlyThem, const Text& withoutThem) const;
    Texts badDebt() const;
    Texts contractorAndTransaction() const;
    Texts marking() const;
    /// The account and the account format.
    Texts account() const;

private:
    Host* host_;
    ListWindow window_;
    Criteria criteria_;
};

/// The criteria block of a wide page: laid out once, and printed on every sheet.
class CriteriaBlock {
public:
    /// Up to three share a line.
    CriteriaBlock& sideBySide(const std::vector<Text>& texts);
    /// The same, but never on a line that has been begun.
    CriteriaBlock& fromNewLine(const std::vector<Text>& texts);
    CriteriaBlock& lineEach(const std::vector<Text>& texts);
    /// A column of names beside their label.
    CriteriaBlock& registerTypes(const std::vector<Text>& names);

    /// Lowers y; without criteria it takes no room.
    void print(Page& page) const;

private:
    static constexpr double left = 400;

    struct Placed {
        double x;
        int line;
        Text text;
    };

    void endOpenLine();

    std::vector<Placed> placed_;
    double x_ = left;
    int line_ = 0;
};

/// "Ewidencja: 2 - Sklep"; "" for a printout that is not limited to one of the company's registers.
Text registerLine(Host& host, int number);

}  // namespace selvane::vat
