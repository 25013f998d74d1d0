/*
 * Lays out the item table of an issue note and fills its rows. The constructor adds the columns
 * from left to right, each starting where the last one ended, and stores for each a function that
 * makes its cell. cells() then runs those functions in the same order for every line. They refer
 * to this object and to the note, so both must stay in place while rows are made, which is why the
 * class can't be copied.
 */
#include "warehouse/documents/issue_note/columns.h"

#include "common/lookups.h"

namespace selvane::warehouse_documents {
namespace {

/// The values of `DrukarkaDrukujPKWIUczyEANWZ`.
enum class GoodsCode { Pkwiu = 1, Ean, Pkob, PkwiuAndEan, Symbol, CnOrPkwiu };

/// Empty for a value that names no code.
Text captionOf(GoodsCode code) {
    switch (code) {
        case GoodsCode::Pkwiu: return "PKWiU";
        case GoodsCode::Ean: return "Kod EAN";
        case GoodsCode::Pkob: return "PKOB";
        case GoodsCode::PkwiuAndEan: return "PKWiU/Kod EAN";
        case GoodsCode::Symbol: return "Symbol";
        case GoodsCode::CnOrPkwiu: return "CN/PKWiU";
    }
    // Reached when the setting holds a number outside the enumeration; addCode takes the empty
    // caption as a sign to leave the cells blank.
    return {};
}

// The height of 85 holds two lines of text 40 apart. The box is a copy, so moving it down affects
// nothing else.
Cell oneUnderTheOther(const Text& upper, const Text& lower) {
    return drawnCell(85, [upper, lower](const Canvas& canvas, TextBox box) {
        canvas.text(box, upper);
        box.y -= 40;
        canvas.text(box, lower);
    });
}

Cell codeCell(Host& host, GoodsCode code, const Line& line) {
    // Wrapped in a function so that the EAN is looked up only for the codes that print it.
    const auto ean = [&] { return EANTOWARU(host, line.warehouse, line.index).trimmed(); };
    if (code == GoodsCode::Ean) return ean();
    const Text classification = SWWTOWARU(host, line.warehouse, line.index, line.classification).trimmed();
    if (code != GoodsCode::PkwiuAndEan) return classification;
    // Without a classification the EAN moves up into an ordinary cell of one line.
    return classification.empty() ? ean() : oneUnderTheOther(classification, ean());
}

// The location takes precedence over the VAT status. Without it, a payer's goods go by their bare
// name, and others get their warehouse in front.
Text nameOf(const IssueNote& note, const Line& line) {
    const Text name = line.name.trimmed();
    if (note.host()[MagazynINDEX]) return line.location() + " / " + name;
    return note.vatPayer ? name : line.warehouse.trimmed() + " / " + name;
}

// For a VAT payer with prices and weights it is 700 + 150 = 850. The quantity then starts at 750
// and the unit ends at 1050, and the weight fills the space up to 1200, where the prices begin.
double shiftOf(const IssueNote& note) {
    const double prices = note.vatPayer ? 700 : 500;
    return (note.host()[NaWZDrukujCeny] ? prices : 0) + (note.host()[WZWAGA] ? 150 : 0);
}

}  // namespace

IssueColumns::IssueColumns(const IssueNote& note)
    : note_(note),
      host_(note.host()),
      shift_(shiftOf(note)),
      grid_{.captions = {.height = 40, .textHeight = 40},
            .inset = {5, 5},
            .columns = {{.from = 0, .to = 75, .caption = {"L.p."}}}} {
    // The calls must run in this order, as each column takes its left edge from the one before.
    // shift_ is already set, so the edges can be asked for.
    addNames();
    addQuantities();
    if (host_[NaWZDrukujCeny]) addPrices();
    addCode();
}

std::vector<Cell> IssueColumns::cells(const Line& line, int number) const {
    // The row number has a column in the grid but no function in cells_, so it is put in front to
    // keep cells and columns in step.
    std::vector<Cell> cells{rowNumber(host_, number)};
    for (const CellOf& cell : cells_) cells.push_back(cell(line));
    return cells;
}

// The function and the column are added together, so their order can't drift apart. Use the
// returned column before the next call, which may move it.
Column& IssueColumns::add(double to, const Text& caption, Align align, CellOf cell) {
    cells_.push_back(std::move(cell));
    const double from = grid_.columns.back().to;
    return grid_.columns.emplace_back(Column{.from = from, .to = to, .caption = {caption}, .align = align});
}

void IssueColumns::addNames() {
    if (host_[MagazynINDEXWOsobnejKolumnie]) {
        add(325, "Indeks", Align::Left, [](const Line& line) { return line.index.trimmed(); });
    }
    // The note is passed by reference, so the stored function makes no copy of it.
    Column& name = add(quantityFrom(), "Nazwa towaru / usługi", Align::Left, std::bind_front(nameOf, std::cref(note_)));
    name.fit = Fit::Wrapped;
    if (!note_.vatPayer) name.inset = Inset{5, -5};
}

void IssueColumns::addQuantities() {
    // Quantity and unit share their space equally: between 750 and 1050 they meet at 900.
    add((quantityFrom() + weightFrom()) / 2, "Ilość", Align::Right,
        [this](const Line& line) { return host_.ZLOTYILOSC(line.quantity); });
    add(weightFrom(), "J.m.", Align::Left, [](const Line& line) { return line.unit.trimmed(); });
    if (!host_[WZWAGA]) return;
    // The width must equal the 150 that shiftOf reserves, or the prices would no longer start at
    // their place.
    add(weightFrom() + 150, "Waga", Align::Right,
        [this](const Line& line) { return host_.formats.ZLOTYMPP(note_.weightOf(line), 3); });
}

void IssueColumns::addPrices() {
    // Makes a price function for one side, so that the net and gross columns share the same code.
    const auto price = [this](Prices side) {
        return [this, side](const Line& line) { return host_.ZLOTYCENA(note_.priceOf(line).price.on(side)); };
    };
    const auto value = [this](const Line& line) { return host_.ZLOTY(note_.priceOf(line).extended.on(note_.side)); };
    // Without VAT there is one price, on the note's own side, and the value widens to 1900. With
    // VAT the value stops at 1800 and the rate fills the rest, so the code column starts at 1900
    // either way.
    if (!note_.showsVat()) {
        add(valueFrom(), "Cena", Align::Right, price(note_.side));
        add(valueTo(), "Wartość", Align::Right, value);
        return;
    }
    add(1400, "Cena netto", Align::Right, price(Prices::Net));
    add(valueFrom(), "Cena brutto", Align::Right, price(Prices::Gross));
    add(valueTo(), note_.side == Prices::Gross ? "Wartość brutto" : "Wartość netto", Align::Right, value);
    add(1900, "VAT", Align::Centre, [this](const Line& line) {
        return host_.FUNKCJEMAGAZYNU.stawkaVATdruk(line.rateCode, {note_.vatDate, note_.document[TYP_FAKT]});
    });
}

/// The column is ruled even when it stays empty.
void IssueColumns::addCode() {
    // With the setting off the code is 0, which names nothing, so both the caption and the cells
    // come out empty.
    const auto code = static_cast<GoodsCode>(host_[DrukarkaDrukujPKWIUNaWZ] ? host_[DrukarkaDrukujPKWIUczyEANWZ] : 0);
    const Text caption = captionOf(code);
    add(2100, caption, Align::Left, [this, code, shown = !caption.empty()](const Line& line) {
        return shown ? codeCell(host_, code, line) : Cell();
    });
}

}  // namespace selvane::warehouse_documents
