#pragma once

#include "layout/list_window.h"

// Registers and statements of settlements. The letters to contractors are in "settlements/letters/letters.h".
namespace selvane {

/// The operations of the bank account, and of the cash desk, with the balance after each.
void DRUKUJROZLICZENIEBANKI(Host& host, const ListWindow& window);
void DRUKUJROZLICZENIEKASA(Host& host, const ListWindow& window);
/// The voucher of the window's current cash operation, a copy to a page. A preview shows the first copy only.
void DRUKUJROZLICZENIEKPKW(Host& host, const ListWindow& window, int copies);

/// One contractor's documents, and one contractor's payments. The short name only titles them.
void DRUKUJROZLICZENIEHISTORIA(Host& host, const ListWindow& window, const Text& shortName);
void DRUKUJROZLICZENIEZESTAWIENIEZAPLATKLIENTA(Host& host, const ListWindow& window, const Text& shortName);

/// Settlements with what has been paid on them and, if the user wants, each payment.
void DRUKUJROZLICZENIEZESTAWIENIEZAPLAT(Host& host, const ListWindow& window);
/// Debts by contractor and currency. The year is added to the title.
void DRUKUJROZLICZENIEZESTAWIENIENALEZNOSCI(Host& host, const ListWindow& window, const Text& title);
void DRUKUJROZLICZENIEZESTAWIENIEKOMPENSAT(Host& host, const ListWindow& window);
/// The payment schedule. `vatRegister` 1 names the transactions as sales, anything else as purchases.
void DRUKUJROZLICZENIETERMINARZ(Host& host, const ListWindow& window, const Text& title, int vatRegister);

}  // namespace selvane
