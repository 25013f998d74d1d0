/*
 * Builds the running texts printed around the item tables: legal notice, notes, exchange rate, and
 * the reason and notes of a correction. Each function decides from the document's values whether
 * there is anything to say and returns a section, or nothing. Printing happens later, when the
 * section is called with a page, and a long text goes on over further calls. Several sections keep
 * a reference to the summary, which therefore has to outlive them.
 */
#include "common/annotations.h"
#include "invoice/composer/body/summary.h"
#include "layout/continued_text.h"

namespace selvane::composer {
namespace {

/// How far above the foot of the page a running text stops.
double lowestLine(double lineHeight) {
    return lineHeight + 50;
}

Section runningText(const Text& text, double lineHeight) {
    return continuedText(text, {.width = fullWidth, .height = lineHeight}, lowestLine(lineHeight));
}

/// The caption waits until the first line fits under it, and is not repeated where the text goes on.
Section captionedText(const Summary& summary, const Text& caption, const Text& text, double lineHeight) {
    const auto printCaption = [&summary, caption, lineHeight](Page& page) {
        const double height = summary.style.row;
        // With a row of 50 and lines of 40 the caption needs 50 + 40 + 90 = 180, where 90 is the
        // height at which the text stops.
        if (!page.hasRoomFor(height + lineHeight + lowestLine(lineHeight))) return Progress::NeedsPage;
        page.printLine(0, fullWidth, height, summary.host.TXTTRANSLATE(caption) + ":");
        return Progress::Done;
    };
    return inTurn({printCaption, runningText(text, lineHeight)});
}

Section line(const Summary& summary, double threshold, const Text& text) {
    return keptAbove(threshold,
                     [&summary, text](Page& page) { page.printLine(0, fullWidth, summary.style.row, text); });
}

Section exemptionBasis(const Summary& summary) {
    const Style& style = summary.style;
    const Text& basis = summary.values.exemptionBasis;
    // The captured names are references to parts of the summary, so they stay good after this
    // function returns. A local copy captured this way would not.
    const auto draw = [&](Page& page) {
        if (!page.fresh()) page.y -= style.gap(style.text);
        page.text(page.lineBox(0, fullWidth, style.row), summary.host.TXTTRANSLATE("Podstawa zwolnienia z VAT") + ":");
        page.y -= style.text;
        FreeText{summary.host.TXTTRANSLATE(basis), style.text}.print(page);
    };
    // draw is a local object and has to be copied into the closure, unlike the references beside
    // it.
    const auto fits = [&, draw](const Page& page) {
        return page.hasRoomFor(FreeText{basis, style.text}.measure(page) + 2 * style.text) &&
               page.hasRoomFor(page.heightOf(draw));
    };
    return keptWhole(fits, draw);
}

double notesHeight(const Summary& summary) {
    const int step = summary.host[WielkoscCzcionkiFakturyUwagi];
    // A step up adds a third of the text height, a step down takes off a fifth. From 30, step 1
    // gives 40 and step -1 gives 24, while step -5 gives 0 and is refused, since lines without
    // height could not move down the page.
    const double height = summary.style.text + summary.style.text / (step > 0 ? 3 : 5) * step;
    if (height <= 0)
        throw Error("WielkoscCzcionkiFakturyUwagi: " + std::to_string(step) + " leaves the notes no height");
    return height;
}

Section gapAfterText(const Style& style) {
    return gapOf(style.gap(style.text));
}

}  // namespace

Section legalNotice(const Summary& summary) {
    // This notice takes precedence, so such a document does not print the basis of a VAT exemption
    // here.
    if (summary.values.notAnInvoice) {
        return line(summary, summary.style.row,
                    summary.host.TXTTRANSLATE("Nie jest to faktura w rozumieniu ustawy o VAT."));
    }
    return summary.values.exemptionBasis.blank() ? nothing : exemptionBasis(summary);
}

Section notes(const Summary& summary) {
    // The notes of a correction belong to its two versions and are printed by correctionNote.
    if (summary.values.kind.correction) return nothing;
    const Text& text = summary.values.notes.first;
    // Blank notes still leave the gap, whereas a blank correction reason below leaves nothing.
    if (text.blank()) return gapAfterText(summary.style);
    return inTurn({captionedText(summary, "Uwagi", text, notesHeight(summary)), gapAfterText(summary.style)});
}

Section exchangeRateNote(const Summary& summary) {
    const BodyValues& values = summary.values;
    // A corrected rate is printed by ItemRows under each table, so a note here would repeat it.
    if (!values.showsConversion(summary.host) || values.rateWasCorrected()) return nothing;
    return line(summary, 2 * summary.style.row, DRUKFAKTURAZASTOSOWANOKURS(summary.host, values.currency.quoted));
}

Section correctionReason(const Summary& summary) {
    const Text& reason = summary.values.correctionReason;
    if (!summary.values.kind.correction || reason.blank()) return nothing;
    return inTurn({captionedText(summary, "Powód korekty", reason, summary.style.text), gapAfterText(summary.style)});
}

Section correctionNote(const Summary& summary, LineVersion version) {
    if (version == LineVersion::Plain) return nothing;
    const Notes& notes = summary.values.notes;
    const Style& style = summary.style;
    Section text = runningText(version == LineVersion::Before ? notes.first : notes.second, style.text);
    // The lines hang as low as those of the larger font would, but take only their own room.
    const auto lowered = [text, drop = style.row - style.text](Page& page) {
        // With a row of 50 and text of 40 the drop is 10. From 1000 one line is printed between
        // 990 and 950, and y then returns to 960, so 40 is used up. This is done anew on each page
        // that the text reaches.
        page.y -= drop;
        const Progress progress = text(page);
        page.y += drop;
        return progress;
    };
    return inTurn({lowered, gapAfterText(style)});
}

}  // namespace selvane::composer
