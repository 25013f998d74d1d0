#include "accounting/notes/accounting_note.h"
#include "accounting/notes/notes.h"
#include "layout/cell.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane {
namespace {

using namespace notes;

constexpr double threshold = 125;
constexpr double textHeight = 45;
constexpr double lineStep = 40;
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

/// The wording, and under it the description, which may run to many lines.
double printWording(const Canvas& canvas, double top, const NoteItem& item) {
    double height = canvas.wrapped({105, top - textHeight, 1740, textHeight}, item.wording.trimmed(), {lineStep});
    if (!item.description.blank()) {
        const TextBox below{105, top - height - textHeight, 1740, textHeight};
        height += canvas.paragraph(below, item.description.trimmed(), {lineStep});
    }
    return height;
}

double wordingHeight(const Canvas& canvas, const NoteItem& item) {
    double height = canvas.wrappedHeight({105, 0, 1740, textHeight}, item.wording.trimmed(), {lineStep});
    if (!item.description.blank()) {
        height += canvas.paragraphHeight({105, 0, 1740, textHeight}, item.description.trimmed(), {lineStep});
    }
    return height;
}

Row itemRow(const Canvas& canvas, const NoteItem& item, int number) {
    return {.height = wordingHeight(canvas, item),
            .draw =
                [&item, number](Page& page) {
                    const TextStyle numberStyle{rowNumberAlign(page.host())};
                    page.text({5, page.y - textHeight, 90, textHeight}, STRTRIM(number), numberStyle);
                    printWording(page, page.y, item);
                    page.text({1855, page.y - textHeight, 240, textHeight}, decimalText(item.amount, 2), rightAligned);
                },
            .amounts = {ZAOKRAGLIJ(item.amount)}};
}

Ruling itemRuling() {
    return {.top =
                [](Page& page) {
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
    if (note.items.empty()) return;
    RuledList items(rowsOf(note.items.size(),
                           [&](std::size_t index, int number) { return itemRow(page, note.items[index], number); }),
                    {.threshold = threshold, .ruling = itemRuling(), .foot = [&](Page& foot, const ListState& state) {
                         printSums(foot, note, state.sums.total()[0]);
                     }});
    std::vector<Section> sections{items.section()};
    for (Section& closing : closingSections(page.host(), note)) sections.push_back(std::move(closing));
    PageFlow(page, {.head = [&](Page& top) { printHeaderBlocks(top, note); }, .beforeBreak = endPageBeforeBreak})
        .print(std::move(sections));
    signOff(page);
}

}  // namespace

void DRUKUJNOTEKSIEGOWA(Host& host, const ListWindow& window) {
    if (!host.translator.TXTSELECTLANGUAGE()) return;
    const SelectionGuard callersArea(host);
    const Translation translation(host);
    printRun(host, {.name = "Nota księgowa"}, [&](Page& page) {
        const Area notes = window.area(host);
        notes.select();
        const RecordGuard back(notes);
        printNote(page, AccountingNote::read(notes));
        notes.select();
    });
}

}  // namespace selvane
