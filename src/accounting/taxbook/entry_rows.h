#pragma once

#include "accounting/taxbook/book_layout.h"
#include "layout/row.h"

namespace selvane::taxbook {

/// Makes the rows of a book's entries, by the print options as they are when it is made.
class EntryRows {
public:
    /// Corrects `DrukarkaIloscWierszyKontrahentaKPiR` if it is out of range. The layout must outlive this object.
    EntryRows(Host& host, const BookLayout& layout, const Period& period);

    /// The row of the current record of the selected area, equally high on both sheets of a split page.
    /// It refers to this object. A counting pass reads only what the row's height takes, and leaves its amounts out.
    Row row(const Page& page, const Record& record) const;

private:
    struct Entry;

    Entry read(const Record& record) const;
    /// The texts that `heightOf` measures.
    Entry readMeasured(const Record& record) const;
    void readDescriptions(const Record& record, Entry& entry) const;
    double heightOf(const Canvas& canvas, const Entry& entry) const;
    double heightOfLines(int lines) const;

    void printLeftTexts(const Page& page, const Entry& entry) const;
    void printRightTexts(const Page& page, const Entry& entry) const;
    void printNameAndAddress(const Page& page, const Text& shortName) const;
    void printDescription(const Page& page, TextSlot slot, const Text& text) const;
    void printWhole(const Page& page, TextSlot slot, const Text& text) const;
    void printAmounts(const Page& page, const ColumnAmounts& amounts) const;
    TextBox box(const Page& page, TextSlot slot, int line = 1) const;

    const BookLayout& book_;
    const RowLayout& layout_;
    int contractorLines_;
    bool addressColumn_;
    bool wholeDescriptions_;
    bool wholeDocumentNumber_;
    bool withDocumentDate_;
    bool hideZeros_;
    Align numberAlign_;
    Text numberSuffix_;
};

}  // namespace selvane::taxbook
