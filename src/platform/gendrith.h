#pragma once

#include <optional>
#include <vector>

#include "platform/document_key.h"
#include "platform/value.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

// Gendrith, the business basics library. A call without a key reads the current record of the selected area.
// No call changes the selection or moves an area. Keys may be padded; texts come back unpadded.
namespace selvane {

struct NameForm {
    bool full = false;            ///< Never shortened.
    bool keepLineBreaks = false;  ///< "#" stays in the name; otherwise it becomes a blank.
};

struct StreetAddress {
    Text street;
    Text house;
    Text flat;
    Text postcode;
    Text town;
    Text country;
};

struct ContractorData {
    Text nazwa;  ///< With its "#" line breaks.
    Text adres;
    Text kod;
    Text miejscowosc;
    Text kraj;
};

/// Contractors by short name. For one that is not in `KLIENT` the name is the short name and all else is "".
class Kontrahent {
public:
    virtual ~Kontrahent() = default;

    virtual Text nazwa(const Text& shortName, NameForm form = {}) = 0;
    virtual Text nazwaMozliwieKrotka(const Text& shortName) = 0;
    virtual Text nazwaIAdres(const Text& shortName) = 0;
    /// Street, postcode and town on one line.
    virtual Text adres(const Text& shortName) = 0;
    virtual Text ulica(const Text& shortName) = 0;
    virtual Text kodIMiejscowosc(const Text& shortName) = 0;
    /// The tax number with its country prefix; the prefix alone; the number alone.
    virtual Text nip(const Text& shortName) = 0;
    virtual Text nipKod(const Text& shortName) = 0;
    virtual Text nipBezKodu(const Text& shortName) = 0;
    /// A one-off buyer, who has no account of their own.
    virtual bool czyIncydentalny(const Text& shortName) = 0;

    /// The country of the current document's contractor.
    virtual Text kraj() = 0;
    /// The current document's contractor is a related party.
    virtual bool powiazany() = 0;
    /// The current record, which is one of `KLIENT`.
    virtual ContractorData odczytaj() = 0;
    virtual Text zbudujAdres(const StreetAddress& address) = 0;
};

/// What a VAT rate code is read against. The codes are 81, 22, 82, 12, 83, 7, 84, 3, 0, -1 (exempt) and
/// -2 (not subject); a code is not a percentage. Any other code from 0 to 90 stands for itself.
struct RateContext {
    Date date;  ///< Empty: today.
    int transactionType = 0;
    Text country;
};

struct CopyCaption {
    Text caption;
    int copies = 0;
};

/// Warehouse and sales documents.
class FunkcjeMagazynu {
public:
    virtual ~FunkcjeMagazynu() = default;

    virtual Text PelenNumer(const DocumentKey& key) = 0;
    virtual Text NumerDokumentu() = 0;
    /// The number of the document that the current one corrects.
    virtual Text numerDokumentuKorekta() = 0;
    /// "" for a document without an invoice.
    virtual Text NumerFaktury() = 0;
    virtual Text NumerParagonu() = 0;
    virtual Date DataParagonu() = 0;

    virtual bool fakturaMarza() = 0;
    virtual bool samofakturowanie() = 0;
    virtual bool odwrotneObciazenie() = 0;
    virtual bool pozaTerytoriumKraju() = 0;
    virtual bool mechanizmPodzielonejPlatnosci() = 0;
    /// The reason for a correction.
    virtual Text POWOD_K() = 0;
    /// The goods-and-services group marks of the current document.
    virtual std::vector<Text> gtu() = 0;
    /// The amount withheld for a promotion fund, of the given or else the current document.
    virtual double funduszPromocji(const std::optional<DocumentKey>& key = {}) = 0;
    /// The copy caption for the current document, and the number of copies that suits it.
    virtual CopyCaption oryginalKopia(int copies) = 0;
    virtual bool drukujInformacjeORabacie(const DocumentKey& key) = 0;
    virtual double wartoscDokumentuNetto(const DocumentKey& key, bool grossPrices) = 0;
    virtual Text przedstawicielHandlowy(const Text& code) = 0;

    /// The description in the current record, which is a document line unless `table` says otherwise.
    virtual Text OPIS(Name table = {}) = 0;
    /// The current line's description before its correction.
    virtual Text OPIS_RZ() = 0;

    /// The percentage; 0 for the codes 0, -1 and -2.
    virtual double stawkaVATwartosc(int code, const RateContext& context = {}) = 0;
    /// The rate as lists show it, and as invoices print it.
    virtual Text stawkaVAT(int code, const RateContext& context = {}) = 0;
    virtual Text stawkaVATdruk(int code, const RateContext& context = {}) = 0;
    /// The net price that a gross price holds.
    virtual double konwertujCeneNettoBrutto(double grossPrice, int code, Date date) = 0;

    /// Whole keys for `DBSEEK` in the first index of `ZAPLAT`, of `SzablonT`, and of `Produkt` and `NormyP`.
    virtual Text kluczDokumentu(const DocumentKey& key) = 0;
    virtual Text kluczSzablonu(const Text& templateName) = 0;
    virtual Text kluczProdukcji(const Text& warehouse, const Text& index) = 0;
};

struct ExchangeRate {
    Text currency;
    double rate = 0;
    Text table;
    Date tableDate;
};

/// Entries of the tax book and of the VAT and lump-sum registers.
class FunkcjeKsiegowe {
public:
    virtual ~FunkcjeKsiegowe() = default;

    /// The company settles VAT by the cash method.
    virtual bool metodaKasowa() = 0;
    /// The country in which the current document is taxed; "" for Poland, and when no document is current.
    virtual Text krajOpodatkowaniaPozaPolska() = 0;

    /// What the current entry books in a column (7 to 17), or in whichever column it goes to.
    virtual double WartoscKsiegowa(std::optional<int> column = {}) = 0;
    /// The number under which a column is printed in the book of a month, by default the accounting month.
    virtual int kolumnaKsiazki(int column, std::optional<int> month = {}) = 0;

    /// The remarks, and the notes, of the current record; `table` names its table when that is not the book.
    virtual Text UWAGI(Name table = {}) = 0;
    virtual Text NOTATKI(Name table = {}) = 0;
    /// The remarks of a document that is still being entered.
    virtual Text UWAGI(const Text& remarks, const ExchangeRate& rate) = 0;

    virtual Date dataKsiegowania() = 0;
    virtual int miesiacKsiegowania() = 0;
    virtual Date dataZdarzeniaGospodarczego() = 0;
    virtual Date dataUzyskaniaPrzychodu() = 0;
    virtual Date DataObowiazkuPodatkowego() = 0;
    virtual Date DataOtrzymania() = 0;
    /// The sale date. Where none was entered: the document's date with `orDocumentDate`, else the empty date.
    virtual Date DataSprzedazyDlaEwidencjiSprzedazyVAT(bool orDocumentDate = false) = 0;

    /// False for an invoice issued to a receipt, which the VAT registers show but sum apart.
    virtual bool warunekFP() = 0;
    /// The designations of the current VAT entry.
    virtual Text ov() = 0;
    /// Whether the current entry corrects an earlier one-stop-shop return, and that return's period.
    virtual bool korektaVIIDO() = 0;
    virtual int korektaVIIDORok() = 0;
    virtual int korektaVIIDOmiesiac() = 0;

    /// May begin with "Dowód wewnętrzny nr ".
    virtual Text pelenNumerDowoduWewnetrznego(int year, int month, int number) = 0;
    virtual Text pelenNumerNotyKsiegowej(int year, int month, int number) = 0;
};

struct Receivable {
    Text number;
    Date date;
    double amount = 0;
    Date due;
    double paid = 0;
};

/// Settlements.
class FunkcjeRozliczenia {
public:
    virtual ~FunkcjeRozliczenia() = default;

    /// What is to be settled for the current record: a settlement or, with `ofSalesDocument`, one of `OBROTYD`.
    virtual double wartoscRozrachunku(bool ofSalesDocument = false) = 0;
    virtual double zaplacono() = 0;
    virtual double doZaplaty() = 0;
    virtual bool nieRozliczony() = 0;
    /// What a contractor still owes, document by document.
    virtual std::vector<Receivable> przygotujTerminarzNaleznosciWPamieci(const Text& shortName) = 0;
};

/// Currencies by their code; "" and "PLN" are domestic.
class Waluta {
public:
    virtual ~Waluta() = default;

    virtual bool obca(const Text& currency) = 0;
    bool krajowa(const Text& currency) { return !obca(currency); }
    /// How many units a rate is quoted for: 1 or 100, never 0.
    virtual double przelicznik(const Text& currency) = 0;
};

class Kursy {
public:
    virtual ~Kursy() = default;

    /// amount × rate / `przelicznik`, rounded to two decimals.
    virtual double przelicz(double amount, double rate, const Text& currency) = 0;
    /// The sentence that tells which rate was applied.
    virtual Text zastosowanoKurs(const ExchangeRate& rate) = 0;
};

/// What the totals of a VAT entry take in, beside the taxed amounts.
struct EntryTotals {
    bool notSubject = true;
    bool exempt = true;
    Text currency;  ///< "EUR": an entry in another currency is converted at its `KURS_EUR`, if it has one.
};

class StawkiVat {
public:
    virtual ~StawkiVat() = default;

    /// A rate's caption on a date: "23%".
    virtual Text opis(int code, Date date) = 0;
    virtual double FieldTotalBrutto(const EntryTotals& totals = {}) = 0;
    virtual double FieldTotalNetto(const EntryTotals& totals = {}) = 0;
    virtual double FieldTotalVat(const Text& currency = {}) = 0;
};

/// The separate registers that a company may keep, one for each place of business.
class Ewidencje {
public:
    virtual ~Ewidencje() = default;

    virtual bool ewidencjeAktywne() = 0;
    /// The register in use; 0 for none.
    virtual int numerEwidencji() = 0;
    /// Number and name of the given register, or else of the one in use.
    virtual Text pelenNumer(std::optional<int> number = {}) = 0;
};

class KodKraju {
public:
    virtual ~KodKraju() = default;

    /// Two capital letters for a country given by name or code.
    virtual Text kod(const Text& country) = 0;
};

class RozliczenieKwartalne {
public:
    virtual ~RozliczenieKwartalne() = default;

    virtual int Kwartal(int month) = 0;
    virtual Text KwartalSlownie(int month) = 0;
};

class Numeracja {
public:
    virtual ~Numeracja() = default;

    /// Warns the user when the current invoice leaves a gap in the numbering.
    virtual void sprawdzCzyZachowanaCiaglosc() = 0;
};

/// Title, opening and ending of the interest note (RN) and the payment demand (RW); "" where none is stored.
struct LetterTemplates {
    Text RNTytul;
    Text RNNaglowek;
    Text RNStopka;
    Text RWTytul;
    Text RWNaglowek;
    Text RWStopka;
    Text RPodpis;
};

class Szablony {
public:
    virtual ~Szablony() = default;

    virtual LetterTemplates load() = 0;
};

/// One entry of the lump-sum record's column plan: "STAWKAR" + digit is a rate, "SUMAR" + a character a total.
struct LumpSumColumn {
    Text key;
    int number = 0;  ///< 0 hides the column; for a total, how many rate columns it adds.
};

class LumpSumRates {
public:
    virtual ~LumpSumRates() = default;

    /// The rates in percent.
    virtual std::vector<double> POBIERZSTAWKI() = 0;
    virtual std::vector<LumpSumColumn> POBIERZSTRUKTURERYCZALTU() = 0;
    /// The `KSIEGA` code of the rate at a position, counted from 1.
    virtual int STAWKARYCZALTUCOMBODOBAZA(int position) = 0;
    /// The text of the rate with a `KSIEGA` code.
    virtual Text STAWKARYCZALTUFORMATUJ(int code, const std::vector<double>& rates) = 0;
};

struct Gendrith {
    Kontrahent& KONTRAHENT;
    FunkcjeMagazynu& FUNKCJEMAGAZYNU;
    FunkcjeKsiegowe& FUNKCJEKSIEGOWE;
    FunkcjeRozliczenia& FUNKCJEROZLICZENIA;
    Waluta& WALUTA;
    Kursy& KURSY;
    StawkiVat& STAWKIVAT;
    Ewidencje& EWIDENCJE;
    KodKraju& KODKRAJU;
    RozliczenieKwartalne& ROZLICZENIEKWARTALNE;
    Numeracja& NUMERFAKTURY;
    Szablony& SZABLONY;
    LumpSumRates& lumpSum;
};

}  // namespace selvane

#pragma GCC visibility pop
