#pragma once

#include <functional>
#include <string>

#include "platform/guards.h"

// A printout of one document whose table cannot be queried at all prints nothing, and tells the user why: a page of
// empty fields, or nothing without a word, would pass a failure of the data off as a document printed or as one that
// is not there. The same holds for every other query that the printout runs, of its lines, payments, bank or
// contractor: without what it would have found the page looks complete and is not. A key that matches no document,
// and a query that runs and finds nothing, are no such failure: each printout does with the empty record what it
// does with any other.
namespace selvane {

/// Whether `table` can be queried for the document of `key`; when it cannot, the user is told "ZAMOWD cannot be
/// queried; document ZO/1/03/2026 is not printed".
bool canQueryDocument(Host& host, Name table, const DocumentKey& key);

/// The same for a query of `table` by `key` that has already been made: `Query` or the area that it made current.
bool ranQuery(const Area& document, Name table, const DocumentKey& key);

/// A table that a printout needed and could not query.
class UnqueriedTable : public Error {
public:
    explicit UnqueriedTable(Name table);

    const std::string& table() const { return table_; }

private:
    std::string table_;
};

/// A query that a printout cannot do without. One that cannot be run throws `UnqueriedTable`, which
/// `printsUnlessUnqueried` turns into the printout's refusal; one that runs and finds nothing is at its end, as any.
///
///     const NeededQuery bank(host, table::KONTAB, {KONTO.is(account)});
class NeededQuery : public Query {
public:
    NeededQuery(Host& host, Name table, const std::vector<Condition>& conditions);
};

/// Runs `print`, which prints the document named `document` ("WZ/1/03/2026"). When one of its queries cannot be run,
/// whatever it had begun is abandoned and the user is told "KONTAB cannot be queried; document WZ/1/03/2026 is not
/// printed". Whether it ran to its end.
bool printsUnlessUnqueried(Host& host, const Text& document, const std::function<void()>& print);

/// "KONTAB cannot be queried; document WZ/1/03/2026 is not printed", told to the user.
void refuseUnqueried(Host& host, Name table, const Text& document);

/// For a batch, which passes over a row whose document cannot be queried and prints the others: whether `query`, of
/// `table` by `key`, ran. When it did not, the user is told "OBROTYD cannot be queried; document FA/4/03/2026 is
/// passed over", so that a batch short of a row never passes for a whole one.
bool ranForBatch(const Query& query, Name table, const DocumentKey& key);
/// The same for a row that is no document: `row` names it, "contractor BUDREX".
bool ranForBatch(const Query& query, Name table, const Text& row);
/// The same for every query that `queries` runs for the document of `key`: whether all of them ran. The first that
/// did not is named, and the row is passed over.
bool ranForBatch(Host& host, const DocumentKey& key, const std::function<void()>& queries);

}  // namespace selvane
