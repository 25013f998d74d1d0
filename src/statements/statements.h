#pragma once

#include "layout/list_window.h"

// The statements of the documents that a window of the host lists.
namespace selvane {

void DRUKUJMZESTAWIENIEZAMOWIEN(Host& host, const ListWindow& window);
void DRUKUJMZESTAWIENIEOFERT(Host& host, const ListWindow& window);
void DRUKUJMZESTAWIENIEPRZESUNIEC(Host& host, const ListWindow& window);
void DRUKUJMZESTAWIENIEPARAGONOW(Host& host, const ListWindow& window);
void DRUKUJMZESTAWIENIEZAPLAT(Host& host, const ListWindow& window);
void DRUKUJMZESTAWIENIEPRODUKCJI(Host& host, const ListWindow& window);
void DRUKUJMZESTAWIENIEKOREKT(Host& host, const ListWindow& window);
void DRUKUJMZESTAWIENIEDOKUMENTOW(Host& host, const ListWindow& window);
/// The one statement that offers to print an empty list.
void DRUKUJMZESTAWIENIEFAKTUR(Host& host, const ListWindow& window);

}  // namespace selvane
