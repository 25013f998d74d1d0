/*
 * Gives the host's variables their start values. Four lists of names and values cover the print
 * state, the period and name tables, the accounting options and the sales options; `setDefaults`
 * walks them in that order, then lets `setDefaultSettings` add the settings that are members of
 * objects. Running it again sets the listed variables back, so values from elsewhere have to be
 * stored after it.
 */
#include "host/session/defaults.h"

#include "host/session/default.h"
#include "platform/variables.h"

namespace selvane::standin {
namespace {

// The page numbers agree with each other. With the 61 and 60 that the library adds, the width is
// 2100 - 100 - 39 - 61 = 1900, which is `DrukarkaWX`, and the height is 2970 - 50 - 60 - 90 =
// 2770, which is `DrukarkaWY`. A change to the paper or a margin has to be carried through to
// these.
Defaults printState() {
    // `{}` is an empty `Value`, not 0 or false: the names that start so have no value until
    // something sets them.
    return {
        {DrukarkaTrybDrukowania, PrintMode::Finished},
        {StronaMaks, 0},
        {DrukarkaPoczatkowa, 1},
        {DrukarkaOstatnia, 0},
        {StronaMaksLicz, true},
        {StronaMaksLiczTeraz, false},
        {DrukarkaPisz, true},
        {DrukarkaPierwszaByla, false},
        {DrukarkaWszystkie, true},
        {DrukarkaParzyste, false},
        {DrukarkaNieparzyste, false},
        {lDrukPDF, false},
        {lDrukPDFPokazujPDF, false},
        {DrukarkaStrony, ""},
        {nDrukPDFRezultatWyslania, {}},
        {PrzestrzenDruku, {}},
        {UrzadzenieDoPodgladu, "preview"},
        {Drukarka, "printer"},
        {oDruk, {}},
        {oDrukPDF, {}},
        {WymusWydrukDoPlikuPDF, {}},
        {DrukarkaPX, 2110},
        {DrukarkaPY, 2960},
        {DrukarkaWX, 1900},
        {DrukarkaWY, 2770},
        {DrukarkaX, -100},
        {DrukarkaY, -90},
        {DrukarkaPapierX, 2100},
        {DrukarkaPapierY, 2970},
        {DrukarkaMnoznikSkali, 1},
        // The printer library keeps 60 more at the top and 61 at the right. These margins hold what printouts draw
        // just outside the field: up to 70 units above it and 50 below.
        {DrukarkaAktualneMarginesy, Margins{.top = 50, .right = 39, .bottom = 90, .left = 100}.toValue()},
        {DrukarkaOrientacja, Orientation::Portrait},
        {DrukarkaOrientacjaFaktury, Orientation::Portrait},
        {IglowaSzerokoscZMarginesem, 96},
        {IglowaWysokoscZMarginesem, 64},
        {IglowaWysokosc, 72},
    };
}

// The month names and the Roman numerals both have twelve entries in calendar order, so the same
// position gives "Marzec" and "III". `Ryczalt_KW` and `Vat_KW` have four flags, as many as
// `Kwartaly` has names. Order and length are part of the data: an inserted entry shifts those that
// follow it.
Defaults periodAndNames() {
    return {
        {RokKsiegowy, 0},
        {MiesiacKsiegowy, 0},
        {TypNumeracji, 0},
        {Ryczalt, false},
        {RodzajDzialalnosci, ""},
        {KatalogDanych, ""},
        {Miesiace, Value::arrayOf({"Styczeń", "Luty", "Marzec", "Kwiecień", "Maj", "Czerwiec", "Lipiec", "Sierpień",
                                   "Wrzesień", "Październik", "Listopad", "Grudzień"})},
        {Kwartaly, Value::arrayOf({"I kwartał", "II kwartał", "III kwartał", "IV kwartał"})},
        {LICZBY_RZYMSKIE, Value::arrayOf({"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"})},
        {Ryczalt_KW, Value::arrayOf({false, false, false, false})},
        {Vat_KW, Value::arrayOf({false, false, false, false})},
        {TypAmortyzacji, Value::arrayOf({"Brak", "Liniowa", "Degresywna", "Jednorazowa"})},
        {TypDokumentu, Value::arrayOf({"BO - bilans otwarcia", "OT - przyjęcie", "PT - przekazanie",
                                       "MT - zmiana wartości", "LT - likwidacja", "AM - amortyzacja"})},
        {aCenySprzedazy, Value::arrayOf({"Detaliczna", "Hurtowa", "Specjalna", "Promocyjna"})},
    };
}

// The four header options for VAT and KPiR start empty, unlike `DrukarkaUproszczonyNaglowek`,
// which starts false. Writing false there would turn "not set" into an explicit no for code that
// tells the two apart.
Defaults accountingOptions() {
    return {
        {cDrukarkaPodpis, ""},
        {DrukarkaJezykWydruku, ""},
        {DrukarkaDate, true},
        {DrukarkaWysrodkowanaLP, false},
        {DrukarkaLiniePoziome, true},
        {DrukarkaLiniePionowe, true},
        {DrukarkaZacieniowanie, false},
        {NieDrukujInformacjiOStronie, false},
        {DrukarkaNazwaSkroconaNaKopertach, false},
        {DrukarkaUproszczonyNaglowek, false},
        {DrukarkaWydrukFirmy, 0},
        {DrukarkaUproszczonyNaglowekVAT, {}},
        {DrukarkaDokladnyNaglowekNaKazdejStronieVAT, {}},
        {DrukarkaUproszczonyNaglowekKPiR, {}},
        {DrukarkaDokladnyNaglowekNaKazdejStronieKPiR, {}},
        {DrukarkaRozmiarCzcionkiVAT, 0},
        {DrukarkaRozmiarCzcionkiPKPiR, 0},
        {DrukarkaIloscWierszyKontrahentaKPiR, 3},
        {DrukarkaNumerDokumentuVATWWieluLiniach, false},
        {DrukarkaNazwaSkroconaVAT, false},
        {DrukarkaPustaKolumnaEwidencjiVAT, false},
        {DrukarkaOddzielnyAdresKPiR, false},
        {DrukarkaNumerDokumentuKPiRWWieluLiniach, false},
        {DrukarkaKPIRDataDokumentu, false},
        {DrukarkaLPKPiRZMiesiacem, false},
        {DrukujPelneOpisyUwagiPKPiR, false},
        {DrukarkaDrukujDokumentyZLP, true},
        {DrukujPelneOpisyUwagiEwidencjiDokumentowZaksiegowanych, false},
        {DrukarkaNotyKorygujaceOryginalKopia, true},
        {DrukarkaZUSwRyczalcie, false},
        {lDrukarkaPodrozSluzbowaPodpisy, true},
        {cDrukarkaNotaKsiegowaObciazeniowa, "Nota obciążeniowa"},
        {cDrukarkaNotaKsiegowaUznaniowa, "Nota uznaniowa"},
        {cDrukarkaPodmiotEwidencjiNajmu, ""},
    };
}

// `%faktura%` and `%podpis%` are stored as written; nothing here fills them in. The
// `FormatAdresuKontrahenta` numbers resemble the `FormatFakturyNabywca` ones among the print
// settings but are separate: Y starts at 45 here and at 55 there, and a change to one set does not
// reach the other.
Defaults salesOptions() {
    return {
        {MagazynIMPP, 2},
        {MagazynIMPP_Wydruk, 2},
        {IloscIMPP_Wydruk, 3},
        {DrukarkaDrukujPKWIUczyEAN, 1},
        {DrukarkaDrukujPKWIUczyEANWZ, 1},
        {DrukarkaMaksEgzemplarzyNaRaz, 50},
        {IloscDrukowanychKPKW, 1},
        {MagazynINDEX, false},
        {MagazynINDEXWOsobnejKolumnie, false},
        {MagazynDrukujIlosc, false},
        {MagazynStanyZEAN, false},
        {NaFADrukujCeny, false},
        {NaFAWartosciObokSiebie, true},
        {NaFADrukujSkroconaNazwe, false},
        {NaWZDrukujCeny, true},
        {WWalucieBezPLN, false},
        {CenyBrutto, false},
        {SprzedawcaWJednejLinii, false},
        {DrukujFaktureCalaOdRazu, true},
        {DrukarkaDataFA, false},
        {WydrukInfoWZ, false},
        {DrukarkaDrukujPKWIUNaRachunku, false},
        {DrukarkaDrukujPKWIUNaWZ, false},
        {DrukarkaDrukujPodpisOdbiorcyNaFakturze, true},
        {DrukarkaDrukujPodpisOdbiorcyNaParagonie, false},
        {lSpisZNaturyDrukujWszystkie, false},
        {lDrukarkaFiskalna, false},
        {cDomyslnyMagazyn, ""},
        {cDomyslnyMagazynNazwa, ""},
        {cFakturaMailTemat, "%faktura%"},
        {cFakturaMailTresc, "Dzień dobry,\r\n\r\nw załączniku przesyłamy dokument: %faktura%.\r\n\r\n%podpis%"},
        {cNotaOdsetkowaMailTemat, ""},
        {cNotaOdsetkowaMailTresc, ""},
        {cWezwanieDoZaplatyMailTemat, ""},
        {cWezwanieDoZaplatyMailTresc, ""},
        {FormatAdresuKontrahenta, 0},
        {FormatAdresuKontrahentaX, 100},
        {FormatAdresuKontrahentaY, 45},
        {FormatAdresuKontrahentaSz, 85},
        {FormatAdresuKontrahentaWy, 35},
    };
}

}  // namespace

void setDefaults(Variables& variables) {
    // The braced list keeps the four temporary vectors alive for the whole loop.
    for (const Defaults& group : {printState(), periodAndNames(), accountingOptions(), salesOptions()}) {
        // A name listed twice would end up with its later value.
        for (const Default& variable : group) variables.set(variable.name, variable.value);
    }
    setDefaultSettings(variables);
}

}  // namespace selvane::standin
