/*
 * Declares typed names for the values shared with the host: the name of a variable, the C++ type
 * it is read as and, for a member, the variable that holds its object. Indexing the host with one
 * of these constants gives access to the value; the constants themselves hold no host data. A name
 * without an owner stands for a global variable, while one with an owner is looked up in that
 * object. The function saved points a setting at the saved object in place of the working copy,
 * and Margins converts between the host's array and named sides.
 */
#pragma once

#include "platform/lumbrant.h"
#include "platform/morvik.h"
#include "platform/typed_names.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

// The host's global variables and the members of its settings objects, all read alike: `host[DrukarkaPY]`.
namespace selvane {

/// The variables that hold the settings objects.
namespace owner {
// These constants name host variables and not the objects themselves: a setting is reached in two
// steps, first the object in the variable named here, then the member in that object. A mistyped
// string still compiles, because the compiler has nothing to compare it with.
inline constexpr Name savedSettings{"MagDrukUstawieniaGlowne"};
inline constexpr Name settings{"MagDrukUstawieniaBiezace"};
inline constexpr Name company{"oFirma"};
// A different object from company, with its own members: FWRPLN is looked up here and drukujRabat
// in company. Giving a constant the other owner would ask the wrong object for the member.
inline constexpr Name companySettings{"oUstawieniaFirmy"};
inline constexpr Name options{"Opcje"};
}  // namespace owner

/// A print setting as it is saved, and not as the working copy has it. The library never writes these.
template <class T>
constexpr Variable<T> saved(const Variable<T>& setting) {
    // Keeps the name and the type and replaces only the owner. For example, saved(FormatFaktury)
    // is still a Variable<int> named "FormatFaktury", but its owner is "MagDrukUstawieniaGlowne"
    // and no longer "MagDrukUstawieniaBiezace". The owner of the argument is not looked at, so a
    // global or a company member would be redirected to the saved settings just the same; pass it
    // constants declared with owner::settings.
    return {setting.name, owner::savedSettings};
}

/// In 0.1 mm; the host keeps them as an array in this order.
struct Margins {
    // The order of these fields matters: read returns a braced list that fills them by position.
    // Since all four are doubles, swapping two declarations would still compile, but read would
    // then put the margins on the wrong sides, while toValue, which names its fields, would go on
    // writing the old order.
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    // The host's array counts from 1, so element 1 is the top and element 4 the left margin. An
    // array of 100, 50, 120, 200 gives top 10 mm, right 5 mm, bottom 12 mm and left 20 mm.
    static Margins read(const Input& array) {
        return {array[1].number(), array[2].number(), array[3].number(), array[4].number()};
    }
    // Writes the sides in the order in which read takes them, so margins passed through both come
    // back on the same sides. The two have to be altered together.
    Value toValue() const { return Value::arrayOf({top, right, bottom, left}); }
};

// Constants that every program compiles for itself, as those of fields.h.
#pragma GCC visibility push(hidden)

// The state of a print run, shared with the printer library
inline constexpr Variable<PrintMode> DrukarkaTrybDrukowania{"DrukarkaTrybDrukowania"};
inline constexpr Variable<int> StronaMaks{"StronaMaks"};
inline constexpr Variable<int> DrukarkaPoczatkowa{"DrukarkaPoczatkowa"};
inline constexpr Variable<int> DrukarkaOstatnia{"DrukarkaOstatnia"};
inline constexpr Variable<bool> StronaMaksLicz{"StronaMaksLicz"};
inline constexpr Variable<bool> StronaMaksLiczTeraz{"StronaMaksLiczTeraz"};
inline constexpr Variable<bool> DrukarkaPisz{"DrukarkaPisz"};
inline constexpr Variable<bool> DrukarkaPierwszaByla{"DrukarkaPierwszaByla"};
// This flag and the two after it are three separate variables: setting one does not clear the
// others, so code that changes the choice has to deal with all three.
inline constexpr Variable<bool> DrukarkaWszystkie{"DrukarkaWszystkie"};
inline constexpr Variable<bool> DrukarkaParzyste{"DrukarkaParzyste"};
inline constexpr Variable<bool> DrukarkaNieparzyste{"DrukarkaNieparzyste"};
inline constexpr Variable<bool> lDrukPDF{"lDrukPDF"};
inline constexpr Variable<bool> lDrukPDFPokazujPDF{"lDrukPDFPokazujPDF"};
inline constexpr Variable<Text> DrukarkaStrony{"DrukarkaStrony"};
// The optional separates having no result from every result code. Comparing an empty optional with
// a code simply gives false, but dereferencing it is undefined behaviour, so test that it has a
// value first.
inline constexpr Variable<std::optional<SENDMAILREZULTATWYSYLKI>> nDrukPDFRezultatWyslania{"nDrukPDFRezultatWyslania"};
// A shared pointer, so a copy kept in C++ keeps the surface alive for as long as the copy lasts.
// The pointer type allows null, which has to be ruled out before the surface is used.
inline constexpr Variable<std::shared_ptr<Surface>> PrzestrzenDruku{"PrzestrzenDruku"};
// From here to WymusWydrukDoPlikuPDF the type is the general Value, so these declarations promise
// nothing about what the variable holds; the code that reads one decides how to interpret it.
inline constexpr Variable<Value> UrzadzenieDoPodgladu{"UrzadzenieDoPodgladu"};
inline constexpr Variable<Value> Drukarka{"Drukarka"};
inline constexpr Variable<Value> oDruk{"oDruk"};
inline constexpr Variable<Value> oDrukPDF{"oDrukPDF"};
inline constexpr Variable<Value> WymusWydrukDoPlikuPDF{"WymusWydrukDoPlikuPDF"};

// The geometry: paper x = field x × DrukarkaWX / DrukarkaPX − DrukarkaX, and y alike
inline constexpr Variable<double> DrukarkaPX{"DrukarkaPX"};
// The vertical counterpart of DrukarkaPX. As an example of the formula, a field x of 500 with
// DrukarkaPX 2000, DrukarkaWX 4000 and DrukarkaX 100 gives a paper x of 500 × 4000 / 2000 − 100 =
// 900. DrukarkaPX and DrukarkaPY are the divisors, so both must be non-zero before a position is
// converted.
inline constexpr Variable<double> DrukarkaPY{"DrukarkaPY"};
inline constexpr Variable<double> DrukarkaWX{"DrukarkaWX"};
inline constexpr Variable<double> DrukarkaWY{"DrukarkaWY"};
// The offset is subtracted after the scaling, so it is measured in the units of DrukarkaWX and not
// in those of the field. In the example above, subtracting 100 before the scaling would give 800
// in place of 900.
inline constexpr Variable<double> DrukarkaX{"DrukarkaX"};
inline constexpr Variable<double> DrukarkaY{"DrukarkaY"};
inline constexpr Variable<double> DrukarkaPapierX{"DrukarkaPapierX"};
inline constexpr Variable<double> DrukarkaPapierY{"DrukarkaPapierY"};
inline constexpr Variable<double> DrukarkaMnoznikSkali{"DrukarkaMnoznikSkali"};
// Handled as one whole array. A Margins is a plain copy, so changing one side means reading all
// four, altering the field and writing the struct back; altering the copy alone leaves the host's
// array as it was.
inline constexpr Variable<Margins> DrukarkaAktualneMarginesy{"DrukarkaAktualneMarginesy"};
inline constexpr Variable<Orientation> DrukarkaOrientacja{"DrukarkaOrientacja"};
inline constexpr Variable<Orientation> DrukarkaOrientacjaFaktury{"DrukarkaOrientacjaFaktury"};

// The character printer, in characters and lines; a negative IglowaWysokosc is continuous paper
inline constexpr Variable<int> IglowaSzerokoscZMarginesem{"IglowaSzerokoscZMarginesem"};
inline constexpr Variable<int> IglowaWysokoscZMarginesem{"IglowaWysokoscZMarginesem"};
// The sign has to be tested before this is used as a number of lines: on continuous paper the
// height is below 0, so a check such as "line > height" would hold from the very first line.
inline constexpr Variable<int> IglowaWysokosc{"IglowaWysokosc"};

// The accounting period, and tables of names counted from 1
inline constexpr Variable<int> RokKsiegowy{"RokKsiegowy"};
inline constexpr Variable<int> MiesiacKsiegowy{"MiesiacKsiegowy"};
inline constexpr Variable<int> TypNumeracji{"TypNumeracji"};
inline constexpr Variable<bool> Ryczalt{"Ryczalt"};
inline constexpr Variable<Text> RodzajDzialalnosci{"RodzajDzialalnosci"};
inline constexpr Variable<Text> KatalogDanych{"KatalogDanych"};
// As an Input the table is not converted here; an element is picked first and then read. A number
// that itself starts at 1 needs no shift: 3 takes the third name. A zero-based C++ index has to be
// raised by one first, 0 becoming 1.
inline constexpr Variable<Input> Miesiace{"Miesiace"};
inline constexpr Variable<Input> Kwartaly{"Kwartaly"};
inline constexpr Variable<Input> LICZBY_RZYMSKIE{"LICZBY_RZYMSKIE"};
inline constexpr Variable<Input> Ryczalt_KW{"Ryczalt_KW"};
inline constexpr Variable<Input> Vat_KW{"Vat_KW"};
inline constexpr Variable<Input> TypAmortyzacji{"TypAmortyzacji"};
inline constexpr Variable<Input> TypDokumentu{"TypDokumentu"};
inline constexpr Variable<Input> aCenySprzedazy{"aCenySprzedazy"};

// Options of all printouts
inline constexpr Variable<Text> cDrukarkaPodpis{"cDrukarkaPodpis"};
// TXTBEGIN translates into this language when the user has not just picked one, so a change has to
// be made before that call to count for the translation.
inline constexpr Variable<Text> DrukarkaJezykWydruku{"DrukarkaJezykWydruku"};
inline constexpr Variable<bool> DrukarkaDate{"DrukarkaDate"};
inline constexpr Variable<bool> DrukarkaWysrodkowanaLP{"DrukarkaWysrodkowanaLP"};
inline constexpr Variable<bool> DrukarkaLiniePoziome{"DrukarkaLiniePoziome"};
inline constexpr Variable<bool> DrukarkaLiniePionowe{"DrukarkaLiniePionowe"};
inline constexpr Variable<bool> DrukarkaZacieniowanie{"DrukarkaZacieniowanie"};
inline constexpr Variable<bool> NieDrukujInformacjiOStronie{"NieDrukujInformacjiOStronie"};
inline constexpr Variable<bool> DrukarkaNazwaSkroconaNaKopertach{"DrukarkaNazwaSkroconaNaKopertach"};
inline constexpr Variable<bool> DrukarkaUproszczonyNaglowek{"DrukarkaUproszczonyNaglowek"};
inline constexpr Variable<int> DrukarkaWydrukFirmy{"DrukarkaWydrukFirmy"};

// Options of the VAT registers and the tax book; a header answer is nil until the user has been asked
inline constexpr Variable<std::optional<bool>> DrukarkaUproszczonyNaglowekVAT{"DrukarkaUproszczonyNaglowekVAT"};
// Three states: nil before the question, then false or true. In a condition a std::optional<bool>
// tells only whether there is an answer, so one that holds false counts as true there; look at the
// contained value to get the answer itself.
inline constexpr Variable<std::optional<bool>> DrukarkaDokladnyNaglowekNaKazdejStronieVAT{
    "DrukarkaDokladnyNaglowekNaKazdejStronieVAT"};
inline constexpr Variable<std::optional<bool>> DrukarkaUproszczonyNaglowekKPiR{"DrukarkaUproszczonyNaglowekKPiR"};
inline constexpr Variable<std::optional<bool>> DrukarkaDokladnyNaglowekNaKazdejStronieKPiR{
    "DrukarkaDokladnyNaglowekNaKazdejStronieKPiR"};
// A double, so a size such as 7.5 keeps its fraction; WielkoscCzcionkiFaktury is an int and can
// hold only whole sizes.
inline constexpr Variable<double> DrukarkaRozmiarCzcionkiVAT{"DrukarkaRozmiarCzcionkiVAT"};
inline constexpr Variable<double> DrukarkaRozmiarCzcionkiPKPiR{"DrukarkaRozmiarCzcionkiPKPiR"};
inline constexpr Variable<Input> DrukarkaIloscWierszyKontrahentaKPiR{"DrukarkaIloscWierszyKontrahentaKPiR"};
inline constexpr Variable<bool> DrukarkaNumerDokumentuVATWWieluLiniach{"DrukarkaNumerDokumentuVATWWieluLiniach"};
inline constexpr Variable<bool> DrukarkaNazwaSkroconaVAT{"DrukarkaNazwaSkroconaVAT"};
inline constexpr Variable<bool> DrukarkaPustaKolumnaEwidencjiVAT{"DrukarkaPustaKolumnaEwidencjiVAT"};
inline constexpr Variable<bool> DrukarkaOddzielnyAdresKPiR{"DrukarkaOddzielnyAdresKPiR"};
inline constexpr Variable<bool> DrukarkaNumerDokumentuKPiRWWieluLiniach{"DrukarkaNumerDokumentuKPiRWWieluLiniach"};
inline constexpr Variable<bool> DrukarkaKPIRDataDokumentu{"DrukarkaKPIRDataDokumentu"};
inline constexpr Variable<bool> DrukarkaLPKPiRZMiesiacem{"DrukarkaLPKPiRZMiesiacem"};
inline constexpr Variable<bool> DrukujPelneOpisyUwagiPKPiR{"DrukujPelneOpisyUwagiPKPiR"};

// Options of the other accounting printouts
inline constexpr Variable<bool> DrukarkaDrukujDokumentyZLP{"DrukarkaDrukujDokumentyZLP"};
inline constexpr Variable<bool> DrukujPelneOpisyUwagiEwidencjiDokumentowZaksiegowanych{
    "DrukujPelneOpisyUwagiEwidencjiDokumentowZaksiegowanych"};
inline constexpr Variable<bool> DrukarkaNotyKorygujaceOryginalKopia{"DrukarkaNotyKorygujaceOryginalKopia"};
inline constexpr Variable<bool> DrukarkaZUSwRyczalcie{"DrukarkaZUSwRyczalcie"};
inline constexpr Variable<bool> lDrukarkaPodrozSluzbowaPodpisy{"lDrukarkaPodrozSluzbowaPodpisy"};
inline constexpr Variable<Text> cDrukarkaNotaKsiegowaObciazeniowa{"cDrukarkaNotaKsiegowaObciazeniowa"};
inline constexpr Variable<Text> cDrukarkaNotaKsiegowaUznaniowa{"cDrukarkaNotaKsiegowaUznaniowa"};
inline constexpr Variable<Text> cDrukarkaPodmiotEwidencjiNajmu{"cDrukarkaPodmiotEwidencjiNajmu"};

// Options of invoices and of the warehouse
inline constexpr Variable<int> MagazynIMPP{"MagazynIMPP"};
inline constexpr Variable<int> MagazynIMPP_Wydruk{"MagazynIMPP_Wydruk"};
inline constexpr Variable<int> IloscIMPP_Wydruk{"IloscIMPP_Wydruk"};
// An int and not a bool, so it can tell more than two choices apart. Used as a bare condition,
// every non-zero value would count as the same answer. DrukarkaDrukujPKWIUczyEANWZ is a variable
// of its own and does not follow this one.
inline constexpr Variable<int> DrukarkaDrukujPKWIUczyEAN{"DrukarkaDrukujPKWIUczyEAN"};
inline constexpr Variable<int> DrukarkaDrukujPKWIUczyEANWZ{"DrukarkaDrukujPKWIUczyEANWZ"};
inline constexpr Variable<int> DrukarkaMaksEgzemplarzyNaRaz{"DrukarkaMaksEgzemplarzyNaRaz"};
inline constexpr Variable<int> IloscDrukowanychKPKW{"IloscDrukowanychKPKW"};
inline constexpr Variable<bool> MagazynINDEX{"MagazynINDEX"};
inline constexpr Variable<bool> MagazynINDEXWOsobnejKolumnie{"MagazynINDEXWOsobnejKolumnie"};
inline constexpr Variable<bool> MagazynDrukujIlosc{"MagazynDrukujIlosc"};
inline constexpr Variable<bool> MagazynStanyZEAN{"MagazynStanyZEAN"};
inline constexpr Variable<bool> NaFADrukujCeny{"NaFADrukujCeny"};
inline constexpr Variable<bool> NaFAWartosciObokSiebie{"NaFAWartosciObokSiebie"};
inline constexpr Variable<bool> NaFADrukujSkroconaNazwe{"NaFADrukujSkroconaNazwe"};
inline constexpr Variable<bool> NaWZDrukujCeny{"NaWZDrukujCeny"};
inline constexpr Variable<bool> WWalucieBezPLN{"WWalucieBezPLN"};
inline constexpr Variable<bool> CenyBrutto{"CenyBrutto"};
inline constexpr Variable<bool> SprzedawcaWJednejLinii{"SprzedawcaWJednejLinii"};
inline constexpr Variable<bool> DrukujFaktureCalaOdRazu{"DrukujFaktureCalaOdRazu"};
inline constexpr Variable<bool> DrukarkaDataFA{"DrukarkaDataFA"};
inline constexpr Variable<bool> WydrukInfoWZ{"WydrukInfoWZ"};
inline constexpr Variable<bool> DrukarkaDrukujPKWIUNaRachunku{"DrukarkaDrukujPKWIUNaRachunku"};
inline constexpr Variable<bool> DrukarkaDrukujPKWIUNaWZ{"DrukarkaDrukujPKWIUNaWZ"};
inline constexpr Variable<bool> DrukarkaDrukujPodpisOdbiorcyNaFakturze{"DrukarkaDrukujPodpisOdbiorcyNaFakturze"};
inline constexpr Variable<bool> DrukarkaDrukujPodpisOdbiorcyNaParagonie{"DrukarkaDrukujPodpisOdbiorcyNaParagonie"};
inline constexpr Variable<bool> lSpisZNaturyDrukujWszystkie{"lSpisZNaturyDrukujWszystkie"};
// Declared as NonEmpty and not as bool like the options before it. The type is part of how the
// host's value is read, so it is not to be changed just to match them.
inline constexpr Variable<NonEmpty> lDrukarkaFiskalna{"lDrukarkaFiskalna"};
inline constexpr Variable<Text> cDomyslnyMagazyn{"cDomyslnyMagazyn"};
inline constexpr Variable<Text> cDomyslnyMagazynNazwa{"cDomyslnyMagazynNazwa"};

// Mail texts, and the place of the address on letters (in millimetres)
inline constexpr Variable<Text> cFakturaMailTemat{"cFakturaMailTemat"};
inline constexpr Variable<Text> cFakturaMailTresc{"cFakturaMailTresc"};
inline constexpr Variable<Text> cNotaOdsetkowaMailTemat{"cNotaOdsetkowaMailTemat"};
inline constexpr Variable<Text> cNotaOdsetkowaMailTresc{"cNotaOdsetkowaMailTresc"};
inline constexpr Variable<Text> cWezwanieDoZaplatyMailTemat{"cWezwanieDoZaplatyMailTemat"};
inline constexpr Variable<Text> cWezwanieDoZaplatyMailTresc{"cWezwanieDoZaplatyMailTresc"};
inline constexpr Variable<int> FormatAdresuKontrahenta{"FormatAdresuKontrahenta"};
// In millimetres, whereas Margins counts tenths of one: 20 here is the same distance as 200 there.
// Combining the two without the factor of 10 would put the address in the wrong place.
inline constexpr Variable<double> FormatAdresuKontrahentaX{"FormatAdresuKontrahentaX"};
inline constexpr Variable<double> FormatAdresuKontrahentaY{"FormatAdresuKontrahentaY"};
inline constexpr Variable<double> FormatAdresuKontrahentaSz{"FormatAdresuKontrahentaSz"};
inline constexpr Variable<double> FormatAdresuKontrahentaWy{"FormatAdresuKontrahentaWy"};

// The working copy of the print settings: copies and captions
inline constexpr Variable<int> IloscDrukowanychFaktur{"IloscDrukowanychFaktur", owner::settings};
// The second argument is what makes this a member of the settings object. Without it the line
// would still compile, but the name would be looked up among the global variables.
inline constexpr Variable<int> IloscDrukowanychWZ{"IloscDrukowanychWZ", owner::settings};
inline constexpr Variable<int> DrukujPrzelewNaFakturze{"DrukujPrzelewNaFakturze", owner::settings};
inline constexpr Variable<Input> DrukowanaFakturaOryginalKopia{"DrukowanaFakturaOryginalKopia", owner::settings};
inline constexpr Variable<Input> WysylanaFakturaOryginalKopia{"WysylanaFakturaOryginalKopia", owner::settings};
inline constexpr Variable<Input> nWyrownanieQR{"nWyrownanieQR", owner::settings};
inline constexpr Variable<Text> FakturaWewnetrznaNazwa{"FakturaWewnetrznaNazwa", owner::settings};
inline constexpr Variable<Text> cFakturaDrukujPodpisOdbiorcy{"cFakturaDrukujPodpisOdbiorcy", owner::settings};
inline constexpr Variable<bool> DoNazwyPDFDodajRokMiesiac{"DoNazwyPDFDodajRokMiesiac", owner::settings};
inline constexpr Variable<bool> DoNazwyPDFDodajKwoteBrutto{"DoNazwyPDFDodajKwoteBrutto", owner::settings};
inline constexpr Variable<bool> DrukujRachunekZamiastFaktura{"DrukujRachunekZamiastFaktura", owner::settings};

// The working copy: the layout of an invoice
inline constexpr Variable<int> FormatFaktury{"FormatFaktury", owner::settings};
inline constexpr Variable<int> WielkoscCzcionkiFaktury{"WielkoscCzcionkiFaktury", owner::settings};
inline constexpr Variable<int> WielkoscCzcionkiFakturyUwagi{"WielkoscCzcionkiFakturyUwagi", owner::settings};
inline constexpr Variable<double> RedukcjaProcentowaOdstepow{"RedukcjaProcentowaOdstepow", owner::settings};
inline constexpr Variable<double> nDrukujOdsuniecieRamkiFirmy{"nDrukujOdsuniecieRamkiFirmy", owner::settings};
inline constexpr Variable<double> nSzerokoscLogaWRamceFirmy{"nSzerokoscLogaWRamceFirmy", owner::settings};
inline constexpr Variable<double> MiejsceNaPodpisyNaFakturze{"MiejsceNaPodpisyNaFakturze", owner::settings};
// These four follow the X, Y, Sz, Wy pattern of FormatAdresuKontrahenta, but they belong to the
// settings object, so saved can be applied to them. The four of the letter address are globals,
// for which it is not meant.
inline constexpr Variable<double> FormatFakturyNabywcaX{"FormatFakturyNabywcaX", owner::settings};
inline constexpr Variable<double> FormatFakturyNabywcaY{"FormatFakturyNabywcaY", owner::settings};
inline constexpr Variable<double> FormatFakturyNabywcaSz{"FormatFakturyNabywcaSz", owner::settings};
inline constexpr Variable<double> FormatFakturyNabywcaWy{"FormatFakturyNabywcaWy", owner::settings};
inline constexpr Variable<bool> FormatFakturyFormyPodNabywca{"FormatFakturyFormyPodNabywca", owner::settings};
inline constexpr Variable<bool> lFakturaDrukujKolejneStronyBezPelnegoNaglowka{
    "lFakturaDrukujKolejneStronyBezPelnegoNaglowka", owner::settings};
inline constexpr Variable<bool> lFakturaDrukujLogoNaCalaSzerokosc{"lFakturaDrukujLogoNaCalaSzerokosc", owner::settings};
inline constexpr Variable<bool> lFakturaDrukujLogoWypelnijGoreAutomatycznie{
    "lFakturaDrukujLogoWypelnijGoreAutomatycznie", owner::settings};
inline constexpr Variable<bool> lFakturaDrukujLogoNaDoleNaCalaSzerokosc{"lFakturaDrukujLogoNaDoleNaCalaSzerokosc",
                                                                        owner::settings};
inline constexpr Variable<bool> lFakturaDrukujLogoNaDoleNaSamymDole{"lFakturaDrukujLogoNaDoleNaSamymDole",
                                                                    owner::settings};
inline constexpr Variable<bool> lDodatkowyOdstepPoRazem{"lDodatkowyOdstepPoRazem", owner::settings};
inline constexpr Variable<bool> lDodatkowyOdstepPoSlownie{"lDodatkowyOdstepPoSlownie", owner::settings};
inline constexpr Variable<bool> lDrukujStopkeFakturyNaDole{"lDrukujStopkeFakturyNaDole", owner::settings};
inline constexpr Variable<bool> lFakturaDrukujStopkeWysrodkowana{"lFakturaDrukujStopkeWysrodkowana", owner::settings};
inline constexpr Variable<bool> DrukujNaFakturzeNazwaTowaruUslugiWJednejKolumnie{
    "DrukujNaFakturzeNazwaTowaruUslugiWJednejKolumnie", owner::settings};

// The working copy: what an invoice shows
inline constexpr Variable<bool> lFakturaDrukujKraj{"lFakturaDrukujKraj", owner::settings};
inline constexpr Variable<bool> lFakturaUkryjNIPFirmyNaWydruku{"lFakturaUkryjNIPFirmyNaWydruku", owner::settings};
inline constexpr Variable<bool> lFakturaDrukujKontoWNaglowku{"lFakturaDrukujKontoWNaglowku", owner::settings};
inline constexpr Variable<bool> lFakturaDrukujTelefonWNaglowku{"lFakturaDrukujTelefonWNaglowku", owner::settings};
inline constexpr Variable<bool> lFakturaDrukujEMailWNaglowku{"lFakturaDrukujEMailWNaglowku", owner::settings};
inline constexpr Variable<bool> DrukujOdbiorcaFakturyRachunku{"DrukujOdbiorcaFakturyRachunku", owner::settings};
inline constexpr Variable<bool> DrukujDataSprzedazy{"DrukujDataSprzedazy", owner::settings};
inline constexpr Variable<bool> DrukujDateZaplatyNaFakturze{"DrukujDateZaplatyNaFakturze", owner::settings};
inline constexpr Variable<bool> DrukujFakturyZaplaconoPozostalo{"DrukujFakturyZaplaconoPozostalo", owner::settings};
inline constexpr Variable<bool> DrukujNiezaplaconeFakturyNaFakturze{"DrukujNiezaplaconeFakturyNaFakturze",
                                                                    owner::settings};
inline constexpr Variable<bool> DrukujPrzelewQRNaFakturze{"DrukujPrzelewQRNaFakturze", owner::settings};
inline constexpr Variable<bool> lFakturaDrukujJednostkeMiary{"lFakturaDrukujJednostkeMiary", owner::settings};
inline constexpr Variable<bool> FakturaDrukujWartoscVAT{"FakturaDrukujWartoscVAT", owner::settings};
inline constexpr Variable<bool> FakturaDrukujWartoscBrutto{"FakturaDrukujWartoscBrutto", owner::settings};
inline constexpr Variable<bool> FakturaDrukujZawszePelnaTabeleSum{"FakturaDrukujZawszePelnaTabeleSum", owner::settings};
inline constexpr Variable<bool> lFakturaDrukujZawszeWartoscVATWPodsumowaniu{
    "lFakturaDrukujZawszeWartoscVATWPodsumowaniu", owner::settings};
// The one int in this group, where the rest are logicals; compare it with a particular value, as a
// bare condition would treat all non-zero values alike.
inline constexpr Variable<int> FakturaOODrukujTabelaSum{"FakturaOODrukujTabelaSum", owner::settings};
inline constexpr Variable<bool> FakturaProformaZVAT{"FakturaProformaZVAT", owner::settings};
inline constexpr Variable<bool> FakturaMarzaCenaJednostkowaIWartosc{"FakturaMarzaCenaJednostkowaIWartosc",
                                                                    owner::settings};
inline constexpr Variable<bool> lFakturaDrukujWszystkiePozycjeFakturKorygujacych{
    "lFakturaDrukujWszystkiePozycjeFakturKorygujacych", owner::settings};
inline constexpr Variable<bool> lFakturaDrukujPozycjaNieZnajdowalaSieNaFakturzeKorygowanej{
    "lFakturaDrukujPozycjaNieZnajdowalaSieNaFakturzeKorygowanej", owner::settings};
inline constexpr Variable<bool> lFakturaDrukujOsobaZamiastPodpisOsoby{"lFakturaDrukujOsobaZamiastPodpisOsoby",
                                                                      owner::settings};
inline constexpr Variable<bool> lFZDrukujSzczegolyZamowienia{"lFZDrukujSzczegolyZamowienia", owner::settings};
inline constexpr Variable<bool> lFZDrukujUkryjTerminRealizacji{"lFZDrukujUkryjTerminRealizacji", owner::settings};
inline constexpr Variable<bool> DrukujNaFakturzeZezwolNaPKWIUNaFakturzeZaliczkowej{
    "DrukujNaFakturzeZezwolNaPKWIUNaFakturzeZaliczkowej", owner::settings};

// The working copy: warehouse documents, orders and offers
inline constexpr Variable<bool> lDrukujLacznaWageNaWZ{"lDrukujLacznaWageNaWZ", owner::settings};
inline constexpr Variable<bool> lDrukujStopkeWZNaDole{"lDrukujStopkeWZNaDole", owner::settings};
inline constexpr Variable<bool> lRWPWDrukujBrutto{"lRWPWDrukujBrutto", owner::settings};
inline constexpr Variable<bool> lPZDrukujWartoscWZlotowkach{"lPZDrukujWartoscWZlotowkach", owner::settings};
inline constexpr Variable<bool> ZamowDrukujRabat{"ZamowDrukujRabat", owner::settings};
inline constexpr Variable<bool> ZamowDrukujNettoIBrutto{"ZamowDrukujNettoIBrutto", owner::settings};
inline constexpr Variable<bool> OfertaDrukujRabat{"OfertaDrukujRabat", owner::settings};
inline constexpr Variable<bool> OfertaDrukujNettoIBrutto{"OfertaDrukujNettoIBrutto", owner::settings};

// Members of the own company
inline constexpr Variable<bool> WystawiajFakturyBezPodpisu{"WystawiajFakturyBezPodpisu", owner::company};
// Members of the company object are not print settings, so saved must not be applied to them: it
// would drop this owner and look for the name in the saved print settings.
inline constexpr Variable<bool> drukujBezKwotySlownieNaFakturze{"drukujBezKwotySlownieNaFakturze", owner::company};
inline constexpr Variable<bool> drukujRabat{"drukujRabat", owner::company};
inline constexpr Variable<bool> MagazynZezwolenie{"MagazynZezwolenie", owner::company};
inline constexpr Variable<bool> MagazynRegon{"MagazynRegon", owner::company};
inline constexpr Variable<bool> CzyMiejsce{"CzyMiejsce", owner::company};
inline constexpr Variable<bool> Faktura_OO{"Faktura_OO", owner::company};
inline constexpr Variable<bool> NettoNiePodlegaVAT{"NettoNiePodlegaVAT", owner::company};
inline constexpr Variable<bool> NettoZwolnioneVAT{"NettoZwolnioneVAT", owner::company};
inline constexpr Variable<Text> PodstawaZwolnieniaZVAT{"PodstawaZwolnieniaZVAT", owner::company};
inline constexpr Variable<Text> oddzialFirmy{"oddzialFirmy", owner::company};

// Members of the company's settings
inline constexpr Variable<NonEmpty> FWRPLN{"FWRPLN", owner::companySettings};
// The owner here is companySettings and not company as in the group above, and the type is
// NonEmpty and not bool; a new member has to get both right.
inline constexpr Variable<NonEmpty> NSNFAKTURA{"NSNFAKTURA", owner::companySettings};
inline constexpr Variable<NonEmpty> NDGTU{"NDGTU", owner::companySettings};
inline constexpr Variable<NonEmpty> NDIOWWZ{"NDIOWWZ", owner::companySettings};
inline constexpr Variable<NonEmpty> ND_WZVAT{"ND_WZVAT", owner::companySettings};
inline constexpr Variable<NonEmpty> WZWAGA{"WZWAGA", owner::companySettings};
inline constexpr Variable<NonEmpty> ST_DPK{"ST_DPK", owner::companySettings};

// Members of the options
inline constexpr Variable<bool> ukryjWartoscZero{"ukryjWartoscZero", owner::options};

#pragma GCC visibility pop

}  // namespace selvane

#pragma GCC visibility pop
