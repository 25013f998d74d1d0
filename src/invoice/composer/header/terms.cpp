/*
 * Translates the terms once, in the constructor, and lets the caller choose how they are laid out.
 * A term that does not apply stays empty, and each layout decides whether its row is kept or
 * closed up. Positions are the lower edges of rows 50 high.
 */
#include "invoice/composer/header/terms.h"

namespace selvane::composer {
namespace {

constexpr double lineHeight = 50;
constexpr int reverseChargeType = 2;
constexpr int firstYearWithoutRemark = 2013;

}  // namespace

Terms::Terms(const Document& document) : reverseCharge_(document.record[TYP_FAKT] == reverseChargeType) {
    const Host& host = document.host();
    const Record& record = document.record;
    if (const Text transport = record[TRANSPORT].trimmed(); !transport.empty()) {
        const Text label = host.TXTTRANSLATE("Forma transportu:");
        transport_ = {label, label + " ", host.TXTTRANSLATE(transport)};
    }
    // The text with a trailing blank is looked up as an entry of its own, not built from the
    // label.
    payment_ = {host.TXTTRANSLATE("Forma płatności:"), host.TXTTRANSLATE("Forma płatności: "),
                host.TXTTRANSLATE(record[ZAPLATA].trimmed())};
    if (document.showsDueDate) {
        dueDate_ = {host.TXTTRANSLATE("Termin płatności:"), host.TXTTRANSLATE("Termin płatności: "),
                    host.DTOCDRUK(record[TERMIN])};
    }
}

void Terms::printInRows(Page& page) const {
    constexpr TermsColumn left{0, 1000};
    constexpr TermsColumn right{1100, 1000};
    page.y -= lineHeight;
    print(page, payment_, left, page.y);
    // Without transport the due date moves up beside the payment and one row is enough. With
    // transport the second row is taken even if there is no due date.
    print(page, transport_ ? transport_ : dueDate_, right, page.y);
    if (!transport_) return;
    page.y -= lineHeight;
    print(page, dueDate_, left, page.y);
}

void Terms::printUpFrom(const Canvas& canvas, TermsColumn column, double bottom) const {
    // From a bottom of 1000, with remark and due date, the rows are 1050, 1100 and 1150. With
    // neither, the due date's row falls to 950 unused and the payment stands on 1000.
    const double dueDateRow = bottom + (reverseCharge_ ? lineHeight : 0) - (dueDate_ ? 0 : lineHeight);
    print(canvas, transport_, column, dueDateRow + 2 * lineHeight);
    print(canvas, payment_, column, dueDateRow + lineHeight);
    print(canvas, dueDate_, column, dueDateRow);
}

double Terms::printDownFrom(const Canvas& canvas, TermsColumn column, double top) const {
    for (const std::optional<Line>& line : {transport_, payment_, dueDate_}) {
        // A missing line takes no row: from 1000, payment and due date alone stand at 950 and 900,
        // and 900 is returned.
        if (line) print(canvas, line, column, top -= lineHeight);
    }
    return top;
}

bool Terms::printReverseCharge(const Canvas& canvas, TermsColumn column, double lowerEdge) const {
    const Host& host = canvas.host();
    // An accounting year of 2012 still prints the remark, 2013 does not.
    if (!reverseCharge_ || host[RokKsiegowy] >= firstYearWithoutRemark) return false;
    canvas.text({column.x, lowerEdge, column.width, lineHeight}, host.TXTTRANSLATE("Podatek VAT rozlicza nabywca"));
    return true;
}

void Terms::print(const Canvas& canvas, const std::optional<Line>& line, TermsColumn column, double lowerEdge) {
    if (!line) return;
    const TextBox box{column.x, lowerEdge, column.width, lineHeight};
    if (column.form == TermsForm::RunOn) return canvas.text(box, line->runOnLabel + line->value);
    // Both halves share one box, the value aligned to its right edge.
    canvas.text(box, line->label);
    canvas.text(box, line->value, rightAligned);
}

}  // namespace selvane::composer
