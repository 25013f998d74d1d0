/*
 * Prints the part of an invoice under its header: the item lists with their notes, and the closing
 * summary. The constructor reads the lines once and totals them; print can then run once per copy,
 * as it changes nothing in the Body and builds fresh ItemRows for each list. Sections report Done
 * or NeedsPage, and one page flow carries the lists from page to page.
 */
#include "invoice/composer/body/body.h"

#include "invoice/composer/body/item_rows.h"
#include "invoice/composer/body/summary.h"

namespace selvane::composer {
namespace {

/// Leaves its name in the trace on every page on which it is tried.
Section step(const char* name, Section section) {
    return [name, section = std::move(section)](Page& page) {
        traceStep(page.host(), Text("podsumowanie PPODSUMOWANIE_") + name);
        return section(page);
    };
}

// Without the attachment its gap goes as well, so no empty space is left.
Section attached(const Section& attachment, const Style& style) {
    return attachment ? inTurn({attachment, gapOf(style.gap(style.text))}) : nothing;
}

Section endOfSummary() {
    return step("KONIEC", nothing);
}

Section wholeSummary(const Summary& summary, const Attachments& attachments) {
    // The order here is the order of printing. STOPKA and STOPKA_NA_DOLE test one setting in
    // opposite ways, so at most one of them prints.
    return inTurn({
        step("SUMYGLOWNE", sums(summary)),
        step("ZAMOWIENIE", attached(attachments.order, summary.style)),
        step("INFORMACJA_O_FAKTURZE", legalNotice(summary)),
        step("UWAGI", notes(summary)),
        step("UWAGI_WALUTY", exchangeRateNote(summary)),
        step("POWOD_KOREKTY", correctionReason(summary)),
        step("DOZAPLATY", amountDue(summary)),
        step("STOPKA", footerInFlow(summary)),
        step("OSWIADCZENIE_RR", farmerStatement(summary)),
        step("GTU", vatMarks(summary)),
        step("PODPISY", signatures(summary)),
        step("NIEZAPLACONE_FAKTURY", attached(attachments.unpaidInvoices, summary.style)),
        step("QR_PRZELEW", qrCode(summary, attachments.qrPayload)),
        step("LOGO_NA_DOLE", bottomLogo(summary)),
        step("STOPKA_NA_DOLE", footerAtBottom(summary)),
        endOfSummary(),
    });
}

/// The numbers by which the trace tells how far a list has come.
struct TracedProgress {
    enum Stage { rows = 0, note = 1, done = 999 };

    static TracedProgress of(LineVersion version) {
        return {.listsLeft = version == LineVersion::Before ? 2 : version == LineVersion::After ? 1 : 0};
    }

    void endPage(PageTrace trace) {
        trace("mippodsumowanie:" + STRTRIM(stage) + (stage == rows ? " trwaW" : " .not. trwaW"));
        trace("tryb:" + STRTRIM(listsLeft));
        // Lowered after it is traced: the page on which the Before list reaches done still shows
        // 2.
        if (stage == done) --listsLeft;
    }

    Stage stage = rows;
    int listsLeft = 0;
};

/// A list of items, its note, and what closes it.
Section listWithEnding(ItemRows& rows, Section note, Section ending, TracedProgress traced, PageTrace trace) {
    // The rows are held by reference and must outlive the section; traced is a copy that keeps its
    // changes from page to page. Rows and note are called again on later pages even after they
    // have finished, so they must then return Done without drawing again. The ending waits for
    // both, but can start on the page where they end.
    return [=, &rows](Page& page) mutable {
        if (rows.print(page) == Progress::Done) {
            traced.stage = note(page) == Progress::Done ? TracedProgress::done : TracedProgress::note;
        }
        trace("sumy pre " + STRTRIM(page.y));
        const Progress progress = traced.stage == TracedProgress::done ? ending(page) : Progress::NeedsPage;
        traced.endPage(trace);
        return progress;
    };
}

}  // namespace

// The initializers rely on the order of the fields in the class: lists_ needs values_, and totals_
// needs both.
Body::Body(Host& host, BodyValues values, const LineSource& lines)
    : values_(std::move(values)), lists_(readItems(values_, lines)), totals_(totalsOf(lists_, values_, [&](int code) {
          return host.FUNKCJEMAGAZYNU.stawkaVATwartosc(code, values_.taxation.rates);
      })) {}

void Body::print(Page& page, const PageFrame& frame, const Attachments& attachments, PageTrace trace) const {
    const Summary summary{page.host(), values_, totals_, Style::chosen(page.host())};
    PageFlow flow(page, frame);
    for (const ItemList& list : lists_) {
        ItemRows rows(page.host(), values_, list, summary.style, trace);
        // The Before list closes with the trace mark alone, which leaves sums, footer and
        // signatures to a list of another version.
        const Section ending =
            list.version == LineVersion::Before ? endOfSummary() : wholeSummary(summary, attachments);
        flow.print({listWithEnding(rows, correctionNote(summary, list.version), ending,
                                   TracedProgress::of(list.version), trace)});
    }
}

}  // namespace selvane::composer
