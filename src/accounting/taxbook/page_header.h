#pragma once

#include "accounting/taxbook/book_layout.h"
#include "layout/header_choice.h"

namespace selvane::taxbook {

/// The book's title, with its period and, unless that is 0, its register.
Text DRUKUJKPIRNAZWA(Host& host, const Period& period, int bookRegister = 0);

/// "Ewidencja: " and a register's number and name.
Text registerLine(Host& host, int bookRegister);

HeaderChoice headerChoice(const BookLayout& layout);

/// Which entries a book holds.
struct BookScope {
    Period period;
    int bookRegister = 0;  ///< 0 for the whole book.
};

/// The full or the simplified header, and the head of the columns. Lowers y.
/// `ordinal` is the page's place in its printout, from 1.
void printPageHeader(Page& page, const BookLayout& layout, const BookScope& scope, int ordinal);

}  // namespace selvane::taxbook
