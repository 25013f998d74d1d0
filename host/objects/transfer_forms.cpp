/*
 * Draws a bank-transfer form on the host's page and spaces out account numbers for reading. Drukuj
 * builds a short-lived Form, whose draw places the contents by row number; fields pass through
 * labelledBox, which gets its page coordinates from area and inField. The layout constants hold
 * for scale 1, so the scale, the position and the host's printer settings enter in inField alone.
 * formatujKonto stands apart: draw prints account numbers as it gets them, merely trimmed.
 */
#include "host/objects/transfer_forms.h"

#include <algorithm>
#include <cmath>

#include "host/objects/cell_wrapper.h"

namespace selvane::standin {
namespace {

// The form at scale 1, in 0.1 mm from its upper-left corner, y downwards.
constexpr Size formSize{1380, 1050};
constexpr double fieldsLeft = 30;
constexpr double fieldsRight = 1350;
constexpr double firstRowTop = 100;
// A step holds a box of 52 and the label of 24 above the next box, which leaves a gap of 6.
// Changing one of the three means checking the others.
constexpr double rowStep = 82;
constexpr double labelHeight = 24;
constexpr double boxHeight = 52;
constexpr double entryHeight = 42;

constexpr Colour background{253, 232, 226};
constexpr Colour white{255, 255, 255};

Text inGroupsOfFour(const Text& text) {
    Lines groups;
    for (std::size_t from = 0; from < text.size(); from += 4) groups.push_back(text.mid(from, 4));
    return AJOIN(groups, " ");
}

// The currency box and the amount in words both ask here, so they cannot disagree.
Text currencyOf(const PrzelewDowolneDane& transfer) {
    return NVL(transfer.Waluta, "PLN").trimmed();
}

Text inWords(Host& host, double amount, const Text& currency) {
    // Counting in whole grosze makes the split exact: 1234.50 becomes 123450, so whole is 1234 and
    // the remaining 50 is printed as "50/100".
    const double grosze = ZAOKRAGLIJ(std::abs(ZAOKRAGLIJ(amount)) * 100, 0);
    const double whole = std::floor(grosze / 100);
    const Text words = whole == 0 ? Text("zero") : host.SLOWNIE.liczba(whole).trimmed();
    return Text(isNegative(amount) ? "minus " : "") + words + " " + currency + " " + STRZERO(grosze - whole * 100, 2) +
           "/100";
}

class Form {
public:
    Form(Host& host, double scale, Point at) : host_(host), pen_(host), scale_(scale), at_(at) {}

    void draw(const PrzelewDowolneDane& transfer) const {
        // The sheet comes first, because its background covers the whole form and would paint over
        // the fields.
        drawSheet();
        // twoRows fills the given row and the next one, hence the jumps in the numbering from 0 to
        // 2, 5 to 7 and 7 to 9.
        twoRows(0, "nazwa odbiorcy", transfer.NazwaOdbiorcy);
        field(2, "nr rachunku odbiorcy", transfer.NrRachunkuOdbiorcy);
        drawAmountRow(3, transfer);
        // An amount in words, when set, takes the place of the payer's account. This does not look
        // at Rodzaj, which decides the crosses in row 3.
        field(4, "nr rachunku zleceniodawcy (przelew) / kwota słownie (wpłata)",
              transfer.amountInWords ? inWords(host_, *transfer.amountInWords, currencyOf(transfer))
                                     : transfer.NrRachunkuZleceniodawcy);
        twoRows(5, "nazwa zleceniodawcy", transfer.NazwaZleceniodawcy);
        twoRows(7, "tytułem", transfer.Tytulem);
        drawSignatures(9);
    }

private:
    static double rowTop(int row) { return firstRowTop + row * rowStep; }

    // Form y runs downwards and page y upwards, so y is subtracted. With scale 0.5, at_ {100,
    // 2000}, no printer offset and equal P and W settings, the form point (1350, 100) lands on
    // (775, 1950).
    Point inField(double x, double y) const {
        return {(at_.x + x * scale_ + host_[DrukarkaX]) * host_[DrukarkaPX] / host_[DrukarkaWX],
                (at_.y - y * scale_ + host_[DrukarkaY]) * host_[DrukarkaPY] / host_[DrukarkaWY]};
    }

    Rect area(Span across, double top, double height) const {
        return Rect::between(inField(across.left, top), inField(across.right, top + height));
    }

    // Position and offset cancel out between top and bottom, so text shrinks and grows in step
    // with the boxes.
    double textHeight(double height) const { return area({}, 0, height).height(); }

    void drawSheet() const {
        const Rect sheet = area({0, formSize.width}, 0, formSize.height);
        pen_.fill(sheet, background);
        pen_.frame(sheet);
        pen_.linesInMiddle(area({fieldsLeft, fieldsRight}, 15, 55), textHeight(44),
                           {"Polecenie przelewu / wpłata gotówkowa"}, {.align = Align::Centre, .bold = true});
    }

    Rect labelledBox(Span across, double top, double height, const Text& label) const {
        const Rect box = area(across, top, height);
        // The label lies above `top`, outside the box that is returned for the entry.
        pen_.lines(area(across, top - labelHeight, labelHeight), textHeight(labelHeight), {label});
        // Filling after framing would cover the inner part of the frame.
        pen_.fill(box, white);
        pen_.frame(box);
        return box;
    }

    void field(int row, const Text& label, const Text& entry, Span across = {fieldsLeft, fieldsRight},
               TextStyle style = {}) const {
        const Rect box = labelledBox(across, rowTop(row), boxHeight, label);
        pen_.linesInMiddle(box, textHeight(entryHeight), {entry.trimmed()}, style);
    }

    /// Nothing is left out: a text too long for two rows is condensed evenly in both.
    void twoRows(int row, const Text& label, const Text& entry) const {
        const double height = textHeight(entryHeight);
        const double room = area({fieldsLeft, fieldsRight}, 0, 0).width() - 2 * Pen::inset;
        // A text up to about 1.8 rooms wide wraps at the room itself. Beyond that the limit grows
        // with the text: one of 3 rooms gets lines of up to 1.65, a little over half, which leaves
        // slack for breaking between words.
        Lines lines = CellWrapper{pen_, height, std::max(room, 0.55 * pen_.textWidth(height, entry.trimmed()))}(entry);
        // An empty or short entry still needs a first and a second line for the two fields below.
        lines.resize(std::max(lines.size(), std::size_t{2}));
        field(row, label, lines.front());
        // Lines beyond the second, if there are any, are joined into the second row rather than
        // dropped.
        field(row + 1, label + " cd.", AJOIN({lines.begin() + 1, lines.end()}, " "));
    }

    void drawAmountRow(int row, const PrzelewDowolneDane& transfer) const {
        const TextStyle mark{.align = Align::Centre, .bold = true};
        const bool cash = transfer.Rodzaj == TransferKind::CashDeposit;
        // One of the two boxes gets the cross; a kind other than CashDeposit counts as a transfer.
        field(row, "przelew", cash ? "" : "X", {fieldsLeft, 140}, mark);
        field(row, "wpłata", cash ? "X" : "", {160, 270}, mark);
        field(row, "waluta", currencyOf(transfer), {530, 700}, {.align = Align::Centre});
        field(row, "kwota", transfer.Kwota, {720, fieldsRight}, {.bold = true});
    }

    void drawSignatures(int row) const {
        // The boxes reach down to 30 above the lower edge: row 9 starts at 838, so they are 1050 -
        // 30 - 838 = 182 high.
        const double height = formSize.height - fieldsLeft - rowTop(row);
        labelledBox({fieldsLeft, 700}, rowTop(row), height, "pieczęć, data i podpis(y) zleceniodawcy");
        labelledBox({720, 1030}, rowTop(row), height, "opłata");
        labelledBox({1050, fieldsRight}, rowTop(row), height, "stempel dzienny");
    }

    Host& host_;
    Pen pen_;
    double scale_;
    Point at_;
};

}  // namespace

Text StandInTransferForms::formatujKonto(const Text& account) {
    const Text bare = account.replaced(" ", "").replaced("-", "");
    // A domestic number has 26 figures: two check figures, then six groups of four.
    if (bare.size() == 26 && isFigure(bare)) return bare.left(2) + " " + inGroupsOfFour(bare.mid(2));
    // An international number is told by a first character that is no figure and by figures in the
    // third and fourth places.
    const bool international = bare.size() >= 15 && !isFigure(bare.left(1)) && isFigure(bare.mid(2, 2));
    // What fits neither pattern keeps its own blanks and hyphens, since the stripped copy serves
    // for recognition and grouping only.
    return international ? inGroupsOfFour(bare) : account.trimmed();
}

void StandInTransferForms::Drukuj(const PrzelewDowolneDane& transfer, double scale, Point at) {
    Form(host_, scale, at).draw(transfer);
}

}  // namespace selvane::standin
