#include "common/missing_document.h"

namespace selvane {

bool holdsDocument(Host& host, Name table, const DocumentKey& key) {
    const Query document(host, table, byKey(key));
    return foundDocument(document, table, key);
}

bool foundDocument(const Area& document, Name table, const DocumentKey& key) {
    if (document.number() == 0 || !document.atEnd()) return true;
    Host& host = document.host();
    refuseMissingDocument(host, table, host.FUNKCJEMAGAZYNU.PelenNumer(key).trimmed());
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
