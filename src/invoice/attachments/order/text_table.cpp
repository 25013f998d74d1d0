/*
 * Builds the order's table for a character printer from a list of columns, each pairing a heading
 * with a function that makes a line's cell. The headings are declared in the order of that list
 * and the cells are numbered in the same order, so position alone ties a cell to its column. The
 * two columns that carry the VAT group are declared after all the others to keep those positions
 * intact. The sums are worked out last, when every row is in.
 */
#include "invoice/attachments/order/text_table.h"

#include "invoice/attachments/order/wording.h"

namespace selvane::advance {
namespace {

using Line = DrukFakturaZamPoz;

// Heading and cell are kept together so that a column dropped by a setting takes both away at
// once, and the later columns still match.
struct LineColumn {
    textmode::Column head;
    std::function<textmode::Cell(const Line&, int number)> cell;  ///< None for a column that only holds sums.
};

using LineColumns = std::vector<LineColumn>;

/// A column whose cells add nothing to any sum.
LineColumn plain(textmode::Column head, std::function<Text(const Line&)> text) {
    // The function is moved into the new one because the column outlives this call. The cell gets
    // text only, with no number for a sum.
    return {std::move(head), [text = std::move(text)](const Line& line, int) { return textmode::Cell{text(line)}; }};
}

// The cell functions hold a reference to the host, so the columns must not outlive it; textTable
// uses them up before it returns. The name is wider for a seller without VAT, whose table has
// fewer columns to the right.
LineColumns goodsColumns(Host& host, const Order& order) {
    LineColumns columns{
        {{.title = "L.p.", .width = 75, .align = Align::Right, .decimals = 0},
         [](const Line&, int number) { return textmode::Cell{STRTRIM(number)}; }},
        plain({.title = "Nazwa towaru / usługi", .width = order.vatPayer ? 600.0 : 800.0},
              [&host](const Line& line) { return nameCell(host, line); }),
    };
    // There is room for one code only.
    if (const std::vector<CodeColumn> codes = codeColumns(host, "CN"); !codes.empty()) {
        // With both a classification and a bar code chosen, the first one, "PKWiU", wins. It is
        // copied into the function because the list of codes ends with this block.
        columns.push_back(plain({.title = codes.front().title, .width = 300},
                                [&host, code = codes.front()](const Line& line) { return code.cell(host, line); }));
    }
    columns.push_back({{.title = "Ilość",
                        .width = 150,
                        .summed = host[MagazynDrukujIlosc],
                        .align = Align::Right,
                        .decimals = host[IloscIMPP_Wydruk]},
                       [&host](const Line& line, int) {
                           // The text is what gets printed and the number is what goes into the
                           // sum, so both are passed.
                           return textmode::Cell{host.ZLOTYILOSC(line.nIlosc), line.nIlosc};
                       }});
    columns.push_back(plain({.title = "J.m.", .width = 150}, [](const Line& line) { return line.cJM; }));
    return columns;
}

/// Only a VAT payer's prices after the discount show all the decimals of prices.
LineColumn priceColumn(Host& host, const Order& order, const Text& title, Amounts Line::*price, Prices side) {
    // Member pointers let one function serve the list price and the discounted price, on either
    // side and in either format. The test compares which member was asked for, not the amounts.
    const auto format = order.vatPayer && price == &Line::price ? &Formats::ZLOTYCENA : &Formats::ZLOTY;
    return plain(
        {.title = title, .width = 200, .align = Align::Right, .decimals = host[MagazynIMPP_Wydruk]},
        [&host, format, price, side](const Line& line) { return (host.formats.*format)((line.*price).on(side)); });
}

void addPriceColumns(LineColumns& columns, Host& host, const Order& order) {
    const Prices side = pricesOf(order.lCenyBrutto);
    const bool withDiscount = host[ZamowDrukujRabat];
    // When the discount is not shown, the only price must already contain it. For a seller without
    // VAT, a price of 100 with a discount of 10 is printed as 90 alone, or else as 100, 10% and
    // 90.
    const auto first = withDiscount ? &Line::listPrice : &Line::price;

    if (order.vatPayer && host[NaFADrukujCeny]) {
        columns.push_back(priceColumn(host, order, priceTitle(opposite(side)), first, opposite(side)));
    }
    columns.push_back(priceColumn(host, order, order.vatPayer ? priceTitle(side) : "Cena", first, side));
    if (!withDiscount) return;

    columns.push_back(plain({.title = "Rabat", .width = 100, .align = Align::Right},
                            [&host](const Line& line) { return host.ZLOTY(line.nRabat) + "%"; }));
    const Text title = order.vatPayer ? priceTitle(side, " po rabacie") : "Cena po rabacie";
    columns.push_back(priceColumn(host, order, title, &Line::price, side));
}

void addValueColumns(LineColumns& columns, Host& host, const Order& order) {
    const auto head = [](const Text& title, bool hidden) {
        return textmode::Column{
            .title = title, .width = 200, .summed = true, .hidden = hidden, .align = Align::Right, .decimals = 2};
    };
    const auto value = [&host](Prices side) {
        return [&host, side](const Line& line, int) {
            return textmode::Cell{host.ZLOTY(line.value.on(side)), line.value.on(side)};
        };
    };
    if (!order.vatPayer) return columns.push_back({head("Wartość", false), value(Prices::Net)});

    // Just one of the net and gross columns is visible, the one on the side that the order was
    // entered in. The hidden one still gets its cells and is summed. The VAT column between them
    // has no cells and is there for sums alone.
    columns.push_back({head(valueTitle(Prices::Net), order.lCenyBrutto), value(Prices::Net)});
    columns.push_back({head("Podatek VAT", true)});
    columns.push_back({head(valueTitle(Prices::Gross), !order.lCenyBrutto), value(Prices::Gross)});
}

void addRow(textmode::IglowaTabelaTresc& table, const LineColumns& columns, const Line& line, int number) {
    ColumnId id;
    for (const LineColumn& column : columns) {
        // Counted before the test, so that a column without cells still uses up its number.
        // Counted after it, the gross values would land in the VAT column.
        ++id.number;
        if (!column.cell) continue;
        textmode::Cell cell = column.cell(line, number);
        table.TabelaDodaj(id, std::move(cell.content), cell.value);
    }
}

}  // namespace

textmode::IglowaTabelaTresc textTable(Host& host, const Order& order) {
    LineColumns columns = goodsColumns(host, order);
    addPriceColumns(columns, host, order);
    addValueColumns(columns, host, order);

    textmode::IglowaTabelaTresc table;
    table.zVatem = order.vatPayer;
    const auto declare = [&](textmode::Column head) {
        // Titles are kept in Polish up to this point and translated here, once for every column,
        // the two group columns included.
        head.title = host.TXTTRANSLATE(head.title);
        return table.NaglowekTabeliDodaj(std::move(head));
    };
    for (const LineColumn& column : columns) declare(column.head);
    // Declared after the line columns, whose numbers addRow counts from the start of the list. The
    // group has a name to show and a hidden key that holds the rate's code.
    const ColumnId groupName = declare({.title = "VAT", .width = 70, .hidden = !order.vatPayer, .align = Align::Right});
    const ColumnId groupKey = declare({.title = "VAT", .hidden = true, .align = Align::Right});
    table.TabelaNazwaSegreguj(groupName);
    table.TabelaSegreguj(groupKey);

    int number = 0;
    for (const Line& line : order.aDane) {
        table.TabelaNastepnyWiersz();
        // These two go first: they decide the group that takes the row's summed cells.
        table.TabelaDodaj(
            groupName, order.vatPayer ? host.FUNKCJEMAGAZYNU.stawkaVATdruk(line.nStawkaVAT, order.rates()) : "Razem");
        // Without VAT each row gets the same key, 0, and the same name, so the whole order forms a
        // single group.
        table.TabelaDodaj(groupKey, order.vatPayer ? line.nStawkaVAT : 0);
        addRow(table, columns, line, ++number);
    }
    // Has to follow the last row, since the sums are taken from the cells added above.
    table.PodliczSumy(host, {.side = pricesOf(order.lCenyBrutto), .rates = order.rates()});
    return table;
}

}  // namespace selvane::advance
