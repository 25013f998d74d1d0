#pragma once

#include <optional>

#include "host/objects/table/row.h"
#include "host/objects/table/sums.h"

namespace selvane::standin {

/// Holds the texts of its rows; each drawing call lays out only what it draws.
class PrintedTable : public DRUKARKATABELA {
public:
    explicit PrintedTable(Host& host) : host_(host) {}
    PrintedTable(const PrintedTable&) = delete;
    PrintedTable& operator=(const PrintedTable&) = delete;

    void IloscWierszy(int rows) override;
    ColumnId NaglowekDodaj(const TableColumn& column) override {
        ++changes_;
        return columns_.add(column);
    }
    /// The columns are kept as shares of the width, and so are always laid out.
    void Przygotuj() override {}
    double PolozenieKolumny(ColumnId column, double fallback) override;
    double SzerokoscKolumny(ColumnId column, double fallback) override;

    void NastepnyWiersz() override {
        ++changes_;
        rows_.emplace_back(columns_.size());
    }
    void Dodaj(ColumnId column, const Value& content, std::optional<double> value) override;
    void addSpanning(ColumnId column, const Text& text) override;
    int rowCount() override { return static_cast<int>(rows_.size()); }
    void Czysc() override {
        ++changes_;
        rows_.clear();
    }

    double DrukujNaglowek(double x, double y, double height) override;
    double DrukujWiersz(int row, double x, double y, double height) override;
    void DodrukujZamkniecie(double x, double top, double bottom) override;
    double headHeight(double height) override;
    double rowHeight(int row, double height) override;
    double sumsHeight(double height) override { return sums_.height(height); }

    void DrukujSumyWyczysc() override { sums_.clear(); }
    void DrukujSumyDodaj(int row) override { sums_.add(rowAt(row)); }
    double DrukujSumy(double x, double y, double height) override;
    void DrukujSumyNastepnaStrona() override { sums_.carry(); }

    void dodajFiltr(const Text& criteriaLine) override { criteria_.push_back(criteriaLine); }
    void drukuj() override;

private:
    Span from(double x) const { return {x, host_[DrukarkaPX]}; }
    const TableRow& rowAt(int row) const;
    TableRow& lastRow();
    TableCell cellOf(const TableColumn& column, const Value& content) const;
    /// A row is measured before it is drawn, and both take the same layout, made once.
    const RowLayout& layoutOf(const Pen& pen, int row, Span span, double height);

    Host& host_;
    int headRows_ = 1;
    TableColumns columns_;
    std::vector<TableRow> rows_;
    std::size_t changes_ = 0;  ///< Goes up with every change to the columns or the rows
    /// The layout made last, and what it was made of.
    struct Laid {
        int row = 0;
        std::size_t changes = 0;
        Span span;
        double height = 0;
    };
    Laid laid_;
    std::optional<RowLayout> layout_;
    TableSums sums_{columns_};
    Lines criteria_;
};

}  // namespace selvane::standin
