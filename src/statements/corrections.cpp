/*
 * Lists correcting documents, grouped by the document they correct. correctionRow compares each
 * record with the one before it; the first of a group shows the corrected number and gets a line
 * above it, the others leave that cell empty. Corrections of A, A and B thus print A, an empty
 * cell and B.
 */
#include "statements/frame.h"
#include "statements/statements.h"

namespace selvane {
namespace {

using namespace statements;

const Grid grid =
    statementGrid({.height = 80, .textHeight = 40},
                  {
                      {.from = 0, .to = 350, .caption = {"Numer dokumentu"}},
                      {.from = 350, .to = 700, .caption = {"Numer dokumentu", "korygującego"}},
                      {.from = 700, .to = 950, .caption = {"Data dokumentu", "korygującego"}, .align = Align::Centre},
                      {.from = 950, .to = 1500, .caption = {"Kontrahent"}, .fit = Fit::OneLine},
                  });

/// Neighbouring corrections of one document form a group, which a page break does not end.
bool startsGroup(const Area& corrections, const Text& corrected) {
    // The guard puts the area back on its record on leaving, which correctionRow needs: it goes on
    // to read NumerDokumentu from the current record.
    const RecordGuard record(corrections);
    corrections.skip(-1);
    // The start is tested first, since the first record has no predecessor whose number could be
    // compared.
    return corrections.beforeStart() || corrections.host().FUNKCJEMAGAZYNU.numerDokumentuKorekta() != corrected;
}

Row underGroupLine(Row row) {
    row.draw = [drawCells = std::move(row.draw)](Page& page) {
        page.line({0, page.y}, {1500, page.y});
        drawCells(page);
    };
    return row;
}

Row correctionRow(const Canvas& canvas, const Area& correction) {
    Host& host = canvas.host();
    const Text corrected = host.FUNKCJEMAGAZYNU.numerDokumentuKorekta();
    const bool first = startsGroup(correction, corrected);
    const Row row = grid.row(canvas, {first ? corrected.trimmed() : Text(), host.FUNKCJEMAGAZYNU.NumerDokumentu(),
                                      host.DTOCDRUK(correction[DATA_DOK]), contractorName(correction)});
    return first ? underGroupLine(row) : row;
}

}  // namespace

void DRUKUJMZESTAWIENIEKOREKT(Host& host, const ListWindow& window) {
    // afterRow is left out of the ruling, because underGroupLine draws the lines between groups.
    printStatement(host, window,
                   {.title = "Zestawienie dokumentów korygujących",
                    .grid = grid,
                    .row = correctionRow,
                    .ruling = {.top = grid.ruling().top, .bottom = grid.ruling().bottom},
                    .threshold = 100});
}

}  // namespace selvane
