#pragma once

#include "accounting/taxbook/page_header.h"
#include "layout/list_window.h"

// The tax book of revenue and expenses.
namespace selvane::taxbook {

/// What the host's window of the book asks for.
struct BookWindow {
    BookScope scope;
    std::optional<double> openingInventory;
    std::optional<double> closingInventory;

    static BookWindow read(const Input& window);
};

/// The book in the layout that the company uses in the period; in layout 1 or 2; and in layout 3.
void DRUKUJKPIR(Host& host, const BookWindow& window);
void DRUKUJKPIRV12(Host& host, const BookWindow& window);
void DRUKUJKPIRV3(Host& host, const BookWindow& window);

/// The opening inventory of the book year and the closing one of each month. Refuses without the opening one.
void DRUKUJINWENTARYZACJE(Host& host, const ListWindow& window);

}  // namespace selvane::taxbook
