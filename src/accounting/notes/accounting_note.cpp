/*
 * Prints one accounting note: header blocks on every page, a ruled list of items with the running
 * sums beneath, then the closing sections. DRUKUJNOTEKSIEGOWA settles the language and the note's
 * number, and each pass reads the note afresh before printNote lays it out. The height of the sums
 * is measured before the rows are built, because whether an item fits depends on the room they
 * need.
 */
#include "accounting/notes/accounting_note.h"
#include "accounting/notes/notes.h"
#include "common/document_query.h"
#include "layout/cell.h"
#include "layout/continued_text.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane {
namespace {

using namespace notes;

constexpr double threshold = 125;
constexpr double textHeight = 45;
constexpr double lineStep = 40;
// Four edges bound three columns. The captions read edge i and i + 1, so there must be one more
// edge than captions.
const std::vector<double> columnEdges{0, 100, 1850, 2100};

void printColumnHeads(Page& page) {
    Host& host = page.host();
    const double top = page.y;
    const Text captions[]{host.TXTTRANSLATE("L.p."), host.TXTTRANSLATE("Treść"), host.TXTTRANSLATE("Cena jedn.")};
    for (std::size_t i = 0; i < std::size(captions); ++i) {
        const double from = columnEdges[i];
        const double to = columnEdges[i + 1];
        page.greyBox({from, top - 80}, {to, top});
        page.text({from, top - 60, to - from, 40}, captions[i], centred);
    }
    page.y -= 80;
}

const TextColumn descriptionColumn{.x = 105, .width = 1740, .height = textHeight, .step = lineStep};

/// The first line of the wording of a row whose top is `top`. The description follows in the same column.
TextBox wordingBox(double top) {
    return {descriptionColumn.x, top - textHeight, descriptionColumn.width, textHeight};
}

// Returns the height used. The description starts where the wording stopped: a wording 85 high
// puts its top at `top - 85`.
double printWording(const Canvas& canvas, double top, const NoteItem& item, bool withDescription) {
    double height = canvas.wrapped(wordingBox(top), item.wording.trimmed(), {lineStep});
    if (withDescription && !item.description.blank()) {
        height += canvas.paragraph(wordingBox(top - height), item.description.trimmed(), {lineStep});
    }
    return height;
}

// Measures what printWording draws, under the same conditions and with the same step. A change to
// one needs the same change in the other, or the row's rule no longer falls under its text.
double wordingHeight(const Canvas& canvas, const NoteItem& item, bool withDescription) {
    double height = canvas.wrappedHeight(wordingBox(0), item.wording.trimmed(), {lineStep});
    if (withDescription && !item.description.blank()) {
        height += canvas.paragraphHeight(wordingBox(0), item.description.trimmed(), {lineStep});
    }
    return height;
}

/// An item moves whole to the next page when it does not fit, but one that does not fit on a page that holds
/// nothing else would be cut off there: its description goes on over the next pages, each time above the sums.
Row itemRow(const Page& page, const NoteItem& item, int number, double sumsHeight) {
    // On a fresh page with y at 900, an item 800 high and sums of 200 give -100, so the item is
    // split. Without a description there is nothing to carry over, and the row stays whole.
    const bool tooTall =
        page.fresh() && !item.description.blank() && page.y - wordingHeight(page, item, true) - sumsHeight < 0;
    // When the item is split, height and drawing cover the wording alone, and the tail brings the
    // description. The drawing holds the item by reference, so the note must outlive the row.
    Row row{.height = wordingHeight(page, item, !tooTall),
            .draw =
                [&item, number, tooTall](Page& cell) {
                    const TextStyle numberStyle{rowNumberAlign(cell.host())};
                    cell.text({5, cell.y - textHeight, 90, textHeight}, STRTRIM(number), numberStyle);
                    printWording(cell, cell.y, item, !tooTall);
                    cell.text({1855, cell.y - textHeight, 240, textHeight}, decimalText(item.amount, 2), rightAligned);
                },
            .amounts = {ZAOKRAGLIJ(item.amount)}};
    if (tooTall) row.tail = continuedText(item.description.trimmed(), descriptionColumn, sumsHeight);
    return row;
}

Ruling itemRuling() {
    return {.top =
                [](Page& page) {
                    // The captions move y down by 80 first, so the column rules start beneath
                    // them.
                    printColumnHeads(page);
                    page.startColumnRules(page.y);
                    page.rule(page.y, 0, 2100, Stroke::Thick);
                },
            .afterRow = [](Page& page) { page.rule(page.y, 0, 2100); },
            .bottom =
                [](Page& page) {
                    page.rule(page.y, 0, 2100, Stroke::Thick);
                    page.endColumnRules(page.y, columnEdges);
                }};
}

/// The hook ends every page, and the break calls it once more.
void endPageBeforeBreak(Page& page) {
    signOff(page);
    signOff(page);
}

void printNote(Page& page, const AccountingNote& note) {
    // A note without items prints nothing at all, not even its header.
    if (note.items.empty()) return;
    const double sumsHeight = page.heightOf([&](Page& trial) { printSums(trial, note, 0); });
    const auto row = [&](std::size_t index, int number) {
        return itemRow(page, note.items[index], number, sumsHeight);
    };
    RuledList items(rowsOf(note.items.size(), row),
                    {.threshold = threshold, .ruling = itemRuling(), .foot = [&](Page& foot, const ListState& state) {
                         // Each row carries a single amount, so the running total is at index 0.
                         printSums(foot, note, state.sums.total()[0]);
                     }});
    std::vector<Section> sections{items.section()};
    for (Section& closing : closingSections(page.host(), note)) sections.push_back(std::move(closing));
    PageFlow(page, {.head = [&](Page& top) { printHeaderBlocks(top, note); }, .beforeBreak = endPageBeforeBreak})
        .print(std::move(sections));
    // The last page is closed by no break, so it gets its hook here, once.
    signOff(page);
}

}  // namespace

void DRUKUJNOTEKSIEGOWA(Host& host, const ListWindow& window) {
    // A refused language choice ends the call before any area is touched.
    if (!host.translator.TXTSELECTLANGUAGE()) return;
    // Locals are released in reverse order, so this guard goes last, after the notes area and the
    // translation.
    const SelectionGuard callersArea(host);
    const Translation translation(host);
    const Area notes = window.area(host);
    const Text number = host.FUNKCJEKSIEGOWE.pelenNumerNotyKsiegowej(host[RokKsiegowy], notes[MIESIAC], notes[NUMER]);
    printsUnlessUnqueried(host, number, [&] {
        printRun(host, {.name = "Nota księgowa"}, [&](Page& page) {
            const Area area = window.area(host);
            area.select();
            const RecordGuard back(area);
            printNote(page, AccountingNote::read(area));
            // `back` is destroyed after this line, so its area is selected again by the time the
            // guard acts.
            area.select();
        });
    });
}

}  // namespace selvane
