#pragma once

#include "common/parties/block.h"

// The framed blocks on the seller's side of a document. Each returns THE Y below its last line; the frame's bottom
// edge lies 20 lower.
//
//     y = DRUKUJMFIRMA(canvas, {.x = 0, .y = y, .width = 1380}, {.title = "Sprzedawca"});
namespace selvane {

struct BankAccount {
    Text number;
    Text bank;
    Text swift;
};

struct SellerBlock {
    Text title;                    ///< See `noFrame`.
    bool frameAroundLogo = false;  ///< The frame reaches to the page's left edge, over the room left for a logo.
    bool logo = false;             ///< The company's logo is drawn between x 20 and the block.
    Captions captions = Captions::Translated;
    BankAccount account;  ///< Without a number: the seller's own account.
};

/// The own company, from `FIRMA`.
double DRUKUJMFIRMA(const Canvas& canvas, BlockPlace place, const SellerBlock& block = {});

/// The natural person who runs the firm: the first record of `WSPOLNIK`. Never draws a logo.
double DRUKUJMFIRMAOSOBAFIZYCZNA(const Canvas& canvas, BlockPlace place, const SellerBlock& block = {});

struct IssuerBlock {
    Text title;
    bool frameAroundLogo = false;
    Captions captions = Captions::Translated;
};

/// The company's separate issuer of invoices, one line below `place.y`. Without one nothing is printed and y stays.
double DRUKUJMWYSTAWCA(const Canvas& canvas, BlockPlace place, const IssuerBlock& block = {});

struct FarmerBlock {
    Text shortName;  ///< Printed as it is when `KLIENT` does not have it.
    Text title;
    Text taxNumber;  ///< The document's own, which holds over the contractor's.
    Captions captions = Captions::AsGiven;
};

/// The farmer who sells on a farmer purchase invoice.
double DRUKUJMFIRMARR(const Canvas& canvas, BlockPlace place, const FarmerBlock& block);

}  // namespace selvane
