/*
 * Builds the table of an order's lines for the printer library and fills it. Each column is
 * declared together with the function that makes its cell, and the id from the library is kept
 * beside it. The rows then go through the same list, so heads and cells can't get out of step.
 * Whether the buyer's document shows VAT decides on a head of one or two rows and on the set of
 * price columns. The order of calls is fixed: number of head rows, columns, preparation, lines,
 * sums.
 */
#include "invoice/attachments/order/graphic_table.h"

#include "invoice/attachments/order/wording.h"
#include "layout/table.h"

namespace selvane::advance {
namespace {

using Line = DrukFakturaZamPoz;

struct LineColumn {
    TableColumn head;
    std::function<TableCell(const Line&, int number)> cell;
};

/// Declares the columns, each together with what it shows of a line.
class Builder {
public:
    // The two-row head goes with vatPayer alone, even where no prices are stacked in it.
    Builder(Host& host, const Order& order)
        : host_(host), order_(order), table_(host.printerObjects.newTable()), twoRowHead_(order.vatPayer) {}

    std::unique_ptr<DRUKARKATABELA> build();

private:
    void addGoodsColumns();
    void addColumnsWithoutVat();
    void addNetColumns();
    void addNetAndGrossColumns();
    void addRow(const Line& line, int number);

    LineColumn amount(const Text& title, Amounts Line::*amounts, Prices side) const;
    LineColumn discount(int decimals) const;
    LineColumn rate() const;
    void alone(LineColumn column, int itemLine, std::optional<int> fillersItemLine = {});
    void stacked(LineColumn upper, LineColumn lower);
    void declare(LineColumn column);

    Host& host_;
    const Order& order_;
    std::unique_ptr<DRUKARKATABELA> table_;
    bool twoRowHead_;
    // In the order of declaration; fillers are left out, since they have no cells.
    std::vector<std::pair<ColumnId, LineColumn>> columns_;
};

// Runs once per Builder, because it gives the table away at the end.
std::unique_ptr<DRUKARKATABELA> Builder::build() {
    table_->IloscWierszy(twoRowHead_ ? 2 : 1);
    addGoodsColumns();
    if (!order_.vatPayer) {
        addColumnsWithoutVat();
    } else if (host_[NaFADrukujCeny] || order_.lCenyBrutto) {
        addNetAndGrossColumns();
    } else {
        addNetColumns();
    }
    // All columns must be declared by now, as the rows below use their ids.
    table_->Przygotuj();

    int number = 0;
    for (const Line& line : order_.aDane) addRow(line, ++number);
    table_->DrukujSumyWyczysc();
    // A member isn't moved on return by itself, and a unique_ptr can't be copied, hence the move.
    return std::move(table_);
}

void Builder::addGoodsColumns() {
    Host& host = host_;
    // With a column of its own the index is shown there, and the name column takes the bare name
    // instead of nameCell.
    const bool ownIndexColumn = host[MagazynINDEXWOsobnejKolumnie];
    const int itemLine = order_.vatPayer ? 1 : 2;

    alone({{.title = "L.p.", .width = 100, .align = Align::Right}, [](const Line&, int n) { return STRTRIM(n); }}, 2);
    if (ownIndexColumn) {
        alone({{.title = "Indeks", .width = 350}, [](const Line& line, int) { return line.cIndeks.trimmed(); }}, 1);
    }
    alone({{.title = "Nazwa towaru / usługi", .width = order_.vatPayer ? 950.0 : 1050.0, .align = Align::Prose},
           [&host, ownIndexColumn](const Line& line, int) {
               return ownIndexColumn ? line.cNazwa : nameCell(host, line);
           }},
          1, 2);
    for (const CodeColumn& code : codeColumns(host, "CN/PKWiU")) {
        // The code is copied into the cell function, which runs for the rows, long after this loop
        // has ended.
        const auto cell = [&host, code](const Line& line, int) { return code.cell(host, line); };
        // Made apart: GCC 12 at -O3 takes a head with a copied title, braced in place, for one that may be
        // destroyed before it is made.
        TableColumn head{.title = code.title, .width = 200};
        alone({std::move(head), cell}, itemLine);
    }
    const TableColumn quantity{.title = "Ilość",
                               .width = 150,
                               .summed = host[MagazynDrukujIlosc],
                               .align = Align::Right,
                               .decimals = host[IloscIMPP_Wydruk]};
    // The cell has the formatted text and the bare number, which the table gets as separate
    // arguments.
    alone({quantity, [&host](const Line& line, int) { return TableCell(host.ZLOTYILOSC(line.nIlosc), line.nIlosc); }},
          itemLine);
    alone({{.title = "J.m.", .width = 150, .align = Align::Centre}, [](const Line& line, int) { return line.cJM; }},
          itemLine);
}

void Builder::addColumnsWithoutVat() {
    const bool withDiscount = host_[ZamowDrukujRabat];
    if (withDiscount) {
        alone(amount("Cena", &Line::listPrice, Prices::Net), 2);
        alone(discount(2), 2);
    }
    // Only when a discount is shown does the title say that the price is after it; otherwise this
    // is the single price column.
    alone(amount(withDiscount ? "Cena jedn. po rabacie" : "Cena", &Line::price, Prices::Net), 2);
    alone(amount("Wartość", &Line::value, Prices::Net), 2);
}

void Builder::addNetColumns() {
    const bool withDiscount = host_[ZamowDrukujRabat];
    if (withDiscount) {
        alone(amount(priceTitle(Prices::Net), &Line::listPrice, Prices::Net), 2);
        alone(discount(2), 2);
    }
    alone(amount(priceTitle(Prices::Net, withDiscount ? " po rabacie" : ""), &Line::price, Prices::Net), 2);
    alone(amount(valueTitle(Prices::Net), &Line::value, Prices::Net), 2);
    alone(rate(), 2);
}

/// In each pair the side that the order was entered in stands on top.
void Builder::addNetAndGrossColumns() {
    // For an order entered in gross prices gross stands over net, and for one in net prices net
    // over gross.
    const Prices upper = pricesOf(order_.lCenyBrutto);
    const Prices lower = opposite(upper);
    const auto prices = [&](Amounts Line::*price, const Text& suffix) {
        stacked(amount(priceTitle(upper, suffix), price, upper), amount(priceTitle(lower, suffix), price, lower));
    };
    const auto value = [&](Prices side) { return amount(valueTitle(side), &Line::value, side); };

    const bool withDiscount = host_[ZamowDrukujRabat];
    if (withDiscount) {
        prices(&Line::listPrice, "");
        alone(discount(1), 1);
    }
    prices(&Line::price, withDiscount ? " po rabacie" : "");
    // Prices are stacked either way, but the value only for a gross order. A net order shows the
    // net value alone, across both rows of the head.
    if (order_.lCenyBrutto) {
        stacked(value(upper), value(lower));
    } else {
        alone(value(Prices::Net), 1);
    }
    alone(rate(), 1);
}

void Builder::addRow(const Line& line, int number) {
    // A row is opened before its cells are added, even for the first line.
    table_->NastepnyWiersz();
    for (const auto& [id, column] : columns_) {
        const TableCell cell = column.cell(line, number);
        table_->Dodaj(id, cell.content, cell.value);
    }
}

// The member pointer picks which amounts of a line are shown, and side whether net or gross. One
// function thus serves list price, price and value.
LineColumn Builder::amount(const Text& title, Amounts Line::*amounts, Prices side) const {
    // Only the value is summed, and it has 2 decimals. Prices take their decimals from the host,
    // and use ZLOTYCENA for a VAT payer and ZLOTY otherwise.
    const bool isValue = amounts == &Line::value;
    const auto format = isValue || !order_.vatPayer ? &Formats::ZLOTY : &Formats::ZLOTYCENA;
    const int decimals = isValue ? 2 : host_[MagazynIMPP_Wydruk];
    return {{.title = title, .width = 200, .summed = isValue, .align = Align::Right, .decimals = decimals},
            [&formats = host_.formats, format, amounts, side](const Line& line, int) {
                const double shown = (line.*amounts).on(side);
                return TableCell((formats.*format)(shown), shown);
            }};
}

LineColumn Builder::discount(int decimals) const {
    // The function holds this, as the one for the rate does, so it must run while the Builder
    // exists. build() adds all rows before it returns.
    return {{.title = "Rabat", .width = 200, .align = Align::Right, .decimals = decimals},
            [this](const Line& line, int) { return host_.ZLOTY(line.nRabat) + "%"; }};
}

LineColumn Builder::rate() const {
    return {
        {.title = "VAT", .width = 100, .align = Align::Right, .decimals = host_[MagazynIMPP_Wydruk]},
        [this](const Line& line, int) { return host_.FUNKCJEMAGAZYNU.stawkaVATdruk(line.nStawkaVAT, order_.rates()); }};
}

/// In a head of two rows it spans both, over a filler.
void Builder::alone(LineColumn column, int itemLine, std::optional<int> fillersItemLine) {
    column.head.itemLine = itemLine;
    column.head.rowSpan = twoRowHead_ ? 2 : 1;
    declare(std::move(column));
    if (!twoRowHead_) return;
    // The filler takes the place in row 2 under the column just declared, so it has to follow it
    // directly. Its id isn't kept, and no cell is added for it.
    table_->NaglowekDodaj({.headRow = 2,
                           .align = Align::Centre,
                           .itemLine = fillersItemLine.value_or(itemLine),
                           .columnSpan = 0,
                           .rowSpan = 0});
}

// Needs a head of two rows. Its one caller is reached only for a VAT payer, for whom the head has
// them. The item lines stay at the default of TableColumn.
void Builder::stacked(LineColumn upper, LineColumn lower) {
    lower.head.headRow = 2;
    declare(std::move(upper));
    declare(std::move(lower));
}

void Builder::declare(LineColumn column) {
    // Translated before the library gets the head, so the titles above are given in their source
    // wording.
    column.head.title = host_.TXTTRANSLATE(column.head.title);
    // The head is passed on before the column is moved into the list.
    const ColumnId id = table_->NaglowekDodaj(column.head);
    columns_.emplace_back(id, std::move(column));
}

}  // namespace

std::unique_ptr<DRUKARKATABELA> graphicTable(Host& host, const Order& order) {
    // The temporary Builder lasts until build() has returned, so its cell functions are finished
    // with by then. The caller owns the filled table.
    return Builder(host, order).build();
}

}  // namespace selvane::advance
