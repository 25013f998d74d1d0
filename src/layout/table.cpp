/*
 * Wraps the printer library's table: the constructor adds the columns and prepares it, and
 * `addRow` then fills it through the kept column ids.
 */
#include "layout/table.h"

namespace selvane {

Table::Table(Host& host, const std::vector<TableColumn>& columns) : table_(host.printerObjects.newTable()) {
    table_->IloscWierszy(1);
    for (const TableColumn& column : columns) columns_.push_back(table_->NaglowekDodaj(column));
    table_->Przygotuj();
}

void Table::addRow(const std::vector<TableCell>& cells) {
    // Checked before the new row is begun, so a wrong count leaves no partly filled row.
    if (cells.size() != columns_.size()) throw Error("a row does not have one cell for each column");
    table_->NastepnyWiersz();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i].content.isNil()) table_->Dodaj(columns_[i], cells[i].content, cells[i].value);
    }
}

}  // namespace selvane
