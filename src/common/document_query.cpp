/*
 * Handles tables that cannot be queried, by a message to the user and a false result. A single
 * document is reported as not printed, while in a batch the row is passed over. Code deep inside a
 * print uses NeededQuery, which throws UnqueriedTable; printsUnlessUnqueried and the ranForBatch
 * that takes a function catch it and turn it into that message and result.
 */
#include "common/document_query.h"

namespace selvane {
namespace {

void passOver(Host& host, Name table, const Text& row) {
    host.messages.NIEPOWODZENIE(Text::fromUtf8(table.str()) + " cannot be queried; " + row + " is passed over");
}

}  // namespace

bool canQueryDocument(Host& host, Name table, const DocumentKey& key) {
    return ranQuery(Query(host, table, byKey(key)), table, key);
}

bool ranQuery(const Area& document, Name table, const DocumentKey& key) {
    // An area number of 0 is taken to mean that the query did not run.
    if (document.number() != 0) return true;
    Host& host = document.host();
    refuseUnqueried(host, table, host.FUNKCJEMAGAZYNU.PelenNumer(key).trimmed());
    return false;
}

UnqueriedTable::UnqueriedTable(Name table) : Error(table.str() + " cannot be queried"), table_(table.str()) {}

NeededQuery::NeededQuery(Host& host, Name table, const std::vector<Condition>& conditions)
    : Query(host, table, conditions) {
    // Throwing from the constructor means that a NeededQuery that exists has run, and its users
    // need not ask.
    if (!ran()) throw UnqueriedTable(table);
}

bool printsUnlessUnqueried(Host& host, const Text& document, const std::function<void()>& print) {
    try {
        print();
        // Only UnqueriedTable is caught; other errors go on to the caller. What print did before
        // it threw is not undone here.
        return true;
    } catch (const UnqueriedTable& failure) {
        refuseUnqueried(host, failure.table(), document);
        return false;
    }
}

void refuseUnqueried(Host& host, Name table, const Text& document) {
    host.messages.NIEPOWODZENIE(Text::fromUtf8(table.str()) + " cannot be queried; document " + document.trimmed() +
                                " is not printed");
}

bool ranForBatch(const Query& query, Name table, const DocumentKey& key) {
    // Asked first, so that the document's full number is looked up only when a message needs it.
    return query.ran() ||
           ranForBatch(query, table, "document " + query.host().FUNKCJEMAGAZYNU.PelenNumer(key).trimmed());
}

bool ranForBatch(const Query& query, Name table, const Text& row) {
    if (query.ran()) return true;
    passOver(query.host(), table, row);
    return false;
}

bool ranForBatch(Host& host, const DocumentKey& key, const std::function<void()>& queries) {
    try {
        queries();
        return true;
    } catch (const UnqueriedTable& failure) {
        passOver(host, failure.table(), "document " + host.FUNKCJEMAGAZYNU.PelenNumer(key).trimmed());
        return false;
    }
}

}  // namespace selvane
