/*
 * Turns the records of a document into `Line` values. A correction goes over its records twice,
 * once for the values before it and once for those after it, and each pass makes a listing of its
 * own.
 */
#include "warehouse/documents/shared/lines.h"

#include "common/document_query.h"

namespace selvane::warehouse_documents {
namespace {

Line readLine(const Record& record, LineVersion version, Text note) {
    return {lineValues(record, version), record[MAGAZYN], record[INDEX], record[JM], std::move(note)};
}

Listing readListing(Host& host, const DocumentKey& key, LineVersion version, LineFilter filter) {
    FunkcjeMagazynu& current = host.FUNKCJEMAGAZYNU;
    Listing listing{version};
    const NeededQuery records(host, table::OBROTYT, byKey(key));
    for (const Record& record : records.fromHere()) {
        // Both passes get the same filter, so an unchanged record is missing from both listings or
        // from neither.
        if (!filter.all && !isChanged(record, filter.changes)) continue;
        // These calls are given no record, so they belong inside the loop, while it stands on the
        // line.
        Text note = version == LineVersion::Before ? current.OPIS_RZ() : current.OPIS();
        listing.lines.push_back(readLine(record, version, std::move(note)));
        listing.lines.back().classification = record[SWW];
    }
    return listing;
}

}  // namespace

std::vector<Line> readLines(Host& host, Name table, const DocumentKey& key) {
    std::vector<Line> lines;
    const NeededQuery records(host, table, byKey(key));
    for (const Record& record : records.fromHere()) lines.push_back(readLine(record, LineVersion::Plain, record[OPIS]));
    return lines;
}

Text Listing::caption() const {
    if (version == LineVersion::Plain) return {};
    return version == LineVersion::Before ? "Było:" : "Winno być:";
}

std::vector<Listing> readListings(Host& host, const DocumentKey& key, DocumentForm form, LineFilter filter) {
    if (form == DocumentForm::Plain) return {readListing(host, key, LineVersion::Plain, {.all = true})};

    // This listing stays even without lines: a correction that changed nothing, with `all` false,
    // gives one empty listing.
    std::vector<Listing> listings{readListing(host, key, LineVersion::Before, filter)};
    Listing after = readListing(host, key, LineVersion::After, filter);
    if (!after.lines.empty()) listings.push_back(std::move(after));
    return listings;
}

}  // namespace selvane::warehouse_documents
