#pragma once

#include "layout/list_window.h"

// The lists of the warehouse module.
namespace selvane {

/// The stocktaking sheet of the selected area, with its values; the window names the warehouse and the prices.
void DRUKUJMARKUSZ(Host& host, const ListWindow& window);
/// The stocktaking sheet with the net values and the VAT that the host has worked out, as the printer library's table.
void DRUKUJMARKUSZDLACELOWVAT(Host& host, const ListWindow& window);
/// The sheet of a count in the selected area, with the counted quantities and their values or without them.
void DRUKUJMREMANENT(Host& host, bool lDrukujIlosci);
/// The stock of the goods in the selected area on a date, valued at purchase (1) or sale prices (2) or not (3).
void DRUKUJMSTANY(Host& host, const ListWindow& window, Date date, int priceKind);
/// The goods of the current warehouse, with the criteria of the goods window.
void DRUKUJMTOWARY(Host& host, const ListWindow& window);
/// The documents of one goods item, from the selected area; the goods item is the window's.
void DRUKUJMOBROTTOWAREM(Host& host, const ListWindow& window);
/// A contractor's prices of the goods, when `contractor` is a text, or a goods item's prices for the contractors,
/// when `goods` is an array; with all four sale prices, or with the one that `price` names.
void DRUKUJMCENNIK(Host& host, const ListWindow& window, const Input& contractor, const Input& goods,
                   const Input& price);
/// The components of the product that the window names.
void DRUKUJMNORMEPRODUKCJI(Host& host, const ListWindow& window);
void DRUKUJMMAGAZYNY(Host& host, const ListWindow& window);
/// The sales representatives, each with their remarks.
void DRUKUJMPRZEDSTAWICIELE(Host& host, const ListWindow& window);

}  // namespace selvane
