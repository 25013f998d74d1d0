#pragma once

#include <array>

#include "layout/table.h"
#include "statements/frame.h"

// The two statements that the printer library's table lays out, and their currency rules.
namespace selvane::statements {

/// The currencies of a list. With one, amounts are summed as they are; with several, in złote.
class Currencies {
public:
    explicit Currencies(const Area& documents);

    bool several() const { return several_; }
    /// " (EUR)" for a list that is all in one foreign currency.
    const Text& titleSuffix() const { return titleSuffix_; }
    /// What a document's net and gross amounts add to the sums, its rate and currency read once for both.
    std::array<double, 2> toSum(const Record& document, std::array<double, 2> amounts) const;

private:
    bool several_ = false;
    Text titleSuffix_;
};

/// For the column that a list of several currencies has.
Text currencyName(const Record& document);

struct TableStatement {
    Text title;
    std::vector<Criterion> criteria;
    std::vector<TableColumn> (*columns)(const Area& documents, const Currencies&);
    /// See `TableCells` for `counting`.
    std::vector<TableCell> (*cells)(const Record& document, int number, const Currencies&, bool counting);
};

/// `documents` is the selected area; an empty one gives an empty table.
void printStatement(const Area& documents, const TableStatement& statement);

/// The value of the criterion "Typ dokumentu".
Text salesOrPurchases(const Input& type);

}  // namespace selvane::statements
