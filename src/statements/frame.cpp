#include "statements/frame.h"

#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane::statements {
namespace {

const CriteriaLayout criteriaLayout{.labelWidth = 1700, .valueX = 1000, .valueWidth = 1100, .gapAfter = 50};

void printHead(Page& page, const Statement& statement) {
    printCompanyHeader(page);
    printTitle(page, statement.title);
    printCriteria(page, statement.criteria, criteriaLayout);
    statement.grid.printCaptions(page);
}

void printSums(Page& page, const Statement& statement, const ListState& list) {
    if (!statement.sums) return;
    if (list.more || page.number > 1) {
        statement.grid.printSumRow(page, *statement.sums, "Podsumowanie strony", list.sums.page);
    }
    statement.grid.printSumRow(page, *statement.sums, "Razem", list.sums.total());
}

void printRows(Page& page, const Area& documents, const Statement& statement) {
    const auto row = [&](const Record& document, int /*number*/) {
        return statement.grid.row(page, statement.cells(page.host(), document));
    };
    printList(page, {.head = [&](Page& top) { printHead(top, statement); }}, rowsOf(documents, row),
              {.threshold = statement.threshold,
               .ruling = statement.grid.ruling(),
               .foot = [&](Page& foot, const ListState& list) { printSums(foot, statement, list); }});
}

void printClosing(Page& page, const Statement& statement) {
    const auto extraPageHead = [&](Page& top) {
        printCompanyHeader(top, HeaderMode::Brief);
        printTitle(top, statement.title);
    };
    printSignatureBlock(page, {.extraPageHead = extraPageHead});
}

}  // namespace

void printStatement(Host& host, const ListWindow& window, const Statement& statement) {
    const ListedArea documents(window.area(host));
    if (!documents.hasRecords()) return;
    printRun(host, {.name = statement.title}, [&](Page& page) {
        printRows(page, documents, statement);
        printClosing(page, statement);
    });
}

Text listNumber(const Record& document) {
    const Text month = document[MIESIAC] == 0 ? Text() : STRZERO(document[MIESIAC], 2) + "/";
    return STRTRIM(document[NUMER]) + "/" + month + STRTRIM(document[ROK]);
}

Text contractorName(Host& host, const Record& document) {
    return host.KONTRAHENT.nazwaMozliwieKrotka(document[NAZWA_SKR]);
}

}  // namespace selvane::statements
