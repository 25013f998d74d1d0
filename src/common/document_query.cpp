#include "common/document_query.h"

namespace selvane {

bool canQueryDocument(Host& host, Name table, const DocumentKey& key) {
    return ranQuery(Query(host, table, byKey(key)), table, key);
}

bool ranQuery(const Area& document, Name table, const DocumentKey& key) {
    if (document.number() != 0) return true;
    Host& host = document.host();
    host.messages.NIEPOWODZENIE(Text::fromUtf8(table.str()) + " cannot be queried; document " +
                                host.FUNKCJEMAGAZYNU.PelenNumer(key).trimmed() + " is not printed");
    return false;
}

}  // namespace selvane
