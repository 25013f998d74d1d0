/*
 * Puts a second Host in front of a real one, so that a callback runs with the calls listed here
 * and can make them fail by throwing. Each wrapped interface has a proxy whose overrides, written
 * by the FAIL macro, run the callback either ahead of the real call or behind it.
 * FailingHost::Parts owns the callback, the proxies and the Host that joins them, and host() hands
 * that Host out. The proxies only refer to the real interfaces, so the real host must outlive the
 * FailingHost.
 */
#include "robustness/failing_host.h"

#include <tuple>

#include "platform/guards.h"

namespace selvane::test {
namespace {

// Left without a definition, so anything but a method that fits the specialization below stops the
// compilation.
template <class Method>
struct Traits;
// Takes a pointer to a member function apart into its return type and its parameter types. It fits
// only methods that are neither const nor noexcept, since those qualifiers belong to the pointer's
// type.
template <class R, class Interface, class... Ps>
struct Traits<R (Interface::*)(Ps...)> {
    using Result = R;
    using Parameters = std::tuple<Ps...>;
};
// The return type exactly as the interface declares it, which an override has to repeat.
template <auto method>
using Result = typename Traits<decltype(method)>::Result;
// Indices count from 0. One past the last parameter does not compile, so a count in FAIL that is
// too high is caught at once.
template <auto method, std::size_t index>
using Parameter = std::tuple_element_t<index, typename Traits<decltype(method)>::Parameters>;

/// Passes calls on to the real interface. Most fail `before` they have any effect. One that releases or restores
/// something fails `after` it has, since nobody could make up for a release that did not happen.
template <class Interface>
class Proxy : public Interface {
public:
    // Both arguments are kept by reference and must outlive the proxy.
    Proxy(Interface& real, const std::function<void()>& onCall) : real_(real), onCall_(onCall) {}

protected:
    using Base = Interface;

    // The arguments arrive as the override's named parameters and are passed on as they are, so a
    // reference parameter still refers to the caller's object. The same return statement serves
    // methods that return nothing.
    auto before(auto method, auto&... arguments) {
        // When this throws, the real interface never sees the call and its state is unchanged.
        onCall_();
        return (real_.*method)(arguments...);
    }

    auto after(auto method, auto&... arguments) {
        // Declared ahead of the call, so that it runs the callback on leaving the scope, when the
        // real call is done and its result is ready. An exception from the callback then reaches
        // the caller in place of that result.
        const Finally fail(onCall_);
        return (real_.*method)(arguments...);
    }

private:
    Interface& real_;
    // All proxies of one FailingHost refer to the same callback, so a count kept in it runs across
    // all interfaces in the order of the calls.
    const std::function<void()>& onCall_;
};

// Each list of parameters extends the one before it, with types looked up in the interface.
// PARAMETERS_2(DBSEEK) becomes Parameter<&Base::DBSEEK, 0> a, Parameter<&Base::DBSEEK, 1> b.
#define PARAMETERS_0(name)
#define PARAMETERS_1(name) Parameter<&Base::name, 0> a
#define PARAMETERS_2(name) PARAMETERS_1(name), Parameter<&Base::name, 1> b
#define PARAMETERS_3(name) PARAMETERS_2(name), Parameter<&Base::name, 2> c
#define PARAMETERS_4(name) PARAMETERS_3(name), Parameter<&Base::name, 3> d
#define PARAMETERS_5(name) PARAMETERS_4(name), Parameter<&Base::name, 4> e
#define PARAMETERS_6(name) PARAMETERS_5(name), Parameter<&Base::name, 5> f
#define ARGUMENTS_0
// The comma comes first because the list follows the method pointer in the call; with no arguments
// nothing is left behind it.
#define ARGUMENTS_1 , a
#define ARGUMENTS_2 , a, b
#define ARGUMENTS_3 , a, b, c
#define ARGUMENTS_4 , a, b, c, d
#define ARGUMENTS_5 , a, b, c, d, e
#define ARGUMENTS_6 , a, b, c, d, e, f
// FAIL(before, DBSEEK, 2) defines DBSEEK with parameters a and b, and its body returns
// before(&Base::DBSEEK, a, b). Because of override, a count that does not match the interface
// fails to compile. An overloaded method cannot be listed this way, since &Base::name would be
// ambiguous. A method with more than six parameters needs further PARAMETERS and ARGUMENTS macros.
#define FAIL(when, name, count)                                   \
    Result<&Base::name> name(PARAMETERS_##count(name)) override { \
        return when(&Base::name ARGUMENTS_##count);               \
    }

struct FailingWorkAreas : Proxy<WorkAreas> {
    using Proxy::Proxy;
    // DBSELECTAREA and DBGOTO can put an area or a record back, so they take effect before they
    // fail. Code that restores its place has therefore done so even when it gets the exception.
    // The other moves, DBGOTOP and DBSKIP, fail without moving.
    FAIL(before, SELECT, 0)
    FAIL(after, DBSELECTAREA, 1)
    FAIL(before, RECNO, 1)
    FAIL(before, LASTREC, 1)
    FAIL(after, DBGOTO, 2)
    FAIL(before, DBGOTOP, 1)
    FAIL(before, DBSKIP, 2)
    FAIL(before, Eof, 1)
    FAIL(before, Bof, 1)
    FAIL(before, DBSEEK, 2)
    FAIL(before, ORDSETFOCUS, 2)
    FAIL(before, FIELDPOS, 2)
    FAIL(before, FIELDGET, 2)
    FAIL(before, FIELDPUT, 3)
};

struct FailingVariables : Proxy<Variables> {
    using Proxy::Proxy;
    // The new value is already stored when set fails. That keeps a restored setting restored, but
    // it also means that code which switches a setting must be ready to undo it even if the
    // switching call itself threw.
    FAIL(before, get, 1)
    FAIL(after, set, 2)
};

struct FailingClock : Proxy<Clock> {
    using Proxy::Proxy;
    FAIL(before, DATE, 0)
    FAIL(before, TIME, 0)
};

struct FailingSurfaces : Proxy<Surfaces> {
    using Proxy::Proxy;
    // Only the making of a surface is watched; what create returns is the real host's own result,
    // not a proxy.
    FAIL(before, create, 2)
};

struct FailingCompany : Proxy<Company> {
    using Proxy::Proxy;
    FAIL(before, CzyWVAT, 1)
    FAIL(before, PobierzRodzajPKPiR, 1)
};

struct FailingApplicationServices : Proxy<ApplicationServices> {
    using Proxy::Proxy;
    FAIL(before, kopiuj, 0)
    FAIL(before, trace, 1)
    FAIL(before, odznaczKontrahentow, 0)
    FAIL(before, otworz, 3)
    FAIL(before, wartoscPoczatkowaPelna, 2)
    FAIL(before, wartoscInwentarzowa, 3)
    FAIL(before, DekodujNotatki, 2)
    FAIL(before, pobierzOpis, 1)
    FAIL(before, ZdekodujKodUrzedu, 1)
    FAIL(before, ubezpieczenieSpoleczneDoOdliczenia, 1)
    FAIL(before, fiscalPrinter, 0)
    FAIL(before, hasAXPPRINTER, 0)
};

struct FailingTransferForms : Proxy<TransferForms> {
    using Proxy::Proxy;
    FAIL(before, formatujKonto, 1)
    FAIL(before, Drukuj, 3)
};

struct FailingPrinter : Proxy<Printer> {
    using Proxy::Proxy;
    // Setting the orientation and DRUKZAKONCZ take effect before they fail, so an orientation put
    // back stays back and a run that is ended stays ended. DRUKROZPOCZNIJ fails before it reaches
    // the real printer, so nothing has been started that would need ending.
    FAIL(before, ZRESETUJDOWYBORUDRUKARKI, 0)
    FAIL(before, DRUKARKAUSTALORIENTACJEPREFEROWANA, 1)
    FAIL(before, DRUKARKAGETORIENTATION, 0)
    FAIL(after, DRUKARKASETORIENTATION, 1)
    FAIL(before, PROPONOWANANAZWAWYDRUKU, 1)
    FAIL(before, PROPONOWANYKONTRAHENTWYDRUKU, 1)
    FAIL(before, WYBORDRUKARKI, 1)
    FAIL(before, PRZYGOTUJDRUKARKE, 1)
    FAIL(before, DRUKPYTAJOUPROSZCZENIE, 0)
    FAIL(before, DRUKARKAPAPERSIZE, 0)
    FAIL(before, PRZYGOTUJPOLEWYDRUKU, 2)
    FAIL(before, DRUKROZPOCZNIJ, 0)
    FAIL(after, DRUKZAKONCZ, 0)
    FAIL(before, DRUKARKAPOCZATEK, 2)
    FAIL(before, DRUKARKAKONIEC, 1)
    FAIL(before, DRUKARKAKONIECTYLKOWYSLIJ, 0)
    FAIL(before, DRUKWYSLIJ, 1)
    FAIL(before, DRUKARKANASTEPNASTRONA, 2)
    FAIL(before, DRUKARKANOWASTRONA, 0)
    FAIL(before, DRUKARKASTRONAPASUJE, 2)
    FAIL(before, ZROBPODGLAD, 2)
};

struct FailingDrawing : Proxy<Drawing> {
    using Proxy::Proxy;
    // All drawing fails before it has an effect: the real host has drawn nothing for the failed
    // call, and there is nothing to release.
    FAIL(before, DRUKUJTEKST, 4)
    FAIL(before, DRUKUJTEKSTA, 4)
    FAIL(before, DRUKUJTEKSTAMIESCI, 3)
    FAIL(before, DRUKUJTEKSTAILES, 5)
    FAIL(before, DRUKUJTEKSTWIELKOSC, 3)
    FAIL(before, DRUKUJTEKSTACALE, 4)
    FAIL(before, DRUKUJTEKSTACALEW, 4)
    FAIL(before, DRUKUJTEKSTCALYWWIELULINIACH, 4)
    FAIL(before, DRUKUJTEKSTCALYWWIELULINIACHW, 4)
    FAIL(before, DRUKUJTEKSTCALYODLINII, 6)
    FAIL(before, DRUKUJTEKSTYDWA, 3)
    FAIL(before, DRUKUJTEKSTDZIEL, 5)
    FAIL(before, DRUKUJLINIA, 3)
    FAIL(before, DRUKUJPROST, 3)
    FAIL(before, DRUKUJPROSTR, 3)
    FAIL(before, DRUKUJPROSTG, 3)
    FAIL(before, DRUKUJPROSTW, 4)
    FAIL(before, DRUKARKALINIAPOZIOMA, 5)
    FAIL(before, DRUKARKALINIAPIONOWA, 4)
    FAIL(before, DRUKARKALINIAPIONOWASTART, 2)
    FAIL(before, DRUKARKALINIAPIONOWAKONIEC, 3)
    FAIL(before, QRCODE_PRINT, 4)
};

struct FailingPageHeaders : Proxy<PageHeaders> {
    using Proxy::Proxy;
    FAIL(before, DRUKUJDATE, 2)
    FAIL(before, DRUKNAGLOWEK, 5)
    FAIL(before, DRUKNAGLOWEKSTRONY, 5)
    FAIL(before, DRUKNAGLOWEKSTRONYUPROSZCZONY, 5)
    FAIL(before, DRUKUJFIRME, 4)
    FAIL(before, DRUKUJFIRMESKROCONA, 4)
    FAIL(before, DRUKUJFIRMEST, 4)
};

struct FailingFormats : Proxy<Formats> {
    using Proxy::Proxy;
    FAIL(before, ZLOTY, 1)
    FAIL(before, ZLOTYMPP, 2)
    FAIL(before, ZLOTYCENA, 1)
    FAIL(before, ZLOTYILOSC, 1)
    FAIL(before, ZLOTYILOSCMP, 1)
    FAIL(before, ZLOTYILOSCP, 1)
    FAIL(before, DTOCDRUK, 1)
};

struct FailingCharacterPrinter : Proxy<CharacterPrinter> {
    using Proxy::Proxy;
    // IGLOWAKONIEC and abandon both close what IGLOWASTART opened, so they reach the real printer
    // first. Were they to fail ahead of it, the job would stay open and no caller could put that
    // right.
    FAIL(before, IGLOWASTART, 0)
    FAIL(before, IGLOWALINIA, 1)
    FAIL(before, IGLOWANASTEPNASTRONA, 0)
    FAIL(after, IGLOWAKONIEC, 0)
    FAIL(after, abandon, 0)
    FAIL(before, IGLOWATEKST, 3)
    FAIL(before, IGLOWATEKSTA, 2)
};

struct FailingPrinterObjects : Proxy<PrinterObjects> {
    using Proxy::Proxy;
    // The objects come back as the real host made them, so calls on them run the callback only
    // where they pass through one of the proxies.
    FAIL(before, newTable, 0)
    FAIL(before, newPrintout, 1)
    FAIL(before, ProstePole, 1)
};

struct FailingCoreServices : Proxy<CoreServices> {
    using Proxy::Proxy;
    FAIL(before, newReplacer, 0)
    FAIL(before, loadXml, 1)
    FAIL(before, wczytaj, 1)
    FAIL(before, mailSignature, 0)
    FAIL(before, typTransakcji, 2)
    FAIL(before, wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc, 0)
    FAIL(before, sprzedazNaOdlegloscTowarowImportowanych, 0)
    FAIL(before, registerName, 1)
};

struct FailingWyborLoga : Proxy<WyborLoga> {
    using Proxy::Proxy;
    FAIL(before, drukujRozmiar, 4)
    FAIL(before, drukuj, 4)
};

struct FailingTables : Proxy<Tables> {
    using Proxy::Proxy;
    // Opening and locking fail before, closing and unlocking after. A failed RECLOCK thus leaves
    // no lock to release, and a failed RECUNLOCK has already released its own; the same goes for
    // OTWORZZBIOR with ZAMKNIJZBIOR and for XQL with XQLCLOSE.
    FAIL(before, XQL, 2)
    FAIL(before, XQLNEXT, 0)
    FAIL(after, XQLCLOSE, 0)
    FAIL(before, OTWORZZBIOR, 2)
    FAIL(after, ZAMKNIJZBIOR, 0)
    FAIL(before, RECLOCK, 1)
    FAIL(after, RECUNLOCK, 1)
};

struct FailingMessages : Proxy<Messages> {
    using Proxy::Proxy;
    // A failing question is not put to the real host, so the caller gets an exception and no
    // answer.
    FAIL(before, NIEPOWODZENIE, 1)
    FAIL(before, POWIADOMIENIE, 1)
    FAIL(before, PYTANIE, 1)
};

struct FailingSlownie : Proxy<Slownie> {
    using Proxy::Proxy;
    FAIL(before, liczba, 1)
    FAIL(before, liczbaTlumaczona, 1)
};

struct FailingKontrahent : Proxy<Kontrahent> {
    using Proxy::Proxy;
    FAIL(before, nazwa, 2)
    FAIL(before, nazwaMozliwieKrotka, 1)
    FAIL(before, nazwaIAdres, 1)
    FAIL(before, adres, 1)
    FAIL(before, ulica, 1)
    FAIL(before, kodIMiejscowosc, 1)
    FAIL(before, nip, 1)
    FAIL(before, nipKod, 1)
    FAIL(before, nipBezKodu, 1)
    FAIL(before, czyIncydentalny, 1)
    FAIL(before, kraj, 0)
    FAIL(before, powiazany, 0)
    FAIL(before, odczytaj, 0)
    FAIL(before, zbudujAdres, 1)
};

struct FailingFunkcjeMagazynu : Proxy<FunkcjeMagazynu> {
    using Proxy::Proxy;
    FAIL(before, PelenNumer, 1)
    FAIL(before, NumerDokumentu, 0)
    FAIL(before, numerDokumentuKorekta, 0)
    FAIL(before, NumerFaktury, 0)
    FAIL(before, NumerParagonu, 0)
    FAIL(before, DataParagonu, 0)
    FAIL(before, fakturaMarza, 0)
    FAIL(before, samofakturowanie, 0)
    FAIL(before, odwrotneObciazenie, 0)
    FAIL(before, pozaTerytoriumKraju, 0)
    FAIL(before, mechanizmPodzielonejPlatnosci, 0)
    FAIL(before, POWOD_K, 0)
    FAIL(before, gtu, 0)
    FAIL(before, funduszPromocji, 1)
    FAIL(before, oryginalKopia, 1)
    FAIL(before, drukujInformacjeORabacie, 1)
    FAIL(before, wartoscDokumentuNetto, 2)
    FAIL(before, przedstawicielHandlowy, 1)
    FAIL(before, OPIS, 1)
    FAIL(before, OPIS_RZ, 0)
    FAIL(before, stawkaVATwartosc, 2)
    FAIL(before, stawkaVAT, 2)
    FAIL(before, stawkaVATdruk, 2)
    FAIL(before, konwertujCeneNettoBrutto, 3)
    FAIL(before, kluczDokumentu, 1)
    FAIL(before, kluczSzablonu, 1)
    FAIL(before, kluczProdukcji, 2)
};

struct FailingWaluta : Proxy<Waluta> {
    using Proxy::Proxy;
    FAIL(before, obca, 1)
    FAIL(before, przelicznik, 1)
};

struct FailingKursy : Proxy<Kursy> {
    using Proxy::Proxy;
    FAIL(before, przelicz, 3)
    FAIL(before, zastosowanoKurs, 1)
};

struct FailingTranslator : Proxy<Translator> {
    using Proxy::Proxy;
    // TXTEND closes what TXTBEGIN opened, so it alone of these two fails after its effect.
    FAIL(before, TXTSELECTLANGUAGE, 0)
    FAIL(before, TXTBEGIN, 0)
    FAIL(after, TXTEND, 0)
    Text TXTDOCUMENT(const Text& dictionary) override {
        // Written out by hand because the moment of failure depends on the argument, which FAIL
        // cannot express. An empty dictionary counts as a release and takes effect before the call
        // fails; any other name fails without being set.
        return dictionary.empty() ? after(&Translator::TXTDOCUMENT, dictionary)
                                  : before(&Translator::TXTDOCUMENT, dictionary);
    }
    FAIL(before, TXTTRANSLATE, 1)
    FAIL(before, TXTLANGUAGE, 0)
    FAIL(before, TXTLANGUAGES, 0)
};

}  // namespace

// The order of the members matters, since they are initialized from top to bottom: the real host
// and the callback first, then the proxies that refer to them, then the Host built from the
// proxies. The proxies point at onCall inside this object, so it must stay where it was created.
struct FailingHost::Parts {
    Host& real;
    std::function<void()> onCall;

    FailingWorkAreas areas{real.areas, onCall};
    FailingVariables variables{real.variables, onCall};
    FailingClock clock{real.clock, onCall};
    FailingSurfaces surfaces{real.surfaces, onCall};
    FailingCompany oFirma{real.oFirma, onCall};
    FailingApplicationServices application{real.application, onCall};
    FailingTransferForms transferForms{real.transferForms, onCall};
    FailingPrinter printer{real.printer, onCall};
    FailingDrawing drawing{real.drawing, onCall};
    FailingPageHeaders headers{real.headers, onCall};
    FailingFormats formats{real.formats, onCall};
    FailingCharacterPrinter characterPrinter{real.characterPrinter, onCall};
    FailingPrinterObjects printerObjects{real.printerObjects, onCall};
    FailingCoreServices core{real.core, onCall};
    FailingWyborLoga WYBORLOGA{real.WYBORLOGA, onCall};
    FailingTables tables{real.tables, onCall};
    FailingMessages messages{real.messages, onCall};
    FailingSlownie SLOWNIE{real.SLOWNIE, onCall};
    FailingKontrahent KONTRAHENT{real.KONTRAHENT, onCall};
    FailingFunkcjeMagazynu FUNKCJEMAGAZYNU{real.FUNKCJEMAGAZYNU, onCall};
    FailingWaluta WALUTA{real.WALUTA, onCall};
    FailingKursy KURSY{real.KURSY, onCall};
    FailingTranslator translator{real.translator, onCall};

    // The braces follow the groups of Host and the places within them, so a new interface has to
    // go in at its own position. Those given as real.something are not wrapped: calls made
    // directly on them go to the real host without running the callback.
    Host host{
        {areas, variables, clock, surfaces},
        {oFirma, application, transferForms},
        {printer, drawing, headers, formats, characterPrinter, printerObjects},
        {core, WYBORLOGA, real.windows},
        {tables, messages, SLOWNIE},
        {KONTRAHENT, FUNKCJEMAGAZYNU, real.FUNKCJEKSIEGOWE, real.FUNKCJEROZLICZENIA, WALUTA, KURSY, real.STAWKIVAT,
         real.EWIDENCJE, real.KODKRAJU, real.ROZLICZENIEKWARTALNE, real.NUMERFAKTURY, real.SZABLONY, real.lumpSum},
        {translator},
    };
};

// Parts is created in place on the heap, so its inner references stay valid even if the pointer to
// it changes hands. Only the first two members are given here; the others come from their own
// initializers.
FailingHost::FailingHost(Host& real, std::function<void()> onCall) : parts_(new Parts{real, std::move(onCall)}) {}

// Defined here, below Parts, because an owning smart pointer can delete only a complete type.
FailingHost::~FailingHost() = default;

Host& FailingHost::host() {
    // The reference is good only as long as this FailingHost lives.
    return parts_->host;
}

}  // namespace selvane::test
