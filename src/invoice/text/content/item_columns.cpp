/*
 * Declares the columns of the item table and returns their ids, by which the rows are filled
 * later. One of three layouts is chosen by the kind of document and the VAT status, and the
 * settings decide which optional columns join it. Columns stand in the table in the order in which
 * they are added, so the order of calls within a layout is the order on paper. Each helper records
 * its ids in one shared set, and a column left out keeps its default id there.
 */
#include "invoice/text/content/item_columns.h"

#include <utility>

namespace selvane::textmode {
namespace {

enum class Visibility { Shown, Hidden };

constexpr Visibility shownIf(bool shown) {
    return shown ? Visibility::Shown : Visibility::Hidden;
}

class ColumnSet {
public:
    // The numbering flag is copied here, so a later change to lDrukujLp has no effect on the
    // columns. The table is held by reference and must outlive this object.
    ColumnSet(TrescFaktury& content, const SalesDocument& document)
        : host_(document.host()), document_(document), table_(*content.oTabela), numbered_(content.lDrukujLp) {}

    /// Prices would give the margin away, so the values are there only to be summed.
    ItemColumns margin(bool withVat) {
        addNames(100, 1500);
        addQuantity(250);
        addUnit(250);
        const Text value = withVat ? "Wartość brutto" : "Wartość";
        ids_.value.gross = add({.title = value, .summed = true, .hidden = true, .align = Align::Right, .decimals = 2});
        if (withVat) {
            add({.title = "Podatek VAT", .hidden = true, .align = Align::Right, .decimals = 2});
            ids_.value.net = add({.title = "Wartość netto", .hidden = true, .align = Align::Right, .decimals = 2});
        }
        addRate(1, Visibility::Hidden);
        addMarker();
        return ids_;
    }

    ItemColumns withVat() {
        // The names get 600 here against 800 in the layout without VAT, which has fewer columns
        // beside them.
        addGoods(600);
        if (document_.side == Prices::Gross) {
            addGrossPrices();
        } else {
            addNetPrices();
        }
        addValuesAroundRate();
        addMarker();
        return ids_;
    }

    ItemColumns withoutVat() {
        addGoods(800);
        // The only price and value are kept under the gross ids, and the net ones stay at their
        // defaults. With a discount the first price moves to the list price and the second takes
        // its place.
        ids_.price.gross = addPrice("Cena");
        if (addDiscount()) ids_.price.gross = addPrice("Cena po rabacie");
        ids_.value.gross = addValue("Wartość", Visibility::Shown);
        // Hidden, but still needed: addRate also tells the table which columns hold the rate's
        // name and key.
        addRate(1, Visibility::Hidden);
        return ids_;
    }

private:
    ColumnId add(Column column) {
        // Titles are translated here and nowhere else in this class, so callers pass the Polish
        // text.
        column.title = host_.TXTTRANSLATE(column.title);
        return table_.NaglowekTabeliDodaj(column);
    }

    ColumnId addPrice(const Text& title) {
        return add({.title = title, .width = 200, .align = Align::Right, .decimals = host_[MagazynIMPP_Wydruk]});
    }

    ColumnId addValue(const Text& title, Visibility visibility) {
        // A hidden value column is still summed, so its total is there even when the column is not
        // printed.
        const bool hidden = visibility == Visibility::Hidden;
        return add(
            {.title = title, .width = 200, .summed = true, .hidden = hidden, .align = Align::Right, .decimals = 2});
    }

    void addNames(double numberWidth, double nameWidth) {
        if (numbered_) ids_.number = add({.title = "L.p.", .width = numberWidth, .align = Align::Right, .decimals = 0});
        if (host_[MagazynINDEXWOsobnejKolumnie]) ids_.index = add({.title = "Indeks", .width = 300});
        ids_.name = add({.title = "Nazwa towaru / usługi", .width = nameWidth});
    }

    void addQuantity(double width) {
        ids_.quantity = add({.title = "Ilość",
                             .width = width,
                             .summed = host_[MagazynDrukujIlosc],
                             .align = Align::Right,
                             .decimals = host_[IloscIMPP_Wydruk]});
    }

    void addUnit(double width) {
        if (host_[lFakturaDrukujJednostkeMiary]) ids_.unit = add({.title = "J.m.", .width = width});
    }

    /// An advance is paid towards an order and not for goods, so it has no codes and no unit.
    void addGoods(double nameWidth) {
        addNames(75, nameWidth);
        if (!document_.kind.advance && host_[DrukarkaDrukujPKWIUNaRachunku]) addCodes();
        addQuantity(150);
        if (!document_.kind.advance) addUnit(150);
    }

    void addCodes() {
        // Choice 4 gives two columns, "PKWiU" and "Kod". Choice 2 gives "Kod" alone; 1, 3, 5 and 6
        // give one classification column each. For any other number both tests fail and no column
        // is added.
        const int choice = host_[DrukarkaDrukujPKWIUczyEAN];
        if (const Text title = classificationTitle(choice); !title.empty()) {
            ids_.classification = add({.title = title, .width = 300});
        }
        if (choice == 2 || choice == 4) ids_.ean = add({.title = "Kod", .width = 300});
    }

    static Text classificationTitle(int choice) {
        if (choice == 1 || choice == 4) return "PKWiU";
        if (choice == 3) return "PKOB";
        if (choice == 5) return "Symbol";
        return choice == 6 ? "CN/PKWiU" : "";
    }

    /// When the discount is shown, the price columns so far become those of the list price.
    bool addDiscount() {
        if (!host_.FUNKCJEMAGAZYNU.drukujInformacjeORabacie(document_.record.key())) return false;
        // The exchange moves net and gross together and leaves both price ids at their defaults.
        // The caller must then add the price after discount, or the set has no price at all.
        ids_.listPrice = std::exchange(ids_.price, {});
        ids_.discount = add({.title = "Rabat", .width = 100, .align = Align::Right});
        return true;
    }

    void addNetPrices() {
        // The price of the document's own side comes last, next to the discount. With both prices
        // and a discount the columns are gross, net, "Rabat" and net after discount; the first two
        // are then known as list prices, and only the net id is set in ids_.price.
        if (host_[NaFADrukujCeny]) ids_.price.gross = addPrice("Cena jedn. brutto");
        ids_.price.net = addPrice("Cena jedn. netto");
        if (addDiscount()) ids_.price.net = addPrice("Cena jedn. netto po rabacie");
    }

    void addGrossPrices() {
        // Mirrors the net layout: the net price is the optional extra, and only the gross one is
        // repeated after the discount.
        if (host_[NaFADrukujCeny]) ids_.price.net = addPrice("Cena jedn. netto");
        ids_.price.gross = addPrice("Cena jedn. brutto");
        if (addDiscount()) ids_.price.gross = addPrice("Cena jedn. brutto po rabacie");
    }

    /// Net, VAT and gross are always there and in this order, shown or not, since the sums by rate take them so.
    /// The rate stands before the VAT if that is shown, else between two values that are shown, else last.
    void addValuesAroundRate() {
        const bool bothSides = host_[FakturaDrukujWartoscBrutto];
        const bool showsVat = host_[FakturaDrukujWartoscVAT];
        // For a document priced net, with both settings off, only the net value is shown and the
        // rate follows all three values. With VAT alone on, the order is net, rate, VAT, hidden
        // gross. With both sides alone on, it is net, hidden VAT, rate, gross.
        const bool rateLast = !bothSides && !showsVat;
        // A pro forma without VAT hides the rate, but the column is still declared in its usual
        // place.
        const Visibility rate = shownIf(!document_.kind.proForma || host_[FakturaProformaZVAT]);

        ids_.value.net = addValue("Wartość netto", shownIf(bothSides || document_.side == Prices::Net));
        // Holds the place of VAT between net and gross. Its id is not kept, so ids_.value.vat
        // stays at its default.
        if (!showsVat) addValue("Podatek VAT", Visibility::Hidden);
        if (!rateLast) addRate(70, rate);
        if (showsVat) ids_.value.vat = addValue("Wartość VAT", Visibility::Shown);
        ids_.value.gross = addValue("Wartość brutto", shownIf(bothSides || document_.side == Prices::Gross));
        if (rateLast) addRate(70, rate);
    }

    void addRate(double width, Visibility visibility) {
        const bool hidden = visibility == Visibility::Hidden;
        // Two columns share one title: the rate's name, which may be shown, and its key, which is
        // always hidden. Both must exist before their ids can be handed to the table below.
        ids_.rateName = add({.title = "VAT", .width = width, .hidden = hidden, .align = Align::Right});
        ids_.rateKey = add({.title = "VAT", .hidden = true, .align = Align::Right});
        table_.TabelaNazwaSegreguj(ids_.rateName);
        table_.TabelaSegreguj(ids_.rateKey);
    }

    void addMarker() { ids_.marker = add({.title = addedByCorrection, .hidden = true}); }

    Host& host_;
    const SalesDocument& document_;
    IglowaTabelaTresc& table_;
    bool numbered_;
    ItemColumns ids_;
};

}  // namespace

ItemColumns declareItemColumns(TrescFaktury& content, const SalesDocument& document) {
    ColumnSet set(content, document);
    // Margin is tested first, so it wins over the VAT status and only passes it on to its own
    // layout. The content's zVatem must therefore be set before this call.
    if (document.kind.margin) return set.margin(content.zVatem);
    return content.zVatem ? set.withVat() : set.withoutVat();
}

}  // namespace selvane::textmode
