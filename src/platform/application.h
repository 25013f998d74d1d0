#pragma once

#include <array>
#include <optional>

#include "platform/document_key.h"
#include "platform/runtime.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

// The host application: the methods of its objects, and the classes that it lends to the library.
// Its variables and the members of its settings objects are in "platform/variables.h".
namespace selvane {

/// The methods of `oFirma`.
class Company {
public:
    virtual ~Company() = default;

    /// A VAT payer on a date; without one, or with the empty date, today.
    virtual bool CzyWVAT(Date date = {}) = 0;
    /// The tax book's layout, 1 to 3 (0: unknown), for a month number, an array of two dates, or nil.
    virtual int PobierzRodzajPKPiR(const Value& period) = 0;
};

/// The notes of a document, of which a correction has two.
struct Notes {
    Text first;
    Text second;
};

/// The host's kind codes "P" and "W".
enum class TransferKind { Transfer, CashDeposit };

/// What goes on a bank-transfer form.
struct PrzelewDowolneDane {
    Text Waluta;  ///< "" for złoty.
    TransferKind Rodzaj = TransferKind::Transfer;
    Text Kwota;
    Text Tytulem;
    Text NazwaZleceniodawcy;
    Text NrRachunkuZleceniodawcy;
    Text NazwaOdbiorcy;
    Text NrRachunkuOdbiorcy;
    std::optional<double> amountInWords;  ///< `WpiszKwoteSlownie`: printed in place of the payer's account.
};

class TransferForms {
public:
    virtual ~TransferForms() = default;

    /// An account number in the groups that banks print.
    virtual Text formatujKonto(const Text& account) = 0;
    /// Draws the form on `PrzestrzenDruku`. `at` is its upper-left corner on the paper, in 0.1 mm from the
    /// lower-left corner of the sheet. At scale 1 it is at most 140 mm wide and 105 mm high.
    virtual void Drukuj(const PrzelewDowolneDane& transfer, double scale, Point at) = 0;
};

struct PartnerInsurance {
    Text cNazwisko;
    Text cPESEL;
    int nRok = 0;
    Text xml;  ///< The partner's stored insurance data; may be blank.
};

class Fiskalizacja {
public:
    virtual ~Fiskalizacja() = default;

    virtual void drukujFakture(const DocumentKey& key, int copies) = 0;
};

/// The application's own classes, each of which the library needs for a call or two.
class ApplicationServices {
public:
    virtual ~ApplicationServices() = default;

    /// `MagDrukUstawieniaBiezace:kopiuj(MagDrukUstawieniaGlowne)`: refreshes the working copy of the print settings.
    virtual void kopiuj() = 0;
    /// `Diagnostyka`: adds a line to the host's trace, if that is on.
    virtual void trace(const Value& line) = 0;
    /// `PlanKlientowWydruki`: clears the marks of all contractors.
    virtual void odznaczKontrahentow() = 0;
    /// `PodatkowaKsiegaPrzychodowIRozchodow`: opens and selects the book entries of a period, on the first of them.
    /// Register 0 is the whole book. The caller closes the area with `ZAMKNIJZBIOR`.
    virtual AreaNumber otworz(Date from, Date to, int bookRegister) = 0;
    /// `FunkcjeAmortyzacji`: an asset's initial value with its later changes, and what is left of it.
    virtual double wartoscPoczatkowaPelna(const Text& inventoryNumber, double initialValue) = 0;
    virtual double wartoscInwentarzowa(const Text& inventoryNumber, double initialValue, double writtenOff) = 0;
    /// `WprowadzanieDokumentowMagazynu`: unpacks stored notes. Mode 1 gives one text, mode 2 a correction's two.
    virtual Notes DekodujNotatki(const Text& notes, int mode) = 0;
    /// `PoleTypuFaktury`: the name of the margin scheme with a `FAKTURAT` code.
    virtual Text pobierzOpis(const Text& code) = 0;
    /// `EDeklaracja`: the name of a tax office.
    virtual Text ZdekodujKodUrzedu(const Text& code) = 0;
    /// `ZUSWspolnika`: a partner's deductible social insurance, month by month.
    virtual std::array<double, 12> ubezpieczenieSpoleczneDoOdliczenia(const PartnerInsurance& partner) = 0;

    /// Null in a host without the class.
    virtual Fiskalizacja* fiscalPrinter() = 0;
    /// The host has the function `AXPPRINTER`, and so wants invoices printed without an option window.
    virtual bool hasAXPPRINTER() = 0;
};

struct Application {
    Company& oFirma;
    ApplicationServices& application;
    TransferForms& transferForms;
};

}  // namespace selvane

#pragma GCC visibility pop
