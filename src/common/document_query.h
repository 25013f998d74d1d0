#pragma once

#include "platform/guards.h"

// A printout of one document whose table cannot be queried at all prints nothing, and tells the user why: a page of
// empty fields, or nothing without a word, would pass a failure of the data off as a document printed or as one that
// is not there. A key that matches no document is no such failure: each printout does with the empty record what it
// does with any other.
namespace selvane {

/// Whether `table` can be queried for the document of `key`; when it cannot, the user is told "ZAMOWD cannot be
/// queried; document ZO/1/03/2026 is not printed".
bool canQueryDocument(Host& host, Name table, const DocumentKey& key);

/// The same for a query of `table` by `key` that has already been made: `Query` or the area that it made current.
bool ranQuery(const Area& document, Name table, const DocumentKey& key);

}  // namespace selvane
