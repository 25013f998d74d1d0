#pragma once

#include "layout/page_flow.h"

// The parts of an accounting note.
namespace selvane::notes {

struct NoteItem {
    Text wording;
    Text description;
    double amount = 0;
};

/// The own company's account that a debit note asks to be paid into.
struct BankLines {
    Text bank;
    Text swift;
    Text account;
};

/// All that a pass prints of one note, read before the first page is drawn.
struct AccountingNote {
    int number = 0;
    int month = 0;
    Date date;
    Date dueDate;
    Text remarks;
    Text shortName;
    bool credit = false;  ///< Otherwise a debit note.
    ExchangeRate rate;    ///< Its currency is the note's.
    bool foreign = false;
    BankLines bankLines;
    bool hasRecipient = false;  ///< The contractor has a recipient of its own.
    std::vector<NoteItem> items;

    /// The current record of the notes area, with its items, its bank and its contractor's recipient.
    static AccountingNote read(const Record& note);
};

/// The issuer, the contractor, the dates and the title. They open every page.
void printHeaderBlocks(Page& page, const AccountingNote& note);

/// Under the items of every page: the running total, its words and, on a debit note, the bank.
void printSums(Page& page, const AccountingNote& note, double total);

/// The sections that follow the last item: the remarks, if any, and the signatures.
std::vector<Section> closingSections(Host& host, const AccountingNote& note);

}  // namespace selvane::notes
