/*
 * Decides whether a document can be printed and, if not, gives the user the reason.
 * `holdsDocument` makes the query and passes it to `foundDocument`, which asks `ranQuery` first
 * and only then looks for a record. Each failure is reported once, where it is detected, so
 * callers need only stop on false.
 */
#include "common/missing_document.h"

namespace selvane {
namespace {

Text fullNumber(Host& host, const DocumentKey& key) {
    return host.FUNKCJEMAGAZYNU.PelenNumer(key).trimmed();
}

}  // namespace

bool holdsDocument(Host& host, Name table, const DocumentKey& key) {
    const Query document(host, table, byKey(key));
    return foundDocument(document, table, key);
}

bool foundDocument(const Area& document, Name table, const DocumentKey& key) {
    // This must precede `atEnd`: a query that did not run would otherwise be judged as one that
    // found nothing.
    if (!ranQuery(document, table, key)) return false;
    if (!document.atEnd()) return true;
    refuseMissingDocument(document.host(), table, fullNumber(document.host(), key));
    return false;
}

bool ranQuery(const Area& document, Name table, const DocumentKey& key) {
    // Area number 0 means that the query opened no area.
    if (document.number() != 0) return true;
    Host& host = document.host();
    host.messages.NIEPOWODZENIE(Text::fromUtf8(table.str()) + " cannot be queried; document " + fullNumber(host, key) +
                                " is not printed");
    return false;
}

bool standsOnDocument(const Area& area, Name table) {
    if (!area.atEnd()) return true;
    area.host().messages.NIEPOWODZENIE(Text::fromUtf8(table.str()) + " stands on no document");
    return false;
}

void refuseMissingDocument(Host& host, Name table, const Text& number) {
    host.messages.NIEPOWODZENIE(Text::fromUtf8(table.str()) + " has no document " + number);
}

}  // namespace selvane
