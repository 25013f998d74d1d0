/*
 * Lays out statements whose columns depend on the currencies in the list. printStatement first
 * reads the documents to build a Currencies, then has the statement make its columns from it, and
 * then prints the rows through a callback that gets the same object. Titles, columns and sums
 * therefore rest on one finding about the list.
 */
#include "statements/table_statement.h"

#include <optional>

#include "layout/paged_table.h"
#include "layout/print_run.h"

namespace selvane::statements {
namespace {

constexpr PagedTable pageLayout{.threshold = 145,
                                .headTextHeight = 35,
                                .rowTextHeight = 40,
                                .sumsTextHeight = 40,
                                .gap = 10,
                                .whenEmpty = WhenEmpty::EmptyTable};

/// An internal invoice is in złote, whatever currency it records.
bool isInternal(const Record& document) {
    const Text symbol = document[SYMBOL];
    return sameKey(symbol, "FW") || sameKey(symbol, "KFW");
}

// An internal invoice gives an empty text whatever its field holds, so it counts as a currency of
// its own kind beside EUR.
Text currencyOf(const Record& document) {
    return isInternal(document) ? Text() : document[WALUTA].trimmed();
}

Table tableOf(const Area& documents, const TableStatement& statement, const Currencies& currencies) {
    Host& host = documents.host();
    std::vector<TableColumn> columns = statement.columns(documents, currencies);
    // Titles are translated here, so a statement's columns function supplies them untranslated.
    for (TableColumn& column : columns) column.title = host.TXTTRANSLATE(column.title);
    return Table(host, columns);
}

}  // namespace

Currencies::Currencies(const Area& documents) {
    // Whether all are in one currency does not hang on their order, so that the file is read in turn.
    std::optional<Text> first;
    // Each document is compared with the first one: EUR, EUR, USD makes several.
    several_ = documents.anyInFileOrder([&](const Record& document) {
        const Text currency = currencyOf(document);
        if (!first) first = currency;
        return currency != *first;
    });
    // An empty list has no first currency; it gets an empty text and counts as not several.
    const Text only = first.value_or(Text());
    if (!several_ && documents.host().WALUTA.obca(only)) titleSuffix_ = " (" + only + ")";
}

// Amounts stay as they are when the list has one currency or the invoice is internal. Otherwise
// both are converted at the document's rate, and a rate of 0, as when none was recorded, is taken
// as 1.
std::array<double, 2> Currencies::toSum(const Record& document, std::array<double, 2> amounts) const {
    if (!several_ || isInternal(document)) return amounts;
    const double kept = document[KURS];
    const double rate = kept == 0 ? 1 : kept;
    const Text currency = document[WALUTA];
    for (double& amount : amounts) amount = document.host().KURSY.przelicz(amount, rate, currency);
    return amounts;
}

Text currencyName(const Record& document) {
    return NVL(currencyOf(document), "PLN");
}

void printStatement(const Area& documents, const TableStatement& statement) {
    // This has to come before the table, whose columns are made from it. The callbacks below hold
    // references to these locals, which live until the run has ended.
    const Currencies currencies(documents);
    // The columns are known before the first row, so each pass makes the rows as it prints them.
    Table table = tableOf(documents, statement, currencies);
    const auto head = [&](Page& top) {
        printHeading(top, statement.title + currencies.titleSuffix(), statement.criteria);
    };
    const auto cells = [&](const Record& document, int number, bool counting) {
        return statement.cells(document, number, currencies, counting);
    };
    // The run is named by the bare title; the currency suffix appears in the heading alone.
    printRun(documents.host(), {.name = statement.title}, [&](Page& page) {
        printTable(page, {head}, table, documents, cells, pageLayout);
        printClosing(page, statement.title);
    });
}

Text salesOrPurchases(const Input& type) {
    return type.number() == 1 ? "sprzedażowe" : "zakupowe";
}

}  // namespace selvane::statements
