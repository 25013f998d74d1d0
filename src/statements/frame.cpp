#include "statements/frame.h"

#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane::statements {
namespace {

const CriteriaLayout criteriaLayout{.labelWidth = 1700, .valueX = 1000, .valueWidth = 1100, .gapAfter = 50};

void printSums(Page& page, const Statement& statement, const ListState& list) {
    if (!statement.sums) return;
    if (list.more || page.number > 1) {
        statement.grid.printSumRow(page, *statement.sums, "Podsumowanie strony", list.sums.page);
    }
    statement.grid.printSumRow(page, *statement.sums, "Razem", list.sums.total());
}

void printRows(Page& page, const Area& documents, const Statement& statement) {
    const auto head = [&](Page& top) {
        printHeading(top, statement.title, statement.criteria);
        statement.grid.printCaptions(top);
    };
    const auto row = [&](const Record& /*document*/, int /*number*/) { return statement.row(page, documents); };
    const auto foot = [&](Page& bottom, const ListState& list) { printSums(bottom, statement, list); };
    printList(page, {head}, rowsOf(documents, row),
              {.threshold = statement.threshold, .ruling = statement.ruling, .foot = foot});
}

}  // namespace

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

Text listNumber(const Record& document) {
    const Text month = document[MIESIAC] == 0 ? Text() : STRZERO(document[MIESIAC], 2) + "/";
    return STRTRIM(document[NUMER]) + "/" + month + STRTRIM(document[ROK]);
}

Text contractorName(const Record& document) {
    return document.host().KONTRAHENT.nazwaMozliwieKrotka(document[NAZWA_SKR]);
}

Text postingState(const Record& document) {
    if (document[STAN] == 1) return "Tak";
    return document[STAN] == 0 ? "Nie" : "Nie podlega";
}

Cell yesOrNo(bool yes, double value) {
    return yes ? Cell("Tak", value) : Cell("Nie");
}

}  // namespace selvane::statements
