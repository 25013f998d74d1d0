#pragma once

#include "layout/page_flow.h"

namespace selvane::warehouse_documents {

/// A print run of the current document, under its number. Every pass finds the document's area selected.
void printCurrentDocument(Host& host, const std::function<void(Page&, const Record& document)>& drawPass);

/// The pages of one copy of a document, each under the same header.
class DocumentPages {
public:
    DocumentPages(Page& page, Draw header);
    DocumentPages(const DocumentPages&) = delete;
    DocumentPages& operator=(const DocumentPages&) = delete;

    /// Goes on where the last call ended. `opening` follows the header of each page that these sections begin:
    /// it is what remains there of the item table.
    void print(std::vector<Section> sections, Draw opening = {});

private:
    Draw opening_;
    PageFlow flow_;
};

/// A section that is never divided, and waits for the next page unless y is above `threshold`.
Section startedAbove(double threshold, Draw draw);

/// A thick rule across the page: the top or the bottom of an item table.
void ruleAcross(Page& page);
/// Both rules of a table without rows.
void ruleEmptyTable(Page& page);

}  // namespace selvane::warehouse_documents
