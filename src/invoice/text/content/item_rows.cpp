/*
 * Turns the lines of a sales document into the rows of the printed item table. fillItemTable sets
 * the table's flags, builds ItemRows, which declares the columns, then runs fill once for an
 * ordinary document or twice for a correction, and asks for the sums last. ItemRows settles in its
 * constructor what depends on the whole document, and its methods then write cells into the row
 * that addGoods has opened, so addGoods has to run before markAsAdded or addAmounts.
 */
#include "invoice/text/content/item_rows.h"

#include "common/annotations.h"
#include "common/document_query.h"
#include "common/line_versions.h"
#include "common/lookups.h"
#include "invoice/text/content/item_columns.h"

namespace selvane::textmode {
namespace {

// Members are initialised in the order of their declaration, and host_ comes first because later
// ones read it. The document and the table are held by reference and must outlive the object.
class ItemRows {
public:
    ItemRows(TrescFaktury& content, const SalesDocument& document)
        : host_(document.host()),
          document_(document),
          table_(*content.oTabela),
          columns_(declareItemColumns(content, document)),
          rated_(document.soldWithVat()),
          keepsEmptyLines_(host_[lFakturaDrukujPozycjaNieZnajdowalaSieNaFakturzeKorygowanej]),
          keepsUnchangedLines_(!document.kind.correction ||
                               DRUKUJWSZYSTKIEPOZYCJEDOKUMENTUMAGAZYNOWEGO(host_, document.record.key(),
                                                                           {.compareRates = content.zVatem})) {}

    // Only an admitted line uses up a number: if the second of three lines is skipped, the rows
    // are numbered 1 and 2. Each call starts from 1 again, so the same line can have different
    // numbers in the two tables of a correction.
    void fill(int table, LineVersion version) {
        table_.Tabela(table);
        int number = 0;
        // Opened anew by each call, so the second pass over a correction does not depend on where
        // the first one stopped.
        const NeededQuery lines(host_, table::OBROTYT, byKey(document_.record.key()));
        for (const Record& line : lines.fromHere()) {
            const LineValues values = lineValues(line, version);
            if (!admits(line, values)) continue;
            addGoods(line, values, ++number);
            // Such a row gets the marker in place of its rate, quantity, unit, discount and money.
            if (version == LineVersion::Before && isVoid(values, {.compareRates = rated_})) {
                markAsAdded(line);
            } else {
                addAmounts(line, values);
            }
        }
    }

private:
    // The quantity is that of the version being filled: a line with 5 before and 0 after is left
    // out of table 2 unless keepsEmptyLines_ is set. Outside corrections keepsUnchangedLines_ is
    // true, so isChanged is not called.
    bool admits(const Record& line, const LineValues& values) const {
        return (keepsUnchangedLines_ || isChanged(line, {.compareRates = rated_})) &&
               (values.quantity != 0 || keepsEmptyLines_);
    }

    void addGoods(const Record& line, const LineValues& values, int number) {
        const Text index = line[INDEX].trimmed();
        // A table without an index column can still show the index in front of the name: "A12" and
        // "Bolt" give "A12 / Bolt".
        const bool indexInName = !columns_.index && host_[MagazynINDEX];
        table_.TabelaNastepnyWiersz();
        table_.TabelaDodaj(columns_.number, STRTRIM(number));
        table_.TabelaDodaj(columns_.index, index);
        table_.TabelaDodaj(columns_.name, (indexInName ? index + " / " : Text()) + values.name.trimmed());
        table_.OpisDodaj(line[OPIS]);
        // The table ignores a cell without a column, so this test only spares the lookup for each
        // line.
        if (columns_.classification) {
            const Text code = SWWTOWARU(host_, line[MAGAZYN], line[INDEX], line[SWW]);
            table_.TabelaDodaj(columns_.classification, code.trimmed());
        }
        if (columns_.ean) table_.TabelaDodaj(columns_.ean, EANTOWARU(host_, line[MAGAZYN], line[INDEX]).trimmed());
    }

    /// The marker's own column is hidden, so the reader gets it in the description.
    void markAsAdded(const Record& line) {
        const Text marker = host_.TXTTRANSLATE(addedByCorrection);
        table_.TabelaDodaj(columns_.marker, marker);
        // The description is composed whole, with the marker on a line of its own after the text;
        // a blank description leaves the marker alone.
        table_.OpisDodaj(line[OPIS].blank() ? marker : line[OPIS].trimmedRight() + "\r\n" + marker);
    }

    void addAmounts(const Record& line, const LineValues& values) {
        const PricedLine priced = price(values);
        addRate(values.rateCode);
        table_.TabelaDodaj(columns_.quantity, host_.ZLOTYILOSC(values.quantity).trimmed(), values.quantity);
        table_.TabelaDodaj(columns_.unit, host_.TXTTRANSLATE(line[JM].trimmed()));
        table_.TabelaDodaj(columns_.discount, host_.ZLOTY(values.discountPercent).trimmed() + "%");
        addMoney(columns_.listPrice, priced.listPrice);
        addMoney(columns_.price, priced.price);
        addMoney(columns_.value, priced.value);
    }

    /// What was sold without VAT costs the same net and gross.
    PricedLine price(const LineValues& values) const {
        // With rated_ false the rate is 0 whatever the line's rate code says, and the stored price
        // is taken as gross whichever side the document uses.
        return priceLine({
            .price = values.price,
            .quantity = values.quantity,
            .discountPercent = values.discountPercent,
            .ratePercent = rated_ ? host_.FUNKCJEMAGAZYNU.stawkaVATwartosc(values.rateCode, document_.rates) : 0,
            .side = rated_ ? document_.side : Prices::Gross,
            .priceDecimals = host_[MagazynIMPP],
        });
    }

    /// Without VAT all the rows make one group, which is then the total.
    void addRate(int code) {
        // Reads the table's flag, so fillItemTable must have set zVatem before the first row is
        // filled.
        const bool byRate = rated_ && table_.zVatem;
        table_.TabelaDodaj(columns_.rateName,
                           byRate ? host_.FUNKCJEMAGAZYNU.stawkaVATdruk(code, document_.rates) : "Razem");
        // A document taxed abroad keeps the name of each rate but has the key 0, as the rows
        // without VAT do.
        table_.TabelaDodaj(columns_.rateKey, byRate && !document_.taxedAbroad ? code : 0);
    }

    void addMoney(const AmountColumns& columns, const Amounts& amounts) {
        addMoney(columns.net, amounts.net);
        addMoney(columns.vat, amounts.vat);
        addMoney(columns.gross, amounts.gross);
    }

    void addMoney(ColumnId column, double amount) {
        if (column) table_.TabelaDodaj(column, host_.ZLOTYCENA(amount).trimmed(), amount);
    }

    Host& host_;
    const SalesDocument& document_;
    IglowaTabelaTresc& table_;
    ItemColumns columns_;
    bool rated_;  ///< The lines' VAT rates count.
    bool keepsEmptyLines_;
    bool keepsUnchangedLines_;
};

}  // namespace

void fillItemTable(TrescFaktury& content, const SalesDocument& document) {
    IglowaTabelaTresc& table = *content.oTabela;
    table.zVatem = content.zVatem;
    table.lSumujDrugie = document.kind.correction;

    ItemRows rows(content, document);
    if (document.kind.correction) {
        rows.fill(1, LineVersion::Before);
        rows.fill(2, LineVersion::After);
    } else {
        rows.fill(1, LineVersion::Plain);
    }
    // Comes after the last fill, when the rows of both tables of a correction are in place.
    table.PodliczSumy(document.host(),
                      {.side = document.side, .rates = document.rates, .proForma = document.kind.proForma});
}

}  // namespace selvane::textmode
