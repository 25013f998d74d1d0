/*
 * Draws the upright rules between the columns of an entry, down to a y that depends on what would
 * be crossed: a note, the VAT band or a service band. The outer and inner rules are separate
 * calls, so that those of the amounts can end higher than the rest. Whoever draws must first set
 * the mark they start from, as nothing here does.
 */
#include "vat/register/column_rules.h"

#include "platform/area.h"
#include "vat/register/look.h"

namespace selvane::vat {

void ColumnRules::draw(double bottom, std::initializer_list<double> edges, double offset) const {
    Surface& surface = canvas.surface();
    for (const double x : edges) canvas.host().drawing.DRUKARKALINIAPIONOWAKONIEC(surface, bottom, x + offset);
}

void ColumnRules::drawOuter(const RuleEnds& ends) const {
    if (showsLeft(part)) {
        draw(ends.bottom, {0, 60, 105, 150, 820, 1270});
        if (ends.numberBlock) draw(*ends.numberBlock, {360});
        // Without `longDateRules` these two end with the number block, and are left out if its y
        // is not given.
        if (const auto dates = longDateRules ? ends.bottom : ends.numberBlock) draw(*dates, {490, 620});
    }
    if (showsRight(part)) {
        // `firstLine` is also a switch: without it neither rule is drawn, whether there is a VAT
        // band or not.
        if (ends.firstLine) draw(vatBand ? *ends.firstLine : ends.bottom, {2730, 2840}, shift);
        draw(ends.bottom, {2950}, shift);
    }
}

void ColumnRules::drawInner(double bottom) const {
    if (showsLeft(part)) draw(bottom, {1390});
    // The edge at the split is drawn on either sheet, so each half is closed there.
    draw(bottom, {columnSplitX});
    if (showsRight(part)) {
        draw(bottom, {1630});
        draw(bottom, {1740, 1850, 1960, 2070, 2180, 2290, 2400, 2510, 2620}, shift);
    }
}

void ColumnRules::drawServiceBand(double top, double bottom) const {
    if (showsLeft(part)) canvas.rule(top, 1270, columnSplitX, Stroke::Thick);
    draw(bottom, {columnSplitX});
    if (showsRight(part)) {
        canvas.rule(top, columnSplitX, 2620 + shift, Stroke::Thick);
        draw(bottom, {2620}, shift);
    }
}

bool hasLongDateRules(Host& host, const Text& title) {
    return title.blank() && !host.FUNKCJEKSIEGOWE.DataSprzedazyDlaEwidencjiSprzedazyVAT().empty();
}

void DRUKUJEWIDENCJEVATLINIEPIONOWE(Host& host, const Text& title, SheetPart part, const RuleEnds& ends, RuleSet set) {
    const Canvas canvas(host);
    ColumnRules rules{canvas, part};
    if (set == RuleSet::Outer || set == RuleSet::All) {
        rules.longDateRules = showsLeft(part) && hasLongDateRules(host, title);
        // The field is read only when the right-hand columns are shown and a first line is given.
        rules.vatBand = showsRight(part) && ends.firstLine && !isZero(Area::selected(host)[VAT_BEZODL]);
        rules.drawOuter(ends);
    }
    if (set == RuleSet::Inner || set == RuleSet::All) rules.drawInner(ends.bottom);
}

}  // namespace selvane::vat
