/*
 * Builds the objects that hold print settings, company data and options, filled with their start
 * values, and stores them in the host's variables. Lists of `Default` entries say which members
 * exist; `objectOf` turns a list into a new `PlainObject`, and `setDefaultSettings` puts five such
 * objects under their owner names. The print settings exist twice, as a saved object and as a
 * working copy, and only the working copy gets the `kopiuj` method, through which it copies the
 * members of another object.
 */
#include "host/session/default.h"
#include "host/session/defaults.h"
#include "host/session/plain_object.h"
#include "platform/variables.h"

namespace selvane::standin {
namespace {

// Used for both the saved and the working object, so a setting added here appears in both.
// `Default` takes any `Value`, whatever the type of the name, so a start value of the wrong kind
// still compiles: `DrukujPrzelewNaFakturze` starts as the number 1, `DrukujDateZaplatyNaFakturze`
// as true.
Defaults printSettings() {
    return {
        {IloscDrukowanychFaktur, 1},
        {IloscDrukowanychWZ, 1},
        {DrukujPrzelewNaFakturze, 1},
        {DrukowanaFakturaOryginalKopia, 1},
        {WysylanaFakturaOryginalKopia, 1},
        {nWyrownanieQR, 1},
        {FakturaWewnetrznaNazwa, ""},
        {cFakturaDrukujPodpisOdbiorcy, ""},
        {DoNazwyPDFDodajRokMiesiac, false},
        {DoNazwyPDFDodajKwoteBrutto, false},
        {DrukujRachunekZamiastFaktura, false},
        {FormatFaktury, 0},
        {WielkoscCzcionkiFaktury, 1},
        {WielkoscCzcionkiFakturyUwagi, 0},
        {RedukcjaProcentowaOdstepow, 0},
        {nDrukujOdsuniecieRamkiFirmy, 0},
        {nSzerokoscLogaWRamceFirmy, 0},
        {MiejsceNaPodpisyNaFakturze, 15},
        {FormatFakturyNabywcaX, 100},
        {FormatFakturyNabywcaY, 55},
        {FormatFakturyNabywcaSz, 85},
        {FormatFakturyNabywcaWy, 35},
        {FormatFakturyFormyPodNabywca, false},
        {lFakturaDrukujKolejneStronyBezPelnegoNaglowka, false},
        {lFakturaDrukujLogoNaCalaSzerokosc, false},
        {lFakturaDrukujLogoWypelnijGoreAutomatycznie, false},
        {lFakturaDrukujLogoNaDoleNaCalaSzerokosc, false},
        {lFakturaDrukujLogoNaDoleNaSamymDole, false},
        {lDodatkowyOdstepPoRazem, false},
        {lDodatkowyOdstepPoSlownie, false},
        {lDrukujStopkeFakturyNaDole, false},
        {lFakturaDrukujStopkeWysrodkowana, false},
        {DrukujNaFakturzeNazwaTowaruUslugiWJednejKolumnie, false},
        {lFakturaDrukujKraj, false},
        {lFakturaUkryjNIPFirmyNaWydruku, false},
        {lFakturaDrukujKontoWNaglowku, false},
        {lFakturaDrukujTelefonWNaglowku, false},
        {lFakturaDrukujEMailWNaglowku, false},
        {DrukujOdbiorcaFakturyRachunku, false},
        {DrukujDataSprzedazy, false},
        {DrukujDateZaplatyNaFakturze, true},
        {DrukujFakturyZaplaconoPozostalo, true},
        {DrukujNiezaplaconeFakturyNaFakturze, false},
        {DrukujPrzelewQRNaFakturze, false},
        {lFakturaDrukujJednostkeMiary, true},
        {FakturaDrukujWartoscVAT, true},
        {FakturaDrukujWartoscBrutto, true},
        {FakturaDrukujZawszePelnaTabeleSum, false},
        {lFakturaDrukujZawszeWartoscVATWPodsumowaniu, false},
        {FakturaOODrukujTabelaSum, 0},
        {FakturaProformaZVAT, true},
        {FakturaMarzaCenaJednostkowaIWartosc, true},
        {lFakturaDrukujWszystkiePozycjeFakturKorygujacych, false},
        {lFakturaDrukujPozycjaNieZnajdowalaSieNaFakturzeKorygowanej, false},
        {lFakturaDrukujOsobaZamiastPodpisOsoby, false},
        {lFZDrukujSzczegolyZamowienia, true},
        {lFZDrukujUkryjTerminRealizacji, false},
        {DrukujNaFakturzeZezwolNaPKWIUNaFakturzeZaliczkowej, false},
        {lDrukujLacznaWageNaWZ, false},
        {lDrukujStopkeWZNaDole, false},
        {lRWPWDrukujBrutto, false},
        {lPZDrukujWartoscWZlotowkach, false},
        {ZamowDrukujRabat, false},
        {ZamowDrukujNettoIBrutto, false},
        {OfertaDrukujRabat, false},
        {OfertaDrukujNettoIBrutto, false},
    };
}

// The two Netto flags are the only ones here that start true.
Defaults companyMembers() {
    return {
        {WystawiajFakturyBezPodpisu, false},
        {drukujBezKwotySlownieNaFakturze, false},
        {drukujRabat, false},
        {MagazynZezwolenie, false},
        {MagazynRegon, false},
        {CzyMiejsce, false},
        {Faktura_OO, false},
        {NettoNiePodlegaVAT, true},
        {NettoZwolnioneVAT, true},
        {PodstawaZwolnieniaZVAT, ""},
        {oddzialFirmy, ""},
    };
}

Defaults companySettings() {
    return {
        {FWRPLN, false},   {NSNFAKTURA, false}, {NDGTU, false},  {NDIOWWZ, false},
        {ND_WZVAT, false}, {WZWAGA, false},     {ST_DPK, false},
    };
}

// Makes a new object at each call, so two objects built from the same list can be changed
// independently.
std::shared_ptr<PlainObject> objectOf(const Defaults& members) {
    auto object = std::make_shared<PlainObject>();
    for (const Default& member : members) object->addMember(member.name, member.value);
    return object;
}

std::shared_ptr<PlainObject> workingCopy() {
    auto copy = objectOf(printSettings());
    // The lambda is stored in the object it works on, so it captures a reference: a captured
    // `shared_ptr` would make the object own itself and never be freed. The reference outlives the
    // local `copy`, because the object stays on the heap under the returned pointer.
    copy->addMethod("kopiuj", [&settings = *copy](std::span<Value> arguments) {
        // A call without arguments reads an empty `Value` instead of indexing past the end of the
        // span.
        const Input source(arguments.empty() ? Value() : arguments[0], "argument 1");
        settings.copyMembers(*source.as<std::shared_ptr<PlainObject>>());
        return Value();
    });
    return copy;
}

}  // namespace

// A second call stores new objects, and a pointer kept from the first still leads to the old ones.
void setDefaultSettings(Variables& variables) {
    variables.set(owner::savedSettings, objectOf(printSettings()));
    variables.set(owner::settings, workingCopy());
    variables.set(owner::company, objectOf(companyMembers()));
    variables.set(owner::companySettings, objectOf(companySettings()));
    variables.set(owner::options, objectOf({{ukryjWartoscZero, false}}));
}

}  // namespace selvane::standin
