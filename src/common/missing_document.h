#pragma once

#include "platform/guards.h"

// A printout of one document prints nothing for a document that is not there, and tells the user so, rather than
// print a page of empty fields that looks like a document. A table that cannot be queried is refused alike: what
// would be printed from it is as empty, and a printout that prints nothing says why.
namespace selvane {

/// Whether `table` holds the document of `key`; when it does not, the user is told "ZAMOWD has no document
/// ZO/77/03/2026", and when it cannot be queried, "ZAMOWD cannot be queried; document ZO/1/03/2026 is not printed".
bool holdsDocument(Host& host, Name table, const DocumentKey& key);

/// The same for a query of `table` by `key` that has already been made: `Query` or the area that it made current.
bool foundDocument(const Area& document, Name table, const DocumentKey& key);

/// Whether that query could be run; when it could not, the user is told so as above.
bool ranQuery(const Area& document, Name table, const DocumentKey& key);

/// Whether `area`, one of `table`, stands on a record; when it stands at its end, the user is told "OBROTYD stands on
/// no document".
bool standsOnDocument(const Area& area, Name table);

/// Tells the user that `table` has no document numbered `number`: "Kompens has no document 7/2026".
void refuseMissingDocument(Host& host, Name table, const Text& number);

}  // namespace selvane
