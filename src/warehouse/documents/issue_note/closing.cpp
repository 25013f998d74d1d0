/*
 * Builds what follows the items of an issue note: the remarks with the sums beside them, the
 * signatures with the weight and the total, and a footer if there is one. closingOf returns these
 * as sections in the order they are printed. Several of them hold the note by reference and read
 * it only when drawn, so the note must outlive them, and the weight is the one that lastTable
 * holds by then.
 */
#include <algorithm>

#include "layout/signature.h"
#include "warehouse/documents/issue_note/issue_note.h"
#include "warehouse/documents/shared/blocks.h"
#include "warehouse/documents/shared/vat_table.h"

namespace selvane::warehouse_documents {
namespace {

// The height is measured once, and the section asks the page for room for all of it.
Section correctionNote(const Note& note) {
    return note.section([height = note.height()](const Page& page) { return page.hasRoomFor(height); });
}

void printVatTable(Page& page, const IssueNote& note) {
    const int type = note.document[TYP_FAKT];
    // These invoice types change only the label of the not-subject row; whether VAT is hidden is
    // decided separately below.
    const bool withoutVat = type == 2 || type == 5 || type == 9 || type == 10;
    const VatTable table{.vatFrom = 1600,
                         .totalLabelWidth = 200,
                         .amountInset = 10,
                         .frameDepth = 80,
                         .rateDate = note.vatDate,
                         .notSubjectLabel = withoutVat ? "bez VAT" : "np.",
                         .hideVat = !note.host().FUNKCJEKSIEGOWE.krajOpodatkowaniaPozaPolska().blank()};
    table.print(page, note.sumsByRate);
}

// Each row takes 45: a box of 40 and a gap of 5.
void printMarginRow(Page& page, const Text& label, double amount) {
    page.greyBox({1200, page.y - 40}, {1800, page.y});
    page.text(page.lineBox(1210, 580, 40), label);
    page.greyBox({1800, page.y - 40}, {2100, page.y});
    page.text(page.lineBox(1810, 280, 40), page.host().ZLOTY(amount), rightAligned);
    page.y -= 45;
}

void printMarginSums(Page& page, const RateSums& sums) {
    printMarginRow(page, "Razem", sums.total().gross);
    // Shown as a part of the sum above, and left out when it is zero.
    const double atZero = sums[0].amounts.net;
    if (!isZero(atZero)) printMarginRow(page, "w tym opodatkowane stawką 0%", atZero);
    page.y -= 22.5;
}

void printSingleSum(Page& page, double sum) {
    page.greyBox({1400, page.y - 40}, {1600, page.y});
    page.text(page.lineBox(1400, 200, 40), "Razem", centred);
    page.greyBox({1600, page.y - 40}, {1900, page.y});
    page.printLine(1600, 290, 40, page.host().ZLOTY(sum), rightAligned);
}

// The order of the tests matters. A company that pays no VAT gets a single net sum before showsVat
// is asked. A payer whose note shows no VAT gets nothing here, though the total above the
// signatures is still printed. A margin invoice shows gross sums and never reaches the VAT table.
void printSums(Page& page, const IssueNote& note) {
    Host& host = page.host();
    if (!host[NaWZDrukujCeny]) return;
    if (!note.vatPayer) return printSingleSum(page, note.sumsByRate.total().net);
    if (!note.showsVat()) return;
    if (host.FUNKCJEMAGAZYNU.fakturaMarza()) return printMarginSums(page, note.sumsByRate);
    printVatTable(page, note);
}

// For a VAT payer 450 is the least. On a correction a second remark 420 high raises it to 470,
// while one 300 high leaves it at 450.
double roomForSums(const IssueNote& note, const Note& second) {
    if (note.vatPayer) return note.isCorrection() ? std::max(450.0, second.height() + 50) : 450;
    return note.isCorrection() ? 50 : second.height();
}

std::vector<Section> notesAndSums(const Canvas& canvas, const IssueNote& note) {
    const auto& [notes, reason] = note.remarks;
    const Note first(canvas, notes.first);
    const Note second(canvas, notes.second);
    const Draw sums = [&note](Page& page) { printSums(page, note); };
    const double room = roomForSums(note, second);
    if (!note.isCorrection()) return {SideNotes(canvas, first, reason).beside(sums, room)};
    // On a correction the two remarks become sections of their own ahead of the sums, which leaves
    // only the reason to stand beside them.
    return {correctionNote(first), correctionNote(second), SideNotes(canvas, {}, reason).beside(sums, room)};
}

// y is the foot of the captions, and the lines to sign on run along their top, 45 higher.
void printSignatureRow(const Canvas& canvas, double y) {
    canvas.line({0, y + 45}, {800, y + 45});
    canvas.text({0, y, 800, 45}, "podpis osoby uprawnionej do otrzymania towaru", centred);
    canvas.line({900, y + 45}, {1200, y + 45});
    canvas.text({850, y, 400, 45}, "data odbioru towaru", centred);
    canvas.line({1300, y + 45}, {2100, y + 45});
    canvas.text({1300, y, 800, 45}, "podpis osoby uprawnionej do wydania towaru", centred);
    PODPISZDRUKMAGAZYNU(canvas, y - 105);
}

/// From y down to the captions of the signatures.
double signatureDepth(Host& host) {
    // It has to cover what printTotalAndSignatures stacks above the captions. The weight is the
    // highest, its box ending at 330 + 45 = 375 above the base. With y at 1000 and both settings
    // on, the base is 595 and that box ends at 970, which is 30 below y.
    if (host[NaWZDrukujCeny]) return host[lDrukujLacznaWageNaWZ] ? 405 : 360;
    return host[lDrukujLacznaWageNaWZ] ? 375 : 290;
}

void printTotalAndSignatures(Page& page, const IssueNote& note) {
    Host& host = page.host();
    // Never below 50: from a y of 400, a depth of 360 would give 40, and is raised to 50.
    const double base = std::max(page.y - signatureDepth(host), 50.0);
    printSignatureRow(page, base);
    if (host[lDrukujLacznaWageNaWZ]) {
        const double weight = ZAOKRAGLIJ(note.lastTable.weight, 3);
        page.text({0, base + 330, 2100, 45}, "łączna waga: " + host.formats.ZLOTYMPP(weight, 3) + "kg");
    }
    if (host[NaWZDrukujCeny]) {
        // Gross wherever the note shows VAT, even if its values are listed net; otherwise the side
        // that the note is priced on.
        const double total = note.sumsByRate.total().on(note.showsVat() ? Prices::Gross : note.side);
        printTotal(page, base + 285, Total::of(host, total, note.document[WALUTA]));
    }
    page.y = base - 40;
}

Section footer(const Canvas& canvas, const Text& text) {
    return [note = Note(canvas, text, {.measured = 2100})](Page& page) mutable {
        // The footer waits for a page that takes its whole height.
        if (!page.isAbove(note.height())) return Progress::NeedsPage;
        // Drops the footer to the foot of the page, and never moves it up. One 120 high that would
        // start at 700 starts at 120.
        if (page.host()[lDrukujStopkeWZNaDole]) page.y = std::min(page.y, note.height());
        return note.print(page);
    };
}

}  // namespace

std::vector<Section> closingOf(const Canvas& canvas, const IssueNote& note) {
    std::vector<Section> sections = notesAndSums(canvas, note);
    // Captures the caller's note by reference, not a copy.
    sections.push_back(startedAbove(400, [&note](Page& page) { printTotalAndSignatures(page, note); }));
    if (!note.footer.blank()) sections.push_back(footer(canvas, note.footer));
    return sections;
}

}  // namespace selvane::warehouse_documents
