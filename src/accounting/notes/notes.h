#pragma once

#include "layout/canvas.h"
#include "layout/list_window.h"

// The accounting notes, the register of correction notes and the official receipt of an e-filed declaration.
namespace selvane {

/// The debit or credit note on which the window's area stands, in a language that the user picks first.
void DRUKUJNOTEKSIEGOWA(Host& host, const ListWindow& window);

/// The correction notes of the window's area, one row each. An empty area gives no page.
void DRUKUJNOTYKORYGUJACE(Host& host, const ListWindow& window);

/// The receipt ("UPO") of a declaration, from its XML as received. XML that holds no receipt is printed as it came,
/// under a heading that says so.
void DRUKUJUPO(Host& host, const Text& xml, const Text& description);

/// One box of the receipt: the label (unless empty) over the value, from the box's top down. Draws no frame.
struct ReceiptField {
    double x = 0;
    double top = 0;
    double width = 0;
    double labelHeight = 0;
    double valueHeight = 0;
    Text label;
    Text value;
};

/// Gives the y below what it printed.
double DRUKUJUPOPOLE(const Canvas& canvas, const ReceiptField& field);

}  // namespace selvane
