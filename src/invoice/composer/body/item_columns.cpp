/*
 * Lays out the item table in one pass and hands back the ids of its columns. ColumnBuilder picks a
 * margin, VAT or plain layout and adds the columns in the order in which they are to stand. Small
 * factories such as detail, price and value describe a column, and add or addTogether passes it to
 * the table. The row count of the head is set before the first column, and Przygotuj follows the
 * last. An id that the chosen layout does not assign stays empty, and the code that fills the
 * table relies on that.
 */
#include "invoice/composer/body/item_columns.h"

#include "invoice/composer/body/items.h"

namespace selvane::composer {
namespace {

constexpr int nameLine = 1;
constexpr int lineBelowName = 2;

// The code is cast from a number in the settings, so a value that matches no enumerator can
// arrive. It passes through the switch to an empty title, and addCodes then adds no column.
// PKWiUAndEan has the title of its first column here, and addCodes names the second.
std::optional<Text> codeTitle(GoodsCode code) {
    switch (code) {
        case GoodsCode::PKWiU:
        case GoodsCode::PKWiUAndEan: return "PKWiU";
        case GoodsCode::Ean: return "Kod";
        case GoodsCode::PKOB: return "PKOB";
        case GoodsCode::Symbol: return "Symbol";
        case GoodsCode::CN: return "CN/PKWiU";
    }
    return {};
}

// Serves for one build, because the columns go straight into the table and a second call would add
// them again. nameBand_ is set when the name is not confined to its own column, and the details
// then stand one line lower. twoRows_ has to agree with the choice made in build, since
// addTogether may put a title in the second head row.
class ColumnBuilder {
public:
    ColumnBuilder(Host& host, DRUKARKATABELA& table, const BodyValues& values)
        : host_(host),
          table_(table),
          values_(values),
          nameBand_(!host[DrukujNaFakturzeNazwaTowaruUslugiWJednejKolumnie]),
          twoRows_(values.taxation.vatLayout && !values.kind.margin) {}

    ItemColumns build() {
        table_.IloscWierszy(twoRows_ ? 2 : 1);
        // Margin is tested first, so a margin document keeps its head of one row even where the
        // VAT layout is set as well.
        if (values_.kind.margin) {
            addMarginLayout();
        } else if (values_.taxation.vatLayout) {
            addVatLayout();
        } else {
            addPlainLayout();
        }
        table_.Przygotuj();
        return ids_;
    }

private:
    void addMarginLayout() {
        addNames(400, 1300);
        TableColumn quantityColumn = quantity();
        // A long name may still run over the unit and the value in this layout, but not over the
        // quantity or the unit price.
        quantityColumn.underNameBand = false;
        ids_.quantity = add(quantityColumn);
        addUnit();
        if (!host_[FakturaMarzaCenaJednostkowaIWartosc]) return;

        TableColumn priceColumn = price(translated("Cena jedn."));
        priceColumn.itemLine = nameLine;
        priceColumn.underNameBand = false;
        ids_.price.gross = add(priceColumn);
        ids_.value.gross = add(value(translated("Wartość brutto")));
    }

    void addVatLayout() {
        addGoods(400, 950);
        // Prices entered gross show both sides whatever the setting says, while net prices stand
        // alone unless it asks for the pair.
        if (host_[NaFADrukujCeny] || grossPrices()) {
            addBothPrices();
        } else {
            addSinglePrices(&AmountColumns::net, "Cena jedn. netto", "Cena jedn. netto po rabacie");
        }
        addValues();
    }

    void addPlainLayout() {
        addGoods(350, 1050);
        addSinglePrices(&AmountColumns::plain, "Cena", "Cena jedn. po rabacie");
        ids_.value.plain = add(value(inCurrency("Wartość")));
    }

    void addGoods(double indexWidth, double nameWidth) {
        const bool advance = values_.kind.advance;
        addNames(indexWidth, nameWidth);
        // An advance invoice needs a setting of its own before it shows codes, and it has no unit
        // column at all.
        if (!advance || host_[DrukujNaFakturzeZezwolNaPKWIUNaFakturzeZaliczkowej]) addCodes();
        ids_.quantity = add(quantity());
        if (!advance) addUnit();
    }

    void addNames(double indexWidth, double nameWidth) {
        ids_.number =
            add({.title = translated("L.p."), .width = 100, .align = Align::Right, .itemLine = lineBelowName});
        if (host_[MagazynINDEXWOsobnejKolumnie]) ids_.index = add({.title = translated("Indeks"), .width = indexWidth});
        ids_.name = add({.title = translated("Nazwa towaru / usługi"), .width = nameWidth, .align = Align::Prose},
                        lineBelowName);
    }

    void addCodes() {
        const GoodsCode chosen = chosenGoodsCode(host_);
        const std::optional<Text> title = codeTitle(chosen);
        if (!host_[DrukarkaDrukujPKWIUNaRachunku] || !title) return;
        ids_.code = add(detail(translated(*title), 200, Align::Left));
        if (chosen == GoodsCode::PKWiUAndEan) ids_.secondCode = add(detail(translated("Kod"), 200, Align::Left));
    }

    void addUnit() {
        if (host_[lFakturaDrukujJednostkeMiary]) ids_.unit = add(detail(translated("J.m."), 150, Align::Centre));
    }

    // The member pointer sends both columns to the same side: &AmountColumns::net fills price.net
    // and discountedPrice.net. Without discount columns the single price column carries the
    // discounted price, a choice that ItemTable::addAmounts makes from the same flag.
    void addSinglePrices(ColumnId AmountColumns::*side, const Text& title, const Text& discountedTitle) {
        ids_.price.*side = add(price(inCurrency(title)));
        if (!values_.discountColumns) return;
        addDiscount(2);
        ids_.discountedPrice.*side = add(price(inCurrency(discountedTitle)));
    }

    void addBothPrices() {
        ids_.price = addPair(price(inCurrency("Cena jedn. netto")), inCurrency("Cena jedn. brutto"), nameLine);
        if (!values_.discountColumns) return;
        addDiscount(1);
        ids_.discountedPrice =
            addPair(price(inCurrency("Cena jedn. netto po rabacie")), inCurrency("Cena jedn. brutto po rabacie"),
                    grossPrices() ? nameLine : detailLine());
    }

    void addDiscount(int decimals) { ids_.discount = add(detail(translated("Rabat"), 200, Align::Right, decimals)); }

    void addValues() {
        // The gross value has two possible places. With the setting on it closes the table, after
        // the VAT. With it off, gross prices pair it with the net value, and net prices leave it
        // out.
        const bool grossComesLast = host_[FakturaDrukujWartoscBrutto];
        const TableColumn net = value(inCurrency("Wartość netto"));
        if (grossPrices() && !grossComesLast) {
            ids_.value = addPair(net, inCurrency("Wartość brutto"), nameLine);
        } else {
            ids_.value.net = add(net);
        }
        // A pro forma shows the rate only if its setting asks for it. The VAT amount below depends
        // on its own setting alone.
        if (!values_.kind.proForma || host_[FakturaProformaZVAT]) {
            ids_.rate = add(detail(translated("VAT"), 100, Align::Right, host_[MagazynIMPP_Wydruk]));
        }
        if (host_[FakturaDrukujWartoscVAT]) ids_.vat = add(value(translated("Wartość VAT")));
        if (grossComesLast) ids_.value.gross = add(value(translated("Wartość brutto")));
    }

    /// The side on which the prices were entered comes first: on the left, or on top.
    AmountColumns addPair(const TableColumn& net, const Text& grossTitle, int stackedLine) {
        // The gross column is a copy of the net one, so both share width, decimals and summing and
        // differ in title and place.
        TableColumn gross = net;
        gross.title = grossTitle;
        // The pair comes back in printing order, so the return below has to sort it into net and
        // gross again by the same test.
        const auto [first, second] =
            grossPrices() ? addTogether(gross, net, stackedLine) : addTogether(net, gross, stackedLine);
        return grossPrices() ? AmountColumns{.net = second, .gross = first}
                             : AmountColumns{.net = first, .gross = second};
    }

    std::pair<ColumnId, ColumnId> addTogether(TableColumn first, TableColumn second, int stackedLine) {
        // A braced list is evaluated from left to right, so the first column is sure to be added
        // before the second. Ordinary function arguments would not promise that.
        if (host_[NaFAWartosciObokSiebie]) return {add(first), add(second)};
        // Stacked columns take one head row each instead of spanning two, and their amounts share
        // one line of the item. This works only with a head of two rows, which the VAT layout has.
        first.itemLine = second.itemLine = stackedLine;
        first.underNameBand = false;
        second.headRow = 2;
        return {table_.NaglowekDodaj(first), table_.NaglowekDodaj(second)};
    }

    /// A column of its own. In a head of two rows it spans both, over a filler.
    ColumnId add(TableColumn column, std::optional<int> fillerLine = {}) {
        // In a head of two rows each column needs an entry in the second row as well: the filler
        // here, or the lower column of a stacked pair. The filler's id is dropped, because no cell
        // is addressed to it.
        if (!twoRows_) return table_.NaglowekDodaj(column);
        column.rowSpan = 2;
        const ColumnId id = table_.NaglowekDodaj(column);
        table_.NaglowekDodaj({.headRow = 2,
                              .align = Align::Centre,
                              .itemLine = fillerLine.value_or(column.itemLine),
                              .columnSpan = 0,
                              .rowSpan = 0});
        return id;
    }

    /// A column to the right of the name, over which a long name may run.
    TableColumn detail(const Text& title, double width, Align align, std::optional<int> decimals = {}) const {
        return {.title = title,
                .width = width,
                .align = align,
                .decimals = decimals,
                .itemLine = detailLine(),
                .underNameBand = nameBand_};
    }

    TableColumn quantity() const {
        TableColumn column = detail(translated("Ilość"), 150, Align::Right, host_[IloscIMPP_Wydruk]);
        // The same setting decides whether ItemRows prints sums of the quantity, so the two have
        // to change together.
        column.summed = host_[MagazynDrukujIlosc];
        return column;
    }

    TableColumn price(const Text& title) const { return detail(title, 200, Align::Right, host_[MagazynIMPP_Wydruk]); }

    TableColumn value(const Text& title) const {
        TableColumn column = detail(title, 200, Align::Right, 2);
        column.summed = true;
        return column;
    }

    Text translated(const Text& title) const { return host_.TXTTRANSLATE(title); }
    Text inCurrency(const Text& title) const {
        const Currency& currency = values_.currency;
        // A foreign currency with the code EUR turns "Cena" into "Cena (EUR)", and the home
        // currency adds nothing.
        return translated(title) + (currency.foreign ? " (" + currency.code() + ")" : Text());
    }
    bool grossPrices() const { return values_.taxation.side == Prices::Gross; }
    int detailLine() const { return nameBand_ ? lineBelowName : nameLine; }

    Host& host_;
    DRUKARKATABELA& table_;
    const BodyValues& values_;
    bool nameBand_;
    bool twoRows_;
    ItemColumns ids_;
};

}  // namespace

ItemColumns defineItemColumns(Host& host, DRUKARKATABELA& table, const BodyValues& values) {
    return ColumnBuilder(host, table, values).build();
}

}  // namespace selvane::composer
