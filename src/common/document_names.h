#pragma once

#include "platform/host.h"

// What a sales document is called, and the endings that agree with its name. It is a bill ("Rachunek") when the
// company pays no VAT on the date given and `DrukujRachunekZamiastFaktura` is on, and otherwise an invoice
// ("Faktura"). The empty date stands for today. Nothing here is translated.
namespace selvane {

enum class GrammaticalCase { Nominative, Genitive };

/// "Faktura" or "Rachunek"; in the genitive "Faktury" or "Rachunku".
Text DRUKMFAKTURANAZWAFAKTURY(Host& host, GrammaticalCase form = GrammaticalCase::Nominative, Date date = {});

/// The ending of an adjective such as " korygując": "a" for an invoice, "y" for a bill.
Text DRUKMFAKTURANAZWAFAKTURYLITERKAOSTATNIA(Host& host, Date date = {});

/// The same for any title: "a" when it ends in that letter, else "y".
Text DRUKMLITERKAOSTATNIAODNAZWY(const Text& name);

/// The ending of a verb, given the one that suits an invoice. For a bill "o" becomes "ó", and any other is dropped.
Text DRUKMFAKTURANAZWAFAKTURYLITERKAOSTATNIACZASOWNIK(Host& host, const Text& ending = "a", Date date = {});

struct DrukMagazynu {
    /// What follows "wystawienia " and "odbioru " under the signature lines: "paragonu", "faktury" or "rachunku".
    /// `receipt` is the document's `LPARA`.
    static Text wydrukDokumentuNazwa(Host& host, bool receipt);
};

}  // namespace selvane
