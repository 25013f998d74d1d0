/*
 * Collects the rows of one or more item tables and keeps their sums up to date as cells are
 * filled. A value goes into its table's column total and, when a key column is set, into the sum
 * of the row's group, which is created when its key first appears. Page sums are separate: they
 * are cleared and then fed row by row from the stored cells. Indexes are checked before anything
 * is written, so a failed call leaves no half-filled row or sum.
 */
#include "invoice/text/table/content.h"

#include <algorithm>

namespace selvane::textmode {
namespace {

// Checked before the cast, since a negative count would turn into a huge size.
std::size_t checkedTableCount(int tables) {
    constexpr int mostTables = 1000;
    if (tables < 1 || tables > mostTables) throw Error("there cannot be " + std::to_string(tables) + " tables");
    return static_cast<std::size_t>(tables);
}

}  // namespace

Text CellContent::text() const {
    const double* number = std::get_if<double>(&held);
    return number ? STRTRIM(*number) : std::get<Text>(held);
}

// Text gives no number, even when it consists of digits.
std::optional<double> CellContent::number() const {
    const double* number = std::get_if<double>(&held);
    return number ? std::optional(*number) : std::nullopt;
}

double ReadySums::total(std::size_t list) const {
    // A missing list, an empty list and a first entry without a value all count as 0.
    return list < lists.size() && !lists[list].empty() ? lists[list].front().value_or(0) : 0;
}

IglowaTabelaTresc::IglowaTabelaTresc(int tables)
    : aTabela(checkedTableCount(tables)), aOpis(aTabela.size()), aSumy(aTabela.size()), aUwagi(aTabela.size()) {}

ColumnId IglowaTabelaTresc::NaglowekTabeliDodaj(Column column) {
    // A width below 1 is raised to 1, so each column has a share of the line.
    column.width = std::max(column.width, 1.0);
    aNaglowekTabeli.push_back(std::move(column));

    const std::size_t count = aNaglowekTabeli.size();
    aSumyStrony.assign(count, 0);
    aSumy.assign(aTabela.size(), aSumyStrony);
    // Drops the groups along with their sums, so the two still match in number.
    aSuma = {.byColumn = std::vector<std::vector<double>>(count)};
    return {static_cast<int>(count)};
}

ColumnId IglowaTabelaTresc::NrKolumny(const Text& title) const {
    const auto found = std::ranges::find(aNaglowekTabeli, title, &Column::title);
    // The number 0 stands for no column; the first column is 1.
    return {found == aNaglowekTabeli.end() ? 0 : static_cast<int>(found - aNaglowekTabeli.begin()) + 1};
}

const std::vector<Cells>& IglowaTabelaTresc::rows(int table) const {
    return numbered(aTabela, table, "table");
}

void IglowaTabelaTresc::Tabela(int table) {
    // Called for its check alone, so that a wrong number leaves the chosen table as it was.
    numbered(aTabela, table, "table");
    nTabela = table;
}

void IglowaTabelaTresc::TabelaNastepnyWiersz() {
    // Looked up before the row is added: a failure here must not leave a row without its
    // description.
    std::vector<Text>& descriptions = numbered(aOpis, nTabela, "table");
    numbered(aTabela, nTabela, "table").emplace_back(aNaglowekTabeli.size());
    descriptions.emplace_back();
}

void IglowaTabelaTresc::TabelaDodaj(ColumnId column, CellContent content, double value) {
    if (!column) return;
    const bool summed = numbered(aNaglowekTabeli, column.number, "column").summed;
    std::vector<Cells>& table = numbered(aTabela, nTabela, "table");

    // A row keeps the width that it was started with.
    const int width = static_cast<int>(table.empty() ? aNaglowekTabeli.size() : table.back().size());
    // A summed cell also makes groupOf read the key and label columns, so the row must reach those
    // too. With five cells and the key in column 6 the call is refused.
    const int highest = summed && nSegreguj > 0 ? std::max({column.number, nSegreguj, nNazwaSegreguj}) : column.number;
    if (highest > width) throw Error("the row has no column " + std::to_string(highest));
    if (summed) checkSums(column);

    if (table.empty()) TabelaNastepnyWiersz();
    // Written before the sums are taken, because this cell may itself be the row's key or label. A
    // second call replaces the cell but adds again: 10 given twice leaves 10 in the cell and 20 in
    // the sum.
    numbered(table.back(), column.number, "column") = {std::move(content), value};
    if (summed) addToSums(column, value, table.back());
}

void IglowaTabelaTresc::checkSums(ColumnId column) const {
    numbered(numbered(aSumy, nTabela, "table"), column.number, "column");
    if (nSegreguj < 1) return;
    numbered(aSuma.byColumn, column.number, "column");
    // Every column needs one sum for each group, as groupOf gives one index for all of them.
    for (const std::vector<double>& sums : aSuma.byColumn) {
        if (sums.size() != aSuma.groups.size()) throw Error("the group sums do not match their groups");
    }
}

void IglowaTabelaTresc::addToSums(ColumnId column, double value, const Cells& row) {
    numbered(numbered(aSumy, nTabela, "table"), column.number, "column") += value;
    // Without a label column of its own, a group is labelled by its key.
    if (nNazwaSegreguj < 1) nNazwaSegreguj = nSegreguj;
    if (nSegreguj < 1) return;

    const int group = groupOf(row);
    // Only the group sums are turned into a difference: 100 in table 1 and 120 in table 2 give 20,
    // while each table's own total stays positive.
    const bool subtracted = lSumujDrugie && nTabela != 2;
    numbered(numbered(aSuma.byColumn, column.number, "column"), group, "group") += subtracted ? -value : value;
}

int IglowaTabelaTresc::groupOf(const Cells& row) {
    const CellContent& key = numbered(row, nSegreguj, "column").content;
    // Keys are compared by type as well as by value: the text "23" and the number 23 make two
    // groups.
    const auto found = std::ranges::find(aSuma.groups, key, &Group::key);
    const int group = static_cast<int>(found - aSuma.groups.begin()) + 1;
    if (found == aSuma.groups.end()) {
        // The label is taken from the row that opens the group; labels of later rows are not
        // looked at.
        aSuma.groups.push_back({key, numbered(row, nNazwaSegreguj, "column").content});
        for (std::vector<double>& sums : aSuma.byColumn) sums.push_back(0);
    }
    return group;
}

void IglowaTabelaTresc::OpisDodaj(Text description) {
    if (rows(nTabela).empty()) TabelaNastepnyWiersz();
    const int last = static_cast<int>(rows(nTabela).size());
    // Replaces the last row's description, and does not add to it.
    numbered(numbered(aOpis, nTabela, "table"), last, "row") = std::move(description);
}

void IglowaTabelaTresc::UwagiDodaj(int table, Remark remark) {
    numbered(aUwagi, table, "table").push_back(std::move(remark));
}

void IglowaTabelaTresc::CzyscSumyStrony() {
    aSumyStrony.assign(aNaglowekTabeli.size(), 0);
}

void IglowaTabelaTresc::DodajSumyStrony(int table, int row) {
    const Cells& cells = numbered(rows(table), row, "row");
    // Checked against both lists before adding, so that a row is summed whole or not at all. A
    // shorter row is accepted.
    if (cells.size() > std::min(aNaglowekTabeli.size(), aSumyStrony.size())) {
        throw Error("the row has more cells than the page has sums");
    }
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (aNaglowekTabeli[column].summed) aSumyStrony[column] += cells[column].value;
    }
}

}  // namespace selvane::textmode
