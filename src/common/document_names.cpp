/*
 * Chooses the name of a sales document and the endings that go with it. The choice between invoice
 * and bill is made in isBill alone, so names and endings agree as long as callers pass the same
 * date.
 */
#include "common/document_names.h"

namespace selvane {
namespace {

bool isBill(Host& host, Date date) {
    return !host.oFirma.CzyWVAT(date) && host[DrukujRachunekZamiastFaktura];
}

}  // namespace

Text DRUKMFAKTURANAZWAFAKTURY(Host& host, GrammaticalCase form, Date date) {
    if (form == GrammaticalCase::Genitive) return isBill(host, date) ? "Rachunku" : "Faktury";
    return isBill(host, date) ? "Rachunek" : "Faktura";
}

Text DRUKMFAKTURANAZWAFAKTURYLITERKAOSTATNIA(Host& host, Date date) {
    return isBill(host, date) ? "y" : "a";
}

Text DRUKMLITERKAOSTATNIAODNAZWY(const Text& name) {
    // Trailing blanks and capitals do not matter: "FAKTURA " gives "a". An empty name gives "y".
    return name.trimmed().lower().endsWith("a") ? "a" : "y";
}

Text DRUKMFAKTURANAZWAFAKTURYLITERKAOSTATNIACZASOWNIK(Host& host, const Text& ending, Date date) {
    if (!isBill(host, date)) return ending;
    return ending == "o" ? "ó" : "";
}

Text DrukMagazynu::wydrukDokumentuNazwa(Host& host, bool receipt) {
    // No date is passed on, so the choice is made for today.
    return receipt ? "paragonu" : DRUKMFAKTURANAZWAFAKTURY(host, GrammaticalCase::Genitive).lower();
}

}  // namespace selvane
