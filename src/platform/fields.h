/*
 * Ties the host's table and field names to C++ constants, so that a misspelt constant fails to
 * compile. A `Field<T>` carries the host's name and the type to read: `Record::operator[]` passes
 * the name to the host and returns a `T`, and `byKey` makes search conditions from the same
 * constants. A constant does not tell which table it belongs to, so the compiler accepts one that
 * the current table lacks; `Record::has` asks the host. The monthly arrays are indexed by the
 * month less one: March is `UDZIALY[2]`, the field UDZIAL03.
 */
#pragma once

#include <array>

#include "platform/morvik.h"
#include "platform/typed_names.h"

// Constants of the boundary that every program compiles for itself: exporting them would cost each program a
// relocation for every one at start, and buy nothing.
#pragma GCC visibility push(hidden)

// The host's tables and fields. A field that several tables share stands under the first of them.
namespace selvane {

namespace table {
// These constants are `inline` but hidden, so the library and each program have their own copies.
// Tell two of them apart by the name they hold, not by their addresses, which differ across the
// library's boundary.
inline constexpr Name FIRMA{"FIRMA"};
inline constexpr Name FZAPLATY{"FZAPLATY"};
inline constexpr Name KLIENT{"KLIENT"};
// The quoted text is the host's spelling, mixed case included. Kompens, KompensP, NormyP, Produkt
// and SzablonT differ in this from their neighbours, even from SZABLONF, so do not bring them into
// line.
inline constexpr Name Kompens{"Kompens"};
inline constexpr Name KompensP{"KompensP"};
inline constexpr Name KONTAB{"KONTAB"};
inline constexpr Name NKST{"NKST"};
inline constexpr Name NormyP{"NormyP"};
inline constexpr Name OBROTYD{"OBROTYD"};
inline constexpr Name OBROTYT{"OBROTYT"};
inline constexpr Name OFERTAD{"OFERTAD"};
inline constexpr Name OFERTAT{"OFERTAT"};
inline constexpr Name POJAZD{"POJAZD"};
inline constexpr Name Produkt{"Produkt"};
inline constexpr Name PRZEJAZEW{"PRZEJAZEW"};
inline constexpr Name SRODKI{"SRODKI"};
inline constexpr Name SZABLONF{"SZABLONF"};
inline constexpr Name SzablonT{"SzablonT"};
// `selvane::TOWAR` further down is a bool field of the same name. The namespace `table` keeps the
// two apart: write `table::TOWAR` for the table, since a `using namespace table` inside `selvane`
// would make the plain name ambiguous.
inline constexpr Name TOWAR{"TOWAR"};
inline constexpr Name WSPOLNIK{"WSPOLNIK"};
inline constexpr Name ZALICZK{"ZALICZK"};
inline constexpr Name ZAMOWD{"ZAMOWD"};
inline constexpr Name ZAMOWT{"ZAMOWT"};
inline constexpr Name ZAPLAT{"ZAPLAT"};
inline constexpr Name ZAPLATK{"ZAPLATK"};
}  // namespace table

// Keys and headers of warehouse and sales documents, orders and offers
inline constexpr Field<int> ROK{"ROK"};
// `Record::key` and `byKey` take year, symbol, month and number in that order, the order of the
// members of `DocumentKey`. Month and number are both `int`, so exchanging them compiles and finds
// another document: {2024, "FA ", 3, 12} is number 12 of March, {2024, "FA ", 12, 3} is number 3
// of December.
inline constexpr Field<int> MIESIAC{"MIESIAC"};
inline constexpr Field<int> NUMER{"NUMER"};
// With KSYMBOL, KMIESIAC and KNUMER this makes up the key of the document being corrected, which
// `Record::correctedKey` reads. `byKey` always searches by the plain fields, so passing it that
// key finds the corrected document itself and not its corrections.
inline constexpr Field<int> KROK{"KROK"};
inline constexpr Field<int> KMIESIAC{"KMIESIAC"};
inline constexpr Field<int> KNUMER{"KNUMER"};
// The FZ_ fields have the same four parts and types as a document key, but neither `Record::key`
// nor `Record::correctedKey` reads them. Code that needs this key has to fill a `DocumentKey` from
// them, in the order of its members.
inline constexpr Field<int> FZ_ROK{"FZ_ROK"};
inline constexpr Field<int> FZ_MIESIAC{"FZ_MIESIAC"};
inline constexpr Field<int> FZ_NUMER{"FZ_NUMER"};
inline constexpr Field<int> TYP_FAKT{"TYP_FAKT"};
// Comes from the record with its padding, "FA " and not "FA". `DocumentKey` compares it with
// `sameKey`; follow that when comparing symbols elsewhere.
inline constexpr Field<Text> SYMBOL{"SYMBOL"};
inline constexpr Field<Text> KSYMBOL{"KSYMBOL"};
inline constexpr Field<Text> FZ_SYMBOL{"FZ_SYMBOL"};
inline constexpr Field<Text> FAKTURA{"FAKTURA"};
inline constexpr Field<Text> FAKTURA_D{"FAKTURA_D"};
// Holds a code and not a text to print: `ApplicationServices::pobierzOpis` gives the name of the
// margin scheme that belongs to it. TYP_FAKT is a separate field, and a number.
inline constexpr Field<Text> FAKTURAT{"FAKTURAT"};
inline constexpr Field<Text> PARAGON{"PARAGON"};
inline constexpr Field<Text> WALUTA{"WALUTA"};
inline constexpr Field<Text> TABELA{"TABELA"};
inline constexpr Field<Text> ZAPLATA{"ZAPLATA"};
inline constexpr Field<Text> TRANSPORT{"TRANSPORT"};
inline constexpr Field<Text> NR_ZAM_K{"NR_ZAM_K"};
inline constexpr Field<Text> VOK_KONTO{"VOK_KONTO"};
inline constexpr Field<Text> PODZWO_F{"PODZWO_F"};
inline constexpr Field<Text> PRZED_HAND{"PRZED_HAND"};
inline constexpr Field<Text> OPIS{"OPIS"};
inline constexpr Field<Text> UWAGI{"UWAGI"};
inline constexpr Field<Text> SM_INFO{"SM_INFO"};
inline constexpr Field<Text> NAZWA_SZ{"NAZWA_SZ"};
// An unfilled date is read as the empty `Date`, which is earlier than every day. A test such as
// `row[TERMIN] < today` therefore holds for a blank field too, and the days between the two mean
// nothing: from the empty date to 1 January 1970 there would be 2440588. Test `empty()` first.
inline constexpr Field<Date> DATA{"DATA"};
inline constexpr Field<Date> DATA_DOK{"DATA_DOK"};
inline constexpr Field<Date> DATA_FAKT{"DATA_FAKT"};
inline constexpr Field<Date> DATA_DOST{"DATA_DOST"};
inline constexpr Field<Date> DATA_PARA{"DATA_PARA"};
inline constexpr Field<Date> DATA_ZAL{"DATA_ZAL"};
inline constexpr Field<Date> TERMIN{"TERMIN"};
inline constexpr Field<Date> TABELA_D{"TABELA_D"};
// A record with area 0 gives 0 for a number, just as a stored zero does. Anything that divides by
// KURS has to rule out 0 first.
inline constexpr Field<double> KURS{"KURS"};
inline constexpr Field<double> WARTOSC_D{"WARTOSC_D"};
inline constexpr Field<double> WARTOSC_F{"WARTOSC_F"};
inline constexpr Field<double> WARTOSC_Z{"WARTOSC_Z"};
inline constexpr Field<double> ZALICZKA{"ZALICZKA"};
inline constexpr Field<double> STAN{"STAN"};
// A record with area 0 gives false, which looks like a stored false. Where the difference matters,
// check `number()` before the field.
inline constexpr Field<bool> LFAKT{"LFAKT"};
inline constexpr Field<bool> LPARA{"LPARA"};
inline constexpr Field<bool> LFISK{"LFISK"};
inline constexpr Field<bool> CENA_BRT{"CENA_BRT"};
inline constexpr Field<bool> W_OS_FIZ{"W_OS_FIZ"};
inline constexpr Field<bool> ZREALIZ{"ZREALIZ"};
inline constexpr Field<bool> ZAREZERW{"ZAREZERW"};
inline constexpr Field<bool> F_D_KONTO{"F_D_KONTO"};
inline constexpr Field<bool> N_D_TERMIN{"N_D_TERMIN"};
// The one field with a type of its own, where the others are `int`, `double`, `bool`, `Text` or
// `Date`. `Input::read` has to support that type, and with area 0 the result is its
// value-initialized state.
inline constexpr Field<SENDMAILSTANDOKUMENTU> SENDMAIL{"SENDMAIL"};

// Document lines and goods
inline constexpr Field<Text> MAGAZYN{"MAGAZYN"};
inline constexpr Field<Text> INDEX{"INDEX"};
// Search the whole list before adding a field, since a second constant with the same name does not
// compile. If another table has a field of this name with a different type, it needs a constant
// under a new identifier that holds the same quoted name.
inline constexpr Field<Text> NAZWA{"NAZWA"};
inline constexpr Field<Text> NAZWA_RZ{"NAZWA_RZ"};
inline constexpr Field<Text> JM{"JM"};
inline constexpr Field<Text> SWW{"SWW"};
inline constexpr Field<Text> EAN13{"EAN13"};
// The PR_ and SU_ fields repeat the pair MAGAZYN and INDEX. All six are padded texts, so joining
// two of them keeps the blanks between, and mixing halves of different pairs goes unnoticed by the
// compiler.
inline constexpr Field<Text> PR_MAGAZYN{"PR_MAGAZYN"};
inline constexpr Field<Text> PR_INDEX{"PR_INDEX"};
inline constexpr Field<Text> SU_MAGAZYN{"SU_MAGAZYN"};
inline constexpr Field<Text> SU_INDEX{"SU_INDEX"};
inline constexpr Field<double> ILOSC{"ILOSC"};
// ILOSC_RZ, CENA_RZ and RABAT_RZ have the type of the field without the suffix, as NAZWA_RZ and
// STAWKA_RZ have that of NAZWA and STAWKAVAT. Taking a value from the wrong set therefore
// compiles; change them as a set.
inline constexpr Field<double> ILOSC_RZ{"ILOSC_RZ"};
inline constexpr Field<double> CENA{"CENA"};
inline constexpr Field<double> CENA_RZ{"CENA_RZ"};
inline constexpr Field<double> RABAT{"RABAT"};
inline constexpr Field<double> RABAT_RZ{"RABAT_RZ"};
inline constexpr Field<double> WAGA{"WAGA"};
// An `int`, like STAWKA_RZ, whereas STAWKA among the vehicle fields is a `double`. The similar
// names are not interchangeable.
inline constexpr Field<int> STAWKAVAT{"STAWKAVAT"};
inline constexpr Field<int> STAWKA_RZ{"STAWKA_RZ"};
inline constexpr Field<bool> TOWAR{"TOWAR"};

// Stock lists and warehouse reports
inline constexpr Field<Text> KLASA{"KLASA"};
inline constexpr Field<Text> REJON{"REJON"};
inline constexpr Field<double> ILOSC_S{"ILOSC_S"};
inline constexpr Field<double> ILOSC_L{"ILOSC_L"};
inline constexpr Field<double> CENA_S{"CENA_S"};
inline constexpr Field<double> CENA_ZAK{"CENA_ZAK"};
inline constexpr Field<double> CENA_WAZ{"CENA_WAZ"};
inline constexpr Field<double> MINIM{"MINIM"};
inline constexpr Field<double> LIMIT{"LIMIT"};
inline constexpr Field<double> OSTATNI{"OSTATNI"};
inline constexpr Field<double> NETTO{"NETTO"};
inline constexpr Field<double> VAT{"VAT"};
inline constexpr Field<double> UDZIAL{"UDZIAL"};
inline constexpr Field<double> UDZIAL_NA{"UDZIAL_NA"};
inline constexpr Field<double> WARTOSC{"WARTOSC"};
// WARTOSC1 to WARTOSC4 are four separate constants and not an array, so code that runs over them
// has to list them itself, in step with TERMIN1 to TERMIN4.
inline constexpr Field<double> WARTOSC1{"WARTOSC1"};
inline constexpr Field<double> WARTOSC2{"WARTOSC2"};
inline constexpr Field<double> WARTOSC3{"WARTOSC3"};
inline constexpr Field<double> WARTOSC4{"WARTOSC4"};
inline constexpr Field<double> WARTOSC_L{"WARTOSC_L"};
inline constexpr Field<double> WARTOSC_NA{"WARTOSC_NA"};
inline constexpr Field<double> WARTOSC_SM{"WARTOSC_SM"};
inline constexpr Field<double> WARTOSC_WA{"WARTOSC_WA"};
// A number, although TERMIN without a digit is a `Date`. The same goes for the next three, so the
// rules for empty dates do not apply to them.
inline constexpr Field<double> TERMIN1{"TERMIN1"};
inline constexpr Field<double> TERMIN2{"TERMIN2"};
inline constexpr Field<double> TERMIN3{"TERMIN3"};
inline constexpr Field<double> TERMIN4{"TERMIN4"};

// Contractors and bank accounts
inline constexpr Field<Text> NAZWA_SKR{"NAZWA_SKR"};
inline constexpr Field<Text> NAZWA_PEL{"NAZWA_PEL"};
inline constexpr Field<Text> ADRES{"ADRES"};
inline constexpr Field<Text> KOD{"KOD"};
inline constexpr Field<Text> MIASTO{"MIASTO"};
inline constexpr Field<Text> KRAJ{"KRAJ"};
inline constexpr Field<Text> NIP_KOD{"NIP_KOD"};
// Identifiers such as NIP, PESEL and REGON are read as text, which keeps leading zeros: as a
// number, "0123" would come back as 123.
inline constexpr Field<Text> NIP{"NIP"};
inline constexpr Field<Text> PESEL{"PESEL"};
inline constexpr Field<Text> REGON{"REGON"};
inline constexpr Field<Text> ZEZWOLENIE{"ZEZWOLENIE"};
inline constexpr Field<Text> BDO{"BDO"};
inline constexpr Field<Text> TELEFON{"TELEFON"};
inline constexpr Field<Text> EMAIL{"EMAIL"};
inline constexpr Field<Text> BANK{"BANK"};
// Text as well, because the 26 digits of a Polish account number fit in neither an `int` nor,
// exactly, a `double`. `TransferForms::formatujKonto` takes it as text and puts it in groups for
// printing.
inline constexpr Field<Text> KONTO{"KONTO"};
inline constexpr Field<Text> SWIFT{"SWIFT"};
inline constexpr Field<Text> DOWOD{"DOWOD"};
inline constexpr Field<Text> DOWOD_ORG{"DOWOD_ORG"};
inline constexpr Field<Text> OSOBA_FAKT{"OSOBA_FAKT"};
// The O_ group has four fields and the K_ group five: there is no O_ partner for K_KRAJ. Code
// shared by both groups has to allow for that. The K_ fields are also distinct from the key fields
// that begin with K alone, such as KROK.
inline constexpr Field<Text> O_NAZWA{"O_NAZWA"};
inline constexpr Field<Text> O_ADRES{"O_ADRES"};
inline constexpr Field<Text> O_KOD{"O_KOD"};
inline constexpr Field<Text> O_MIASTO{"O_MIASTO"};
inline constexpr Field<Text> K_NAZWA{"K_NAZWA"};
inline constexpr Field<Text> K_ADRES{"K_ADRES"};
inline constexpr Field<Text> K_KOD{"K_KOD"};
inline constexpr Field<Text> K_MIASTO{"K_MIASTO"};
inline constexpr Field<Text> K_KRAJ{"K_KRAJ"};
inline constexpr Field<Text> ZDARZENIE{"ZDARZENIE"};
inline constexpr Field<Text> DANE_ADR{"DANE_ADR"};
inline constexpr Field<Date> DOWOD_DATA{"DOWOD_DATA"};
inline constexpr Field<double> PREF_CENA{"PREF_CENA"};
inline constexpr Field<double> KM{"KM"};
inline constexpr Field<bool> ZAZNACZONY{"ZAZNACZONY"};

// The own company and its partners
inline constexpr Field<Text> NAZWAPELNA{"NAZWAPELNA"};
inline constexpr Field<Text> ULICA{"ULICA"};
// Text, unlike the whole number NR further down, so a value such as "12A" can be read.
inline constexpr Field<Text> NRDOMU{"NRDOMU"};
inline constexpr Field<Text> NRLOKALU{"NRLOKALU"};
// The quoted name is what `FIELDGET` and `FIELDPOS` receive. No field name here is longer than ten
// characters, so keep forms such as MIEJSCOWOS, WOJEWODZTW and DATAURODZE as they stand; a longer
// spelling would ask the host for another name.
inline constexpr Field<Text> MIEJSCOWOS{"MIEJSCOWOS"};
inline constexpr Field<Text> POCZTA{"POCZTA"};
inline constexpr Field<Text> KRS{"KRS"};
inline constexpr Field<Text> ADRES_KOR{"ADRES_KOR"};
inline constexpr Field<Text> MIEJSCE_DZ{"MIEJSCE_DZ"};
inline constexpr Field<Text> MW_NAZWA{"MW_NAZWA"};
inline constexpr Field<Text> MW_ADRES1{"MW_ADRES1"};
inline constexpr Field<Text> MW_ADRES2{"MW_ADRES2"};
inline constexpr Field<Text> IMIE{"IMIE"};
inline constexpr Field<Text> NAZWISKO{"NAZWISKO"};
inline constexpr Field<Text> WOJEWODZTW{"WOJEWODZTW"};
inline constexpr Field<Text> POWIAT{"POWIAT"};
inline constexpr Field<Text> GMINA{"GMINA"};
inline constexpr Field<Text> URZADSKARB{"URZADSKARB"};
inline constexpr Field<Text> KOD_T_UB{"KOD_T_UB"};
// NANIP and NANIPE differ only in the last letter, as do NAMIEJSCE and NAMIEJSCEE, and each pair
// shares one type. The compiler cannot catch a slip between them, so check the ending when copying
// code from one to the other.
inline constexpr Field<Text> NANIP{"NANIP"};
inline constexpr Field<Text> NANIPE{"NANIPE"};
inline constexpr Field<Text> NAMIEJSCE{"NAMIEJSCE"};
inline constexpr Field<Text> NAMIEJSCEE{"NAMIEJSCEE"};
inline constexpr Field<Text> ZUS_WSP{"ZUS_WSP"};
inline constexpr Field<Date> DATAURODZE{"DATAURODZE"};
// The same caution holds here: WSP_SPVATA is another field with one more letter, also a `double`.
inline constexpr Field<double> WSP_SPVAT{"WSP_SPVAT"};
inline constexpr Field<double> WSP_SPVATA{"WSP_SPVATA"};
inline constexpr Field<int> POD_OKRES{"POD_OKRES"};
inline constexpr Field<bool> DR_POCZTA{"DR_POCZTA"};
inline constexpr Field<bool> M_WYSTAW{"M_WYSTAW"};
inline constexpr Field<bool> POD_LIN{"POD_LIN"};
inline constexpr Field<bool> SKLADKI{"SKLADKI"};
// The only field constant in mixed case, in the identifier and in the quoted name alike. It is a
// yes or no; the layout of the tax book, 0 to 3, comes from `Company::PobierzRodzajPKPiR`.
inline constexpr Field<bool> PKPiR{"PKPiR"};

// A partner's figures for each month of the book year, January first
using MonthlyFields = std::array<Field<double>, 12>;
/// The share in the firm, in per cent.
inline constexpr MonthlyFields UDZIALY{{{"UDZIAL01"},
                                        {"UDZIAL02"},
                                        {"UDZIAL03"},
                                        {"UDZIAL04"},
                                        {"UDZIAL05"},
                                        {"UDZIAL06"},
                                        {"UDZIAL07"},
                                        {"UDZIAL08"},
                                        {"UDZIAL09"},
                                        {"UDZIAL10"},
                                        {"UDZIAL11"},
                                        {"UDZIAL12"}}};
/// Amounts that increase the partner's revenue.
inline constexpr MonthlyFields C19{{{"C1901"},
                                    {"C1902"},
                                    {"C1903"},
                                    {"C1904"},
                                    {"C1905"},
                                    {"C1906"},
                                    {"C1907"},
                                    {"C1908"},
                                    {"C1909"},
                                    {"C1910"},
                                    {"C1911"},
                                    {"C1912"}}};
/// The share in the rental income settled in PIT-5, in per cent.
inline constexpr MonthlyFields NAUDZ{{{"NAUDZ01"},
                                      {"NAUDZ02"},
                                      {"NAUDZ03"},
                                      {"NAUDZ04"},
                                      {"NAUDZ05"},
                                      {"NAUDZ06"},
                                      {"NAUDZ07"},
                                      {"NAUDZ08"},
                                      {"NAUDZ09"},
                                      {"NAUDZ10"},
                                      {"NAUDZ11"},
                                      {"NAUDZ12"}}};
/// That rental revenue.
inline constexpr MonthlyFields NAPRZ{{{"NAPRZ01"},
                                      {"NAPRZ02"},
                                      {"NAPRZ03"},
                                      {"NAPRZ04"},
                                      {"NAPRZ05"},
                                      {"NAPRZ06"},
                                      {"NAPRZ07"},
                                      {"NAPRZ08"},
                                      {"NAPRZ09"},
                                      {"NAPRZ10"},
                                      {"NAPRZ11"},
                                      {"NAPRZ12"}}};
/// Its costs.
inline constexpr MonthlyFields NAKOS{{{"NAKOS01"},
                                      {"NAKOS02"},
                                      {"NAKOS03"},
                                      {"NAKOS04"},
                                      {"NAKOS05"},
                                      {"NAKOS06"},
                                      {"NAKOS07"},
                                      {"NAKOS08"},
                                      {"NAKOS09"},
                                      {"NAKOS10"},
                                      {"NAKOS11"},
                                      {"NAKOS12"}}};
/// The share in the rental income kept in the rental register, in per cent.
inline constexpr MonthlyFields NAUDZE{{{"NAUDZ01E"},
                                       {"NAUDZ02E"},
                                       {"NAUDZ03E"},
                                       {"NAUDZ04E"},
                                       {"NAUDZ05E"},
                                       {"NAUDZ06E"},
                                       {"NAUDZ07E"},
                                       {"NAUDZ08E"},
                                       {"NAUDZ09E"},
                                       {"NAUDZ10E"},
                                       {"NAUDZ11E"},
                                       {"NAUDZ12E"}}};

// Book entries, notes and registers
inline constexpr Field<Text> NUMER_DOK{"NUMER_DOK"};
inline constexpr Field<Text> OPIS_KDBR{"OPIS_KDBR"};
inline constexpr Field<Text> ODBIORCA{"ODBIORCA"};
inline constexpr Field<Text> NABYWCA{"NABYWCA"};
inline constexpr Field<Text> TRESC_KOR{"TRESC_KOR"};
inline constexpr Field<Text> TRESC_PR{"TRESC_PR"};
inline constexpr Field<Date> DATA_F{"DATA_F"};
inline constexpr Field<Date> DATA_SP{"DATA_SP"};
inline constexpr Field<Date> DATA_ZDAR{"DATA_ZDAR"};
inline constexpr Field<int> NR{"NR"};
inline constexpr Field<int> NR_EWID{"NR_EWID"};
// A plain number and not a `Date`. When a date is made from it, `Date::ifValid` returns nothing
// for day 0, while the constructor of `Date` throws.
inline constexpr Field<int> DZIEN{"DZIEN"};
inline constexpr Field<int> KSIEGA{"KSIEGA"};
inline constexpr Field<int> NAJEM_TYP{"NAJEM_TYP"};
// Amounts are read as `double`, so long sums collect small binary errors: 0.1 + 0.2 is not exactly
// 0.3. Judge a sum with `ColumnAmounts::anyNonZero` or `anyPositive`, which work to the grosz, and
// not by comparing it with 0.
inline constexpr Field<double> BRUTTO{"BRUTTO"};
inline constexpr Field<double> NARAST{"NARAST"};
inline constexpr Field<double> PRZYCHOD{"PRZYCHOD"};
inline constexpr Field<double> KOSZT{"KOSZT"};
inline constexpr Field<double> KWOTA_U{"KWOTA_U"};
inline constexpr Field<double> KWOTA_NU{"KWOTA_NU"};
inline constexpr Field<bool> NOTA{"NOTA"};
inline constexpr Field<bool> KOREKTA{"KOREKTA"};
inline constexpr Field<bool> PODLEGA{"PODLEGA"};

// VAT registers
inline constexpr Field<Text> NAZWA_USL{"NAZWA_USL"};
inline constexpr Field<int> REJESTR{"REJESTR"};
// A field apart from MIESIAC, so a condition on one month does not limit the other. Choose the one
// that the report is meant to follow.
inline constexpr Field<int> MIES_VAT{"MIES_VAT"};
// Eight of these have a VAT field with the same two digits, as NETTO07 has VAT07. The digits are
// part of the host's name, with the leading zero, and the two lists run in the same order.
inline constexpr Field<double> NETTO22{"NETTO22"};
inline constexpr Field<double> NETTO12{"NETTO12"};
inline constexpr Field<double> NETTO07{"NETTO07"};
inline constexpr Field<double> NETTO03{"NETTO03"};
inline constexpr Field<double> NETTO81{"NETTO81"};
inline constexpr Field<double> NETTO82{"NETTO82"};
inline constexpr Field<double> NETTO83{"NETTO83"};
inline constexpr Field<double> NETTO84{"NETTO84"};
// NETTO0, NETTOZWOL and NETTO_NP have no VAT field of the same ending. A loop over the pairs
// misses them, so a total of all the net amounts has to add them separately.
inline constexpr Field<double> NETTO0{"NETTO0"};
inline constexpr Field<double> NETTOZWOL{"NETTOZWOL"};
inline constexpr Field<double> NETTO_NP{"NETTO_NP"};
inline constexpr Field<double> VAT22{"VAT22"};
inline constexpr Field<double> VAT12{"VAT12"};
inline constexpr Field<double> VAT07{"VAT07"};
inline constexpr Field<double> VAT03{"VAT03"};
inline constexpr Field<double> VAT81{"VAT81"};
inline constexpr Field<double> VAT82{"VAT82"};
inline constexpr Field<double> VAT83{"VAT83"};
inline constexpr Field<double> VAT84{"VAT84"};
inline constexpr Field<double> BEZODL{"BEZODL"};
inline constexpr Field<double> VAT_BEZODL{"VAT_BEZODL"};
inline constexpr Field<double> KURS_EUR{"KURS_EUR"};

// Vehicles and trips
inline constexpr Field<Text> NUMER_REJ{"NUMER_REJ"};
// Text, whereas NR_EWID among the book entries is an `int`. The names are close, but the values
// cannot stand in for each other.
inline constexpr Field<Text> NR_EW{"NR_EW"};
inline constexpr Field<Text> TRASA{"TRASA"};
inline constexpr Field<Text> CEL{"CEL"};
inline constexpr Field<Text> KIEROWCA{"KIEROWCA"};
inline constexpr Field<Date> DATA_S{"DATA_S"};
inline constexpr Field<Date> DATA_K{"DATA_K"};
inline constexpr Field<double> POJEMNOSC{"POJEMNOSC"};
// Read from its own field and not worked out from LICZNIK_S and LICZNIK_K. Nothing here makes the
// three agree, so a printout that shows them all may show a difference.
inline constexpr Field<double> ODLEGLOSC{"ODLEGLOSC"};
inline constexpr Field<double> STAWKA{"STAWKA"};
inline constexpr Field<double> LICZNIK_S{"LICZNIK_S"};
inline constexpr Field<double> LICZNIK_K{"LICZNIK_K"};
inline constexpr Field<bool> ZAKONCZ{"ZAKONCZ"};

// Settlements
inline constexpr Field<Text> FORMA_P{"FORMA_P"};
inline constexpr Field<Date> TERMIN_P{"TERMIN_P"};
inline constexpr Field<Date> DATA_P{"DATA_P"};
inline constexpr Field<Date> DATA_Z{"DATA_Z"};
inline constexpr Field<int> ROZL_TYP{"ROZL_TYP"};
inline constexpr Field<int> GODZINA{"GODZINA"};
inline constexpr Field<int> MINUTA{"MINUTA"};
inline constexpr Field<double> KWOTA{"KWOTA"};
inline constexpr Field<double> KWOTA_Z{"KWOTA_Z"};
inline constexpr Field<double> SALDO{"SALDO"};
inline constexpr Field<double> OPOZNIENIE{"OPOZNIENIE"};
inline constexpr Field<double> DO_ZAPLATY{"DO_ZAPLATY"};
inline constexpr Field<double> ROZLICZ{"ROZLICZ"};
inline constexpr Field<double> DO_ROZL{"DO_ROZL"};

// Fixed assets
inline constexpr Field<Text> NR_INWEN{"NR_INWEN"};
inline constexpr Field<Text> GR_RODZ{"GR_RODZ"};
inline constexpr Field<Text> DOKUMENT{"DOKUMENT"};
inline constexpr Field<Text> NUMER_ZAK{"NUMER_ZAK"};
inline constexpr Field<Text> NR_FABR{"NR_FABR"};
// Text, although TYP_FAKT, NAJEM_TYP and ROZL_TYP are whole numbers.
inline constexpr Field<Text> TYP{"TYP"};
inline constexpr Field<Text> MIEJSCE{"MIEJSCE"};
inline constexpr Field<Text> MIEJSCE_ST{"MIEJSCE_ST"};
inline constexpr Field<Text> MIEJSCE_NW{"MIEJSCE_NW"};
inline constexpr Field<Text> PODSTAWA{"PODSTAWA"};
// One letter away from DATA_ZAL in the document headers, and of the same type, so a mistaken use
// compiles.
inline constexpr Field<Date> DATA_ZAK{"DATA_ZAK"};
inline constexpr Field<Date> DATA_PRZ{"DATA_PRZ"};
inline constexpr Field<Date> DATA_LIK{"DATA_LIK"};
inline constexpr Field<Date> DATA_ZMIAN{"DATA_ZMIAN"};
inline constexpr Field<double> MIES_OA{"MIES_OA"};
inline constexpr Field<double> MIES_OAS{"MIES_OAS"};
// Reading a field gives just the stored figure. An asset's initial value with its later changes
// comes from `ApplicationServices::wartoscPoczatkowaPelna`, and what is left of it from
// `wartoscInwentarzowa`.
inline constexpr Field<double> WART_POCZ{"WART_POCZ"};
inline constexpr Field<double> WART_INWEN{"WART_INWEN"};
inline constexpr Field<double> WARTOSC_M{"WARTOSC_M"};
inline constexpr Field<double> UMORZENIE{"UMORZENIE"};
inline constexpr Field<double> AMORTYZ{"AMORTYZ"};
inline constexpr Field<double> ST_AMORT{"ST_AMORT"};
inline constexpr Field<double> WSKAZNIK{"WSKAZNIK"};
inline constexpr Field<double> ODPIS_ROCZ{"ODPIS_ROCZ"};
inline constexpr Field<double> ULEPSZENIE{"ULEPSZENIE"};
inline constexpr Field<double> KUP_PROC{"KUP_PROC"};
// The endings of the ZM_ fields are shorter than the names they resemble: ZM_WINWEN beside
// WART_INWEN, ZM_WUMORZ beside UMORZENIE. The name cannot be built by putting ZM_ before the other
// one.
inline constexpr Field<double> ZM_WINWEN{"ZM_WINWEN"};
inline constexpr Field<double> ZM_WUMORZ{"ZM_WUMORZ"};
inline constexpr Field<double> ZM_WAMORT{"ZM_WAMORT"};
inline constexpr Field<bool> SAMOCHOD{"SAMOCHOD"};
// A yes or no, while KUP_PROC is a number of its own. Neither is derived from the other here, so a
// reader that needs both has to read both.
inline constexpr Field<bool> KUP{"KUP"};
/// The write-offs of January to December.
inline constexpr Field<double> MSC[]{{"MSC_01"}, {"MSC_02"}, {"MSC_03"}, {"MSC_04"}, {"MSC_05"}, {"MSC_06"},
                                     {"MSC_07"}, {"MSC_08"}, {"MSC_09"}, {"MSC_10"}, {"MSC_11"}, {"MSC_12"}};

}  // namespace selvane

#pragma GCC visibility pop
