#pragma once

#include "layout/page.h"

// The host's window for entering an accounting document, as the printout of a document sees it. Every value is read
// when it is printed, so a field that a document does not show need not answer.
namespace selvane::documents {

/// The ledger account of the entry.
struct LedgerAccount {
    int rentalKind = 0;  ///< 0: not a rental account; 1 revenue; any other: cost.
    int bookCode = 0;    ///< 0: no book column; else the tax-book column, or under lump-sum taxation the rate's code.
    Text description;

    static LedgerAccount read(const Input& field);
};

/// The VAT dates of the entry, and the months in which its registers take it.
struct VatDates {
    Date sale;
    Date taxPoint;
    Date receipt;
    int salesMonth = 0;
    int purchaseMonth = 0;

    static VatDates read(const Input& group);
};

/// One net and VAT line of the window.
struct RateRow {
    Text caption;
    double net = 0;
    double vat = 0;
    bool shown = false;             ///< Its net or VAT is not empty.
    bool withoutDeduction = false;  ///< Its VAT is shown but not counted.
    bool hasVat = false;

    static RateRow read(const Input& row);
};

/// A column of the tax book, as the window offers it for the entry.
struct BookColumnRow {
    Input row;
    bool isSum = false;

    bool shown() const { return row["Drukuj"].isTrue(); }
    bool empty() const { return row["pobierzDana"].isEmpty(); }
    double amount() const { return row["pobierzDana"].number(); }
    Text caption() const { return row["Opis"].text().trimmed(); }
};

class EntryWindow {
public:
    EntryWindow(Input fields, Input vatLines, Input bookColumns)
        : fields_(std::move(fields)), vatLines_(std::move(vatLines)), bookColumns_(std::move(bookColumns)) {}

    Input field(int index) const { return fields_[index]; }
    Text text(int index) const { return field(index)["PobierzDana"].text(); }
    Date date(int index) const { return field(index)["PobierzDana"].date(); }

    LedgerAccount account() const { return LedgerAccount::read(field(3)); }
    Text contractor() const { return text(4); }
    Text number() const { return text(5).trimmed(); }
    Date documentDate() const { return date(6); }
    Date eventDate() const { return date(7); }
    Text eventDescription() const { return text(8).trimmed(); }
    Text remarks() const { return text(9); }
    int vatRegister() const { return field(10)["PobierzDana"].integer(); }
    Text registerText() const { return field(10)["PobierzZawartosc"].text().trimmed(); }
    Text currency() const { return text(13); }
    ExchangeRate exchangeRate() const;
    double amount() const { return field(25)["PobierzDana"].number(); }
    Input vatDateGroup() const { return field(26); }
    bool correcting() const { return field(28)["PobierzDana"].isTrue(); }
    int transactionType() const { return field(34)["pobierzTypTransakcji"].integer(); }
    Text transactionText() const { return field(34)["PobierzZawartosc"].text().trimmed(); }
    double deductibleShare() const { return field(37)["PobierzDana"].number(); }
    /// The markings of the sale or purchase evidence, joined.
    Text markings() const;

    /// The amount of a rental or lump-sum entry of a VAT payer with a register.
    double firstVatAmount() const { return vatLines_["Pola"][1]["PobierzDana"].number(); }
    std::vector<RateRow> rateRows() const;
    std::vector<BookColumnRow> bookColumns() const;

private:
    Input fields_;
    Input vatLines_;
    Input bookColumns_;
};

/// A label right-aligned before the middle of the page and its value after it, 50 high.
void printLabelRow(const Page& page, const Text& label, const Text& value, double valueWidth);

// The blocks that leave y above the last row that they print give how far that row reaches below y.

/// The book section: a rental, tax-book or lump-sum entry. It leaves y at the top of its last row.
double printBookSection(Page& page, const EntryWindow& window, const std::vector<double>& lumpSumRates);

/// The VAT register section in its two halves, and the gross line between them.
void printVatHalf(Page& page, const EntryWindow& window);
void printGrossLine(Page& page, const EntryWindow& window);
double printVatDates(Page& page, const EntryWindow& window);

/// The VAT register applies: the company pays VAT on the event date, and the register is a real one.
bool inVatRegister(Host& host, const EntryWindow& window);

}  // namespace selvane::documents
