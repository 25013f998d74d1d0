#pragma once

#include "common/annotations.h"
#include "common/line_versions.h"
#include "warehouse/documents/documents.h"

namespace selvane::warehouse_documents {

/// A line of a document, an order or an offer. Its texts are padded, as stored.
struct Line : LineValues {
    Text warehouse;
    Text index;
    Text unit;
    Text note;
    Text classification;  ///< Only in a `Listing`.

    /// "GLOWNY / CEM-25"
    Text location() const { return warehouse.trimmed() + " / " + index.trimmed(); }
};

/// All the lines of a document in a table, with their notes as they are stored.
std::vector<Line> readLines(Host& host, Name table, const DocumentKey& key);

/// What one item table of an issue note or a receipt lists.
struct Listing {
    LineVersion version = LineVersion::Plain;
    std::vector<Line> lines;

    /// "Było:", "Winno być:", or nothing.
    Text caption() const;
    /// What a line counts for in the document's sums: it is taken back as it was before its correction.
    double sign() const { return version == LineVersion::Before ? -1 : 1; }
};

/// Which lines a correction lists: all of them, or else the changed ones.
struct LineFilter {
    bool all = false;
    LineChanges changes;
};

/// One listing for a plain document; for a correction the lines before it and, if there are any, after it.
std::vector<Listing> readListings(Host& host, const DocumentKey& key, DocumentForm form, LineFilter filter);

}  // namespace selvane::warehouse_documents
