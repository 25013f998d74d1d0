/*
 * Places a table piece by piece and remembers in `at_` how far it came, so that a call after a
 * page break resumes there. Each pass finishes the pending description, then places the next row
 * or, after the last one, the table's end. `DrukujSumy` resumes in the same way by counting the
 * blocks placed.
 */
#include "invoice/text/table/table_printer.h"

namespace selvane::textmode {

IglowaTabelaDruk::IglowaTabelaDruk(Host& host, IglowaTabelaTresc& content)
    : host_(host),
      content_(content),
      ruling_(host, content.aNaglowekTabeli, TextPaper::of(host).width, widestFigures(host, content)) {}

bool IglowaTabelaDruk::DrukujTabele(TextPages& pages) {
    for (; at_.table <= content_.tableCount(); goToNextTable()) {
        if (!placeTable(pages)) return false;
    }
    return true;
}

bool IglowaTabelaDruk::placeTable(TextPages& pages) {
    if (!at_.begun) beginTable(pages);
    // Repeated at each call, so a continued page gets its header, while the caption and the
    // clearing of sums happen once for a table.
    pages.addHeading(ruling_.header());

    while (placeDescription(pages)) {
        if (at_.rowsPlaced == std::ssize(content_.rows(at_.table))) return placeEnd(pages);
        if (!placeNextRow(pages)) break;
    }
    return false;
}

void IglowaTabelaDruk::beginTable(TextPages& pages) {
    if (showsTwoTables()) {
        const Text caption = host_.TXTTRANSLATE(at_.table == 1 ? "Było" : "Winno być").trimmed() + ":";
        pages.addHeading({wrapped(host_, caption, pages.paper().width).front()});
    }
    content_.CzyscSumyStrony();
    at_.begun = true;
}

bool IglowaTabelaDruk::placeNextRow(TextPages& pages) {
    const int row = at_.rowsPlaced + 1;
    const Lines lines = ruling_.row(numbered(content_.rows(at_.table), row, "row"));
    // Nothing has changed yet at this point, so a row that does not fit is tried again whole on
    // the next page and is summed once.
    if (!pages.takesRow(heightOf(lines))) return false;

    pages.place(lines);
    content_.DodajSumyStrony(at_.table, row);
    at_.rowsPlaced = row;
    at_.description = ruling_.description(numbered(numbered(content_.aOpis, at_.table, "table"), row, "row"));
    at_.descriptionLinesPlaced = 0;
    return true;
}

/// A description is the only thing that is split. It ends the page that it fills, even with its last line.
bool IglowaTabelaDruk::placeDescription(TextPages& pages) {
    while (at_.descriptionLinesPlaced < at_.description.size()) {
        pages.place({at_.description[at_.descriptionLinesPlaced++]});
        if (pages.full()) return false;
    }
    return true;
}

bool IglowaTabelaDruk::placeEnd(TextPages& pages) {
    const bool withSums = ruling_.sumsSpanColumns() || showsTwoTables();
    Lines lines = withSums ? ruling_.sumsBox(content_.aSumyStrony) : Lines{ruling_.plainRule()};
    for (const Remark& remark : numbered(content_.aUwagi, at_.table, "table")) {
        // The remarks are measured together with the closing rule or sums, so the end moves to a
        // new page as one.
        append(lines, remarkLines(host_, remark, pages.paper().width));
    }
    if (!pages.takesBlock(heightOf(lines))) return false;
    pages.place(lines);
    return true;
}

void IglowaTabelaDruk::goToNextTable() {
    const int next = at_.table + 1;
    const bool hasRows = next <= content_.tableCount() && !content_.rows(next).empty();
    // An empty next table ends the run, even if a later one has rows. The number past the last
    // table makes further calls place nothing.
    at_ = {.table = hasRows ? next : content_.tableCount() + 1};
}

bool IglowaTabelaDruk::showsTwoTables() const {
    return content_.tableCount() > 1 && !content_.rows(2).empty();
}

bool IglowaTabelaDruk::DrukujSumy(TextPages& pages, const SumsStyle& style) {
    // Built anew at each call; the counter skips the blocks already out, and a block is never
    // split.
    const std::vector<Lines> blocks = sumsBlocks(host_, content_, pages.paper(), style);
    for (; sumsBlocksPlaced_ < blocks.size(); ++sumsBlocksPlaced_) {
        if (!pages.placeAtRight(blocks[sumsBlocksPlaced_], TextPages::Gap::BlankLine)) return false;
    }
    return true;
}

}  // namespace selvane::textmode
