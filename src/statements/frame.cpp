/*
 * Holds what the hand-ruled statements share: the heading, the page and total sums, the closing
 * and the texts of common cells. printStatement opens the area, leaves if it is empty, and
 * otherwise runs printRows and then the statement's closing. printRows turns the statement's
 * functions into the callbacks of printList. The area stays open around the whole run because the
 * rows are made from its current record.
 */
#include "statements/frame.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane::statements {
namespace {

const CriteriaLayout criteriaLayout{.labelWidth = 1700, .valueX = 1000, .valueWidth = 1100, .gapAfter = 50};
// Made once: the sums are also measured for many of the rows, and the answers stand in two columns of every row.
const Text pageSumLabel = "Podsumowanie strony";
const Text totalLabel = "Razem";
const Text yesText = "Tak";
const Text noText = "Nie";

/// Its digits, with a minus for a negative number and as many zeros after it as make `width` characters.
void appendWhole(std::string& text, int number, int width = 0) {
    // Sixteen characters are enough for the ten digits an int can have; the sign does not go
    // through this buffer.
    std::array<char, 16> digits;
    char* const end = std::to_chars(digits.begin(), digits.end(), std::abs(static_cast<long>(number))).ptr;
    // The minus counts towards the width: -5 with width 3 has 2 characters, gets one zero and
    // becomes "-05". A number longer than the width is not cut, as max keeps the fill at 0.
    const auto written = static_cast<int>(end - digits.begin()) + (number < 0 ? 1 : 0);
    if (number < 0) text += '-';
    text.append(static_cast<std::size_t>(std::max(0, width - written)), '0');
    text.append(digits.begin(), end);
}

void printSums(Page& page, const Statement& statement, const ListState& list) {
    if (!statement.sums) return;
    // A statement that fits on one page prints just the total. On the last of three pages the
    // page's own sum comes first and the total below it.
    if (list.more || page.number > 1) {
        statement.grid.printSumRow(page, *statement.sums, pageSumLabel, list.sums.page);
    }
    statement.grid.printSumRow(page, *statement.sums, totalLabel, list.sums.total());
}

void printRows(Page& page, const Area& documents, const Statement& statement) {
    const auto head = [&](Page& top) {
        printHeading(top, statement.title, statement.criteria);
        statement.grid.printCaptions(top);
    };
    // The record handed over is not used, since statement.row reads the area that stands on it.
    const auto row = [&](const Record& /*document*/, int /*number*/) { return statement.row(page, documents); };
    const auto foot = [&](Page& bottom, const ListState& list) { printSums(bottom, statement, list); };
    printList(page, {head}, rowsOf(documents, row),
              {.threshold = statement.threshold, .ruling = statement.ruling, .foot = foot});
}

}  // namespace

Grid statementGrid(const CaptionBand& captions, std::vector<Column> columns) {
    return {.captions = captions, .inset = {5, 5}, .columns = std::move(columns)};
}

void printHeading(Page& page, const Text& title, const std::vector<Criterion>& criteria) {
    printListHeading(page, title, criteria, criteriaLayout);
}

void printClosing(Page& page, const Text& title) {
    const auto extraPageHead = [&](Page& top) {
        printCompanyHeader(top, HeaderMode::Brief);
        printTitle(top, title);
    };
    printSignatureBlock(page, {.extraPageHead = extraPageHead});
}

void printStatement(Host& host, const ListWindow& window, const Statement& statement) {
    const ListedArea documents(window.area(host));
    if (!documents.hasRecords()) return;
    printRun(host, {.name = statement.title}, [&](Page& page) {
        printRows(page, documents, statement);
        statement.closing(page, statement.title);
    });
}

/// Written straight into one string, as `STRTRIM` and `STRZERO` write whole numbers: a list asks for it on every row.
Text listNumber(const Record& document) {
    const int month = document[MIESIAC];
    std::string number;
    appendWhole(number, document[NUMER]);
    number += '/';
    // A month of 0 drops its whole part, slash included; month 3 is padded to "03".
    if (month != 0) {
        appendWhole(number, month, 2);
        number += '/';
    }
    appendWhole(number, document[ROK]);
    return Text::fromBytes(std::move(number));
}

Text contractorName(const Record& document) {
    return document.host().KONTRAHENT.nazwaMozliwieKrotka(document[NAZWA_SKR]);
}

Text postingState(const Record& document) {
    // 1 and 0 are the two plain answers; every other STAN reads "Nie podlega".
    if (document[STAN] == 1) return "Tak";
    return document[STAN] == 0 ? "Nie" : "Nie podlega";
}

Cell yesOrNo(bool yes, double value) {
    return yes ? Cell(yesText, value) : Cell(noText);
}

}  // namespace selvane::statements
