#pragma once

#include <optional>
#include <string>
#include <variant>

#include "common/pricing.h"
#include "invoice/text/table/remarks.h"

namespace selvane::textmode {

struct Column {
    Text title;
    double width = 1;  ///< As on the graphic page: it only sets the column's share of the line.
    bool summed = false;
    bool hidden = false;  ///< Holds cells and sums, but is not printed.
    Align align = Align::Left;
    int decimals = -1;  ///< Of the column's sum; with a negative number the sum is not printed.
};

/// A text, or in the key column a rate code.
struct CellContent {
    CellContent() = default;
    CellContent(Text text) : held(std::move(text)) {}
    CellContent(const char* utf8) : held(Text(utf8)) {}
    CellContent(int code) : held(static_cast<double>(code)) {}
    explicit CellContent(double number) : held(number) {}

    Text text() const;
    std::optional<double> number() const;
    friend bool operator==(const CellContent&, const CellContent&) = default;

    std::variant<Text, double> held;
};

struct Cell {
    CellContent content;
    double value = 0;  ///< What the sums take.
};

using Cells = std::vector<Cell>;

/// The rows that have one key.
struct Group {
    CellContent key;
    CellContent label;
};

struct GroupSums {
    std::vector<Group> groups;                  ///< In the order in which their keys first came.
    std::vector<std::vector<double>> byColumn;  ///< For every column, a sum for each group.
};

/// The table printed under the items. Entry i of each list is labelled by group i.
struct ReadySums {
    /// A VAT that does not apply is no number, and prints as an empty cell.
    using List = std::vector<std::optional<double>>;

    std::vector<Text> titles;
    std::vector<List> lists;  ///< Net, VAT and gross; or the one value of a table that does not split its VAT.

    bool splitsVat() const { return lists.size() == 3; }
    /// The first entry of a list, which is its total; 0 when there is none.
    double total(std::size_t list) const;
};

struct RateReplacement {
    int code = 0;
    int by = 0;
};

/// How `PodliczSumy` reads the keys, which are rate codes.
struct VatTerms {
    Prices side = Prices::Net;
    RateContext rates;
    bool proForma = false;
    std::vector<RateReplacement> replacements;  ///< Of several for one code the last holds.
    Date replacementDate;
};

/// The content of an item table for a character printer: one table, or the two of a correction, over the same
/// columns. Tables, rows and columns count from 1, and a number out of range throws Error and changes nothing.
///
/// Declare all the columns, add the rows, call `PodliczSumy` once, and hand the content to `IglowaTabelaDruk`.
class IglowaTabelaTresc {
public:
    explicit IglowaTabelaTresc(int tables = 1);

    /// Clears all the sums.
    ColumnId NaglowekTabeliDodaj(Column column);
    /// The first column with exactly this title, or none.
    ColumnId NrKolumny(const Text& title) const;
    /// The column whose cell decides a row's group, and the one that gives a new group its label.
    void TabelaSegreguj(ColumnId column) { nSegreguj = column.number; }
    void TabelaNazwaSegreguj(ColumnId column) { nNazwaSegreguj = column.number; }

    /// Chooses the table that takes the rows.
    void Tabela(int table);
    void TabelaNastepnyWiersz();
    /// Fills a cell of the last row, and ignores an absent column. Every call adds to the sums, and a summed cell
    /// goes to the group that the row has at that moment: fill the key and the label first.
    void TabelaDodaj(ColumnId column, CellContent content, double value = 0);
    void OpisDodaj(Text description);
    void UwagiDodaj(int table, Remark remark);

    void CzyscSumyStrony();
    void DodajSumyStrony(int table, int row);

    /// Fills `aSumaGotowa`. With `zVatem` it works out each rate's VAT from that rate's sum, labels the groups, and
    /// puts a total in front of them; the last three summed columns must then be net, VAT and gross.
    void PodliczSumy(Host& host, const VatTerms& terms);

    int tableCount() const { return static_cast<int>(aTabela.size()); }
    const std::vector<Cells>& rows(int table) const;

    bool zVatem = false;
    bool lSumujDrugie = false;  ///< The group sums are table 2 less table 1.
    int nTabela = 1;
    std::vector<Column> aNaglowekTabeli;
    int nSegreguj = 0;
    int nNazwaSegreguj = 0;
    std::vector<std::vector<Cells>> aTabela;
    std::vector<std::vector<Text>> aOpis;
    std::vector<std::vector<double>> aSumy;  ///< For each table, the total of every column.
    std::vector<double> aSumyStrony;
    GroupSums aSuma;
    ReadySums aSumaGotowa;
    std::vector<Remarks> aUwagi;
    bool lFakturaProforma = false;

private:
    /// The host may have written the sums, so they are checked before a cell changes.
    void checkSums(ColumnId column) const;
    void addToSums(ColumnId column, double value, const Cells& row);
    int groupOf(const Cells& row);
};

/// An element counted from 1. The host can write the content's members, so no index into them is taken on trust.
template <class List>
auto& numbered(List& list, int number, const char* what) {
    if (number < 1 || static_cast<std::size_t>(number) > list.size()) {
        throw Error(std::string("there is no ") + what + " " + std::to_string(number));
    }
    return list[static_cast<std::size_t>(number - 1)];
}

}  // namespace selvane::textmode
