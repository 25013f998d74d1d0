#pragma once

#include "layout/criteria.h"
#include "layout/table.h"

// The statements of one contractor, which the printer library's table lays out.
namespace selvane::settlements {

struct ContractorTable {
    Text printName;
    Text title;
    std::vector<Criterion> criteria;
    /// Those that follow the row's number and the kind of settlement. The titles are translated here.
    std::vector<TableColumn> columns;
    /// Their cells; nothing for a record that is not listed.
    std::function<std::optional<std::vector<TableCell>>(const Area& settlements)> cells;
};

void printContractorTable(Host& host, const Area& settlements, const ContractorTable& statement);

/// An amount that is printed as it is stored, and summed as income less costs.
TableCell signedByKind(const Record& settlement, double amount);

}  // namespace selvane::settlements
