/*
 * Checks the printed blocks that describe the parties to a document: seller, issuer, farmer,
 * contractor, recipient and the company as buyer. A test fills a Trial with tables and settings,
 * runs a block by name at a fixed position, then reads back the texts, boxes and rules from the
 * recorded page. The returned number matters as much as the drawing: some blocks return the y
 * where they ended, others the height they used. Coordinates grow upwards, so each further line
 * lowers y by 50.
 */
#include <gmock/gmock.h>

#include "exports/exports.h"
#include "marking_translator.h"
#include "support/checks.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Fills a positional argument that is left unset so that the block uses its own default.
const Value nil;

// The full fixture: nearly every optional line has data and its setting switched on. A # inside a
// name or address marks a line break, so "Młyn Nowak#s.c." prints as two lines here. BETA has a
// recipient's town but no recipient's name, which the recipient test relies on.
constexpr const char* parties = R"({
  "select": "TOWAR",
  "tables": {
    "FIRMA": [{"NAZWAPELNA": "Młyn Nowak#s.c.", "KOD": "05-123", "MIEJSCOWOS": "Wólka", "ULICA": "Polna", "NRDOMU": "5",
               "NRLOKALU": "2", "POCZTA": "Pułtusk", "KRAJ": "Polska", "MIEJSCE_DZ": "Hala 3", "NIP": "111-22-33",
               "REGON": "R1", "KRS": "K1", "ZEZWOLENIE": "Z1", "BDO": "B1", "KONTO": "11 22", "TELEFON": "555",
               "EMAIL": "a@b.example", "ADRES_KOR": "Skrytka 7#Pułtusk", "MW_NAZWA": "Biuro#Lis", "MW_ADRES2": "Ełk"}],
    "KONTAB": [{"KONTO": "11 22", "BANK": "Kasa", "SWIFT": "KASAPLP0"}],
    "WSPOLNIK": [{"IMIE": "Jan", "NAZWISKO": "Nowak", "KOD": "05-123", "MIEJSCOWOS": "Wólka", "NRDOMU": "15",
                  "NIP": "9-9", "BANK": "Własny", "KONTO": "77"}, {"IMIE": "Drugi"}],
    "KLIENT": [{"NAZWA_SKR": "ALFA", "NAZWA_PEL": "Alfa#sp. j.", "ADRES": "Długa 1", "KOD": "00-001", "MIASTO": "Płock",
                "KRAJ": "Polska", "NIP": "44-55", "PESEL": "P2", "ZEZWOLENIE": "Z2", "BDO": "B2", "REGON": "R2",
                "TELEFON": "666", "BANK": "Rolny", "KONTO": "88", "DOWOD": "AB1", "DOWOD_DATA": "2020-02-03",
                "DOWOD_ORG": "Wójt", "O_NAZWA": "Skład#nr 2", "O_KOD": "00-002", "O_MIASTO": "Łódź", "O_ADRES": "Krótka 2"},
               {"NAZWA_SKR": "BETA", "NAZWA_PEL": "Beta", "O_MIASTO": "Łódź"}]
  },
  "variables": {"SprzedawcaWJednejLinii": false, "NaFADrukujSkroconaNazwe": true},
  "settings": {"lFakturaDrukujKontoWNaglowku": true, "lFakturaDrukujTelefonWNaglowku": true,
               "lFakturaDrukujEMailWNaglowku": true},
  "oFirma": {"CzyMiejsce": true, "MagazynZezwolenie": true, "MagazynRegon": true, "oddzialFirmy": "Oddział A"}
})";

// Laid over the full fixture, this turns optional lines off while the table data stays, so a line
// that disappears does so because of a setting and not for want of data.
constexpr const char* fewLines = R"({
  "variables": {"SprzedawcaWJednejLinii": true, "NaFADrukujSkroconaNazwe": false},
  "settings": {"lFakturaDrukujKontoWNaglowku": false, "lFakturaDrukujTelefonWNaglowku": false,
               "lFakturaDrukujEMailWNaglowku": false, "lFakturaUkryjNIPFirmyNaWydruku": true},
  "oFirma": {"CzyMiejsce": false, "MagazynZezwolenie": false, "MagazynRegon": false, "oddzialFirmy": ""}
})";

/// A block at x 100 and y 2000, 1240 wide, in lines of 50.
Value::Array arguments(const Value::Array& own) {
    // The leading values are the same for all blocks: an unset first argument, then x, y, width
    // and line height. The block's own arguments follow, so their positions in the tests count
    // from after these five.
    Value::Array all{nil, 100, 2000, 1240, 50};
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

// Each call produces a page of its own, which is why tests that print twice read page 2 or page
// -1. The check after the call confirms that the block left the host as it should be between runs.
double print(Trial& trial, Name block, const Value::Array& own = {}) {
    const double result = trial.callBlock(block, arguments(own)).number();
    expectHostAtRest(trial);
    return result;
}

// Returns only the texts holding a "<", because the marking translator wraps what it translates in
// angle brackets. It draws directly rather than through print, since the block has to run on the
// host that carries the translator.
Strings translatedTexts(Name block, const Value::Array& own) {
    Trial trial(parties);
    MarkingTranslator translator;
    Host host = translator.in(trial.host());
    Value::Array all = arguments(own);
    trial.draw([&] { call(host, block, all); });

    Strings marked;
    for (const std::string& text : trial.texts()) {
        if (text.find('<') != std::string::npos) marked.push_back(text);
    }
    return marked;
}

// The text starts 20 below the top at 1980 and takes 16 lines, ending at 1180; the frame reaches
// 20 further, to 1160. REGON shares the sixth line with NIP and starts halfway across the 1200
// wide text, at 110 + 600 = 710.
TEST(SellerBlock, PrintsEveryLineInABox) {
    Trial trial(parties);
    EXPECT_EQ(print(trial, "DRUKUJMFIRMA"), 1980 - 16 * 50);

    const Page page = trial.page();
    EXPECT_THAT(page.lines(),
                ElementsAre("Młyn Nowak", "s.c.", "05-123 Wólka, Polna 5/2",
                            "Miejsce prowadzenia działalności:", "Hala 3", "NIP: 111-22-33 | REGON: R1", "Oddział A",
                            "KRS: K1", "Zezwolenie: Z1", "BDO: B1", "Bank: Kasa    Swift: KASAPLP0", "Konto: 11 22",
                            "555", "Adres e-mail: a@b.example", "Adres korespondencyjny: Skrytka 7", "Pułtusk"));
    EXPECT_EQ(page.box("Młyn Nowak"), (Rect{110, 1930, 1310, 1980}));
    EXPECT_EQ(page.box("REGON"), (Rect{710, 1680, 1210, 1730}));
    EXPECT_THAT(page.boxes(), ElementsAre(Rect{95, 1160, 1325, 2000}));
}

// Given in the title's place, "br" is not printed and takes the frame away. With NIP hidden, REGON
// moves from the middle of the line to its left edge, and the name is joined into one line.
TEST(SellerBlock, LeavesOutWhatTheSettingsHide) {
    Trial trial(parties, fewLines);
    print(trial, "DRUKUJMFIRMA", {"br"});

    const Page page = trial.page();
    EXPECT_THAT(page.lines(), ElementsAre("Młyn Nowak s.c.", "05-123 Wólka, Polna 5/2", "REGON: R1", "KRS: K1",
                                          "BDO: B1", "Adres korespondencyjny: Skrytka 7", "Pułtusk"));
    EXPECT_EQ(page.box("REGON").left, 110);
    EXPECT_THAT(page.boxes(), IsEmpty());
    EXPECT_THAT(page.rules(), IsEmpty());
}

// A title pushes the top edge and the text down by 25, so the text starts at 1955 and two empty
// lines end at 1855. The edge stops at 185 to leave room for the title, which gives five rules:
// two sides, the bottom and a top in two pieces.
TEST(SellerBlock, TitleLowersAndBreaksTheTopEdge) {
    Trial trial(parties, R"({"tables": {"FIRMA": []}, "oFirma": {"oddzialFirmy": ""}})");
    EXPECT_EQ(print(trial, "DRUKUJMFIRMA", {"Sprzedawca"}), 1855) << "an empty name and address still take their lines";

    const Page page = trial.page();
    EXPECT_EQ(page.box("Sprzedawca").bottom, 1950);
    EXPECT_EQ(page.box("Sprzedawca").height(), 60);
    EXPECT_TRUE(page.hasRule({95, 1975}, {185, 1975}));
    EXPECT_FALSE(page.hasRule({185, 1975}, {1325, 1975}));
    EXPECT_TRUE(page.hasRule({95, 1835}, {1325, 1835}));
    EXPECT_THAT(page.columnRules(1900), ElementsAre(95, 1325));
    EXPECT_EQ(page.rules().size(), 5U);
}

// The account equals the one in KONTAB, whose bank is Kasa. The bare "Bank:" therefore proves that
// an account passed by the caller is not looked up and that its bank name must be passed too.
TEST(SellerBlock, PrintsAGivenAccountWithoutLookingItUp) {
    Trial trial(parties);
    print(trial, "DRUKUJMFIRMA", {nil, nil, nil, "ignored", nil, "11 22"});
    EXPECT_TRUE(trial.page().has("Bank:"));
    EXPECT_TRUE(trial.page().has("Konto: 11 22"));
}

TEST(SellerBlock, LogoFillsTheRoomLeftOrIsFittedToTheText) {
    // Replaces the real logo drawing with a square one that takes the smaller side of the room
    // offered, and records where it was drawn instead of drawing it.
    struct SquareLogo : WyborLoga {
        Size drukujRozmiar(Surface&, Point, Size box, Logo) override {
            const double side = std::min(box.width, box.height);
            return {side, side};
        }
        void drukuj(Surface&, Point corner, Size box, Logo) override {
            drawn.push_back({corner.x, corner.y, corner.x + box.width, corner.y + box.height});
        }
        std::vector<Rect> drawn;
    };
    // Without fitting, the text stays at 110 and the logo has to end at 100. With fitting, the
    // logo grows to the height of the text and the text moves right to 380, taking the right edge
    // of the frame from 1325 to 1595.
    struct Case {
        bool fit;
        double textX;
        double logoRight;
    };
    // Seven lines make the fitted logo 350 wide.
    for (const auto [fit, textX, logoRight] : {Case{false, 110, 100}, Case{true, 380, 360}}) {
        SCOPED_TRACE(fit);
        Trial trial(parties, fewLines);
        trial.set(lFakturaDrukujLogoWypelnijGoreAutomatycznie, fit);
        SquareLogo logo;
        const Host& real = trial.host();
        // The host is put together from the real one's parts, with only the logo drawing
        // exchanged, so settings, tables and surface are still those of the Trial.
        Host host{real, real, real, {real.core, logo, real.windows}, real, real, real};
        Value::Array all = arguments({"", true, 1});
        trial.draw([&] { call(host, "DRUKUJMFIRMA", all); });

        EXPECT_EQ(trial.page().count("KRS: K1"), 1) << "measuring draws nothing";
        EXPECT_EQ(trial.page().box("KRS").left, textX);
        EXPECT_THAT(trial.page().boxes(), ElementsAre(Rect{5, 1610, textX + 1215, 2000}));
        ASSERT_EQ(logo.drawn.size(), 1U);
        // The logo is recorded in device units while the block works in its own, so expected
        // positions are scaled by these ratios and shifted by the printer's offsets. The height is
        // a difference of two positions, so only the scale applies to it.
        const double across = host[DrukarkaWX] / host[DrukarkaPX];
        const double down = host[DrukarkaWY] / host[DrukarkaPY];
        EXPECT_NEAR(logo.drawn[0].left, 20 * across - host[DrukarkaX], 1e-6);
        EXPECT_NEAR(logo.drawn[0].right, logoRight * across - host[DrukarkaX], 1e-6);
        EXPECT_NEAR(logo.drawn[0].bottom, 1630 * down - host[DrukarkaY], 1e-6);
        EXPECT_NEAR(logo.drawn[0].height(), 350 * down, 1e-6);
    }
}

TEST(OwnCompany, EachBlockHasItsOwnFormOfAddressAndTaxNumber) {
    // An address with neither street nor flat, delivered through another post office: the house
    // number then follows the name of the place, as in "Wólka 5".
    const std::vector<Condition> village{DR_POCZTA.is(true), ULICA.is(""), NRLOKALU.is("")};
    // Each case changes the company row and names one line that must appear. The same data comes
    // out differently per block: without a street one prints "05-123 Wólka 5/2  Polska", another
    // "Wólka 5/2, 05-123 Pułtusk". A country code in NIP_KOD goes before the number and removes
    // its dashes, giving "PL 1112233".
    const struct {
        const char* block;
        Value::Array own;
        std::vector<Condition> company;
        const char* line;
    } cases[] = {
        {"DRUKUJMFIRMA", {}, {DR_POCZTA.is(true)}, "Wólka, Polna 5/2  05-123 Pułtusk  Polska"},
        {"DRUKUJMFIRMA", {}, {ULICA.is("")}, "05-123 Wólka 5/2  Polska"},
        {"DRUKUJMFIRMA", {}, {KOD.is(""), MIEJSCOWOS.is(""), KRAJ.is("")}, "Polna 5/2"},
        {"DRUKUJMFIRMA", {}, {NIP_KOD.is("PL")}, "NIP: PL 1112233"},
        {"DRUKUJMKONTRAHENTRR", {}, {}, "05-123 Wólka Polna 5/2"},
        {"DRUKUJMKONTRAHENTRR", {}, village, "Wólka 5 05-123 Pułtusk"},
        {"DRUKUJMKONTRAHENTRR", {nil, "", nil, nil, nil, true}, village, "05-123 Wólka"},
        {"DRUKUJMKONTRAHENTRR", {nil, "", nil, nil, nil, true}, {}, "Polna 5/2"},
        {"DRUKUJFIRMEK", {}, {ULICA.is("")}, "Wólka 5/2, 05-123 Pułtusk"},
        {"DRUKUJFIRMEK", {}, {POCZTA.is("Wólka"), DR_POCZTA.is(true)}, "05-123 Wólka, Polna 5/2"},
        {"DRUKUJFIRMEK", {}, {}, "Młyn Nowak s.c."},
    };
    for (const auto& [block, own, company, line] : cases) {
        Trial trial(parties, R"({"settings": {"lFakturaDrukujKraj": true}})");
        // The first list selects the row and the second gives the new values. A new Trial for each
        // case keeps these changes from reaching the next one.
        trial.update(table::FIRMA, {KRS.is("K1")}, company);
        print(trial, block, own);
        EXPECT_TRUE(trial.page().has(line)) << block << " lacks " << line << "\n" << trial.page();
    }
}

// WSPOLNIK holds two partners and only the first is printed. An account argument of 0 means none
// was given, so the partner's own bank and account appear; "33" replaces both with the values
// passed.
TEST(NaturalPersonBlock, PrintsTheFirstPartnerWithTheirOwnOrTheGivenAccount) {
    Trial trial(parties);
    EXPECT_EQ(print(trial, "DRUKUJMFIRMAOSOBAFIZYCZNA", {"", false, 1, 0, false, 0}), 1730);
    EXPECT_THAT(trial.page().lines(),
                ElementsAre("Jan Nowak", "05-123 Wólka 15", "NIP: 9-9", "Bank: Własny", "Konto: 77"));

    print(trial, "DRUKUJMFIRMAOSOBAFIZYCZNA", {"", false, 0, 0, false, "33", "Obcy", "OBCY"});
    EXPECT_TRUE(trial.page(2).contains("Bank: Obcy    Swift: OBCY Konto: 33"));
}

// Without the M_WYSTAW flag the block returns the y it was given, 2000, and draws no text. With
// it, everything stands one line lower: the frame starts at 1950, the text at 1930, and three
// lines end at 1780.
TEST(IssuerBlock, StandsALineLowerAndOnlyWhenThereIsAnIssuer) {
    Trial trial(parties);
    EXPECT_EQ(print(trial, "DRUKUJMWYSTAWCA", {"Wystawca"}), 2000);
    EXPECT_THAT(trial.texts(), IsEmpty());

    trial.update(table::FIRMA, {KRS.is("K1")}, {M_WYSTAW.is(true)});
    EXPECT_EQ(print(trial, "DRUKUJMWYSTAWCA"), 1780);
    EXPECT_THAT(trial.page(-1).lines(), ElementsAre("Biuro", "Lis", "Ełk"));
    EXPECT_THAT(trial.page(-1).boxes(), ElementsAre(Rect{105, 1760, 1355, 1950}));
}

// Twelve texts take only eleven lines, because the title sits on the top edge and uses none. In
// the shared lines the second column starts at 5/12 of the 1220 wide text for PESEL and at 7/12
// for the date.
TEST(FarmerBlock, PrintsEveryLine) {
    Trial trial(parties);
    EXPECT_EQ(print(trial, "DRUKUJMFIRMARR", {"Sprzedawca", "ALFA"}), 1980 - 11 * 50);

    const Page page = trial.page();
    EXPECT_THAT(page.lines(),
                ElementsAre("Sprzedawca", "Alfa", "sp. j.", "00-001 Płock, Długa 1", "Polska", "666",
                            "NIP: 44-55 | PESEL: P2", "Zezwolenie: Z2    BDO: B2    REGON: R2", "Bank: Rolny",
                            "Konto: 88", "Nr dokumentu: AB1 | Data wydania: 03-02-2020", "Wydany przez: Wójt"));
    EXPECT_NEAR(page.box("PESEL").left, 120 + 1220 * 5.0 / 12, 1e-6);
    EXPECT_NEAR(page.box("Data wydania").left, 120 + 1220 * 7.0 / 12, 1e-6);
    EXPECT_TRUE(page.hasRule({105, 2000}, {195, 2000})) << "the title does not lower the top edge";
}

// Three texts but four lines, 1980 - 200 = 1780: the empty address still takes its line. REGON has
// data but is switched off, and the issuing body is not printed for a farmer without a document
// number. PESEL moves to the left edge when there is no NIP.
TEST(FarmerBlock, DropsEmptyLinesButNotTheAddress) {
    Trial trial(parties, fewLines);
    trial.update(table::KLIENT, {NAZWA_SKR.is("BETA")},
                 {PESEL.is("P3"), DOWOD_ORG.is("Wójt"), REGON.is("R3"), BDO.is("B3")});
    EXPECT_EQ(print(trial, "DRUKUJMFIRMARR", {"", "BETA"}), 1780);
    EXPECT_THAT(trial.page().lines(), ElementsAre("Beta", "PESEL: P3", "BDO: B3"));
    EXPECT_EQ(trial.page().box("PESEL").left, 120);
}

// A short name not found in KLIENT is trimmed and printed as the only line, and the frame closes
// around it 20 below the end of the text.
TEST(FarmerBlock, PrintsAnUnknownFarmersShortNameAlone) {
    Trial trial(parties, fewLines);
    EXPECT_EQ(print(trial, "DRUKUJMFIRMARR", {"", "  GAMMA  "}), 1980 - 50);
    EXPECT_THAT(trial.page().lines(), ElementsAre("GAMMA"));
    EXPECT_EQ(trial.page().box("GAMMA").left, 120);
    EXPECT_THAT(trial.page().boxes(), ElementsAre(Rect{105, 1910, 1355, 2000}));
}

// Unlike the seller's block, this one returns a height: eleven lines of 50, the title among them,
// make 550. The sixth argument adds the short name in brackets. The proposed contractor is
// recorded with its trailing blanks, exactly as passed.
TEST(ContractorBlock, PrintsEveryLineAndReturnsItsHeight) {
    Trial trial(parties);
    EXPECT_EQ(print(trial, "DRUKUJMKONTRAHENT", {"ALFA  ", "Nabywca", "ignored", nil, nil, true}), 550);
    EXPECT_THAT(trial.page().lines(), ElementsAre("Nabywca", "Alfa", "sp. j.", "Długa 1", "00-001 Płock", "Polska",
                                                  "NIP: 44-55", "Zezwolenie: Z2", "BDO: B2", "REGON: R2", "[ALFA]"));
    EXPECT_EQ(trial.page().box("Nabywca").left, 200);
    EXPECT_THAT(trial.page().rules(), IsEmpty());
    EXPECT_EQ(trial.printerLog().proposedContractor, "ALFA  ");
}

// A blank title alone takes no space, so only the name's 50 remain. When the last argument asks
// for the rule, the title's line is kept, giving 100, and the two pieces of the rule meet at 200
// with no gap.
TEST(ContractorBlock, AnEmptyTitleTakesALineOnlyWithTheRule) {
    Trial trial(parties);
    EXPECT_EQ(print(trial, "DRUKUJMKONTRAHENT", {"BETA", "  "}), 50);
    EXPECT_EQ(print(trial, "DRUKUJMKONTRAHENT", {"BETA", "", nil, nil, nil, nil, true}), 100);
    EXPECT_TRUE(trial.page(2).hasRule({100, 1975}, {200, 1975}));
    EXPECT_TRUE(trial.page(2).hasRule({200, 1975}, {1340, 1975}));
}

// The document's number comes before the contractor's NIP, and PESEL serves only when neither
// exists. A blank document number counts as none, a country code without a NIP is ignored, and
// with wanted off nothing is printed, not even a document number.
TEST(ContractorBlock, PrintsAtMostOneTaxNumber) {
    const struct {
        std::vector<Condition> contractor;
        const char* ofDocument;
        bool wanted;
        Strings line;
    } cases[] = {
        {{NIP.is("4-5"), PESEL.is("P")}, " ", true, {"NIP: 4-5"}},
        {{NIP.is("4-5"), NIP_KOD.is("DE")}, "", true, {"NIP: DE 45"}},
        {{NIP.is("4-5")}, "PL 6-7 ", true, {"NIP: PL 6-7"}},
        {{NIP_KOD.is("DE"), PESEL.is("P")}, "", true, {"PESEL: P"}},
        {{}, "", true, {}},
        {{NIP.is("4-5"), PESEL.is("P")}, "6", false, {}},
    };
    for (const auto& [contractor, ofDocument, wanted, line] : cases) {
        Trial trial(parties);
        trial.update(table::KLIENT, {NAZWA_SKR.is("BETA")}, contractor);
        print(trial, "DRUKUJMKONTRAHENT", {"BETA", "", 0, ofDocument, nil, nil, nil, wanted});
        // Reading only below 1950 leaves out the first line, which holds the contractor's name, so
        // what remains is the tax number or nothing.
        EXPECT_EQ(trial.page().within({0, 0, 2100, 1950}), line);
    }
}

// For an unknown contractor the trimmed name is the whole content: the tax number 123 and the
// bracketed short name are dropped although they were passed. The recipient block has nothing to
// show and returns 0.
TEST(ContractorBlock, AContractorThatIsNotThereIsPrintedAsFreeText) {
    Trial trial(parties);
    EXPECT_EQ(print(trial, "DRUKUJMKONTRAHENT", {"Jan Obcy ", "Nabywca", 0, "123", nil, true}), 100);
    EXPECT_EQ(print(trial, "DRUKUJMFIRMARR", {"", "Jan Obcy ", 0, "123"}), 1930);
    EXPECT_EQ(print(trial, "DRUKUJMKONTRAHENTODBIORCA", {"Jan Obcy", "Odbiorca"}), 0);
    EXPECT_THAT(trial.texts(), ElementsAre("Nabywca", "Jan Obcy", "Jan Obcy"));
}

TEST(ContractorBlock, ThatCannotBeQueriedDrawsNothing) {
    // Drawn as free text, the short name passed for a contractor that is not on file.
    for (const Name block : {"DRUKUJMKONTRAHENT", "DRUKUJMFIRMARR", "DRUKUJMKONTRAHENTODBIORCA"}) {
        SCOPED_TRACE(block.str());
        Trial trial(parties, R"({"failingQueries": ["KLIENT"]})");
        // The farmer's block takes its title first, so the short name has to go second there.
        const Value::Array own = block == Name("DRUKUJMFIRMARR") ? Value::Array{"", "ALFA"} : Value::Array{"ALFA"};
        EXPECT_THAT([&] { print(trial, block, own); },
                    ThrowsMessage<Error>(HasSubstr(block.str() + ": KLIENT cannot be queried")));
        EXPECT_THAT(trial.texts(), IsEmpty());
        // When the block throws, print never reaches its own check, so the state of the host after
        // a failure has to be checked here.
        expectHostAtRest(trial);
    }
}

// BETA has only a recipient's town, which is not enough to print anything. For ALFA the first line
// starts at 1925, since 75 are kept for the title even when it is empty; three lines then bring
// the height to 225.
TEST(RecipientBlock, NeedsARecipientsNameAndAlwaysKeepsTheTitlesLine) {
    Trial trial(parties);
    EXPECT_EQ(print(trial, "DRUKUJMKONTRAHENTODBIORCA", {"BETA", "Odbiorca"}), 0);
    EXPECT_EQ(print(trial, "DRUKUJMKONTRAHENTODBIORCA", {"ALFA", ""}), 225);
    EXPECT_THAT(trial.texts(), ElementsAre("Skład", "nr 2", "00-002 Łódź, Krótka 2"));
    EXPECT_EQ(trial.page(-1).box("Skład").top, 1925);
}

// Name, address and numbers come from FIRMA, and the contractor appears only as [ALFA] at the end.
// Under the reduced settings the permit, REGON and that last line disappear, while KRS and BDO
// still share one line.
TEST(CompanyAsBuyerBlock, PutsTheRegistrationsOnOneLine) {
    Trial trial(parties);
    EXPECT_EQ(print(trial, "DRUKUJMKONTRAHENTRR", {"ALFA", "Nabywca", 0, nil, true}), 350);
    EXPECT_THAT(trial.page().lines(),
                ElementsAre("Nabywca", "Młyn Nowak", "s.c.", "05-123 Wólka Polna 5/2", "NIP: 111-22-33",
                            "KRS: K1    Zezwolenie: Z1    BDO: B1    REGON: R1", "[ALFA]"));
    EXPECT_TRUE(trial.page().hasRule({100, 1975}, {200, 1975}));

    Trial hidden(parties, fewLines);
    EXPECT_EQ(print(hidden, "DRUKUJMKONTRAHENTRR", {"ALFA", "", 0, nil, true}), 250);
    EXPECT_EQ(hidden.page().lines().back(), "KRS: K1    BDO: B1");
}

// A true flag keeps captions untranslated and false translates them, but the defaults differ: the
// seller's block translates when the flag is unset, the others leave title and NIP alone. Country
// and registrations in the contractor's and farmer's blocks are translated even then. Data such as
// names and numbers is never marked.
TEST(PartyBlocks, TranslateCaptionsByTheirOwnDefaults) {
    EXPECT_THAT(translatedTexts("DRUKUJMFIRMA", {"Sprzedawca"}),
                ElementsAre("<Sprzedawca>", "<NIP>: 111-22-33", "<REGON>: R1", "<KRS>: K1", "<Zezwolenie>: Z1",
                            "<BDO>: B1", "<Bank>: Kasa    <Swift>: KASAPLP0", "<Konto>: 11 22",
                            "<Adres e-mail>: a@b.example", "<Adres korespondencyjny>: Skrytka 7"));
    EXPECT_THAT(translatedTexts("DRUKUJMFIRMA", {"Sprzedawca", nil, nil, nil, true}), IsEmpty());
    EXPECT_THAT(translatedTexts("DRUKUJMKONTRAHENT", {"ALFA", "Nabywca"}),
                ElementsAre("<Polska>", "<Zezwolenie>: Z2", "<BDO>: B2", "<REGON>: R2"));
    EXPECT_THAT(translatedTexts("DRUKUJMKONTRAHENT", {"BETA", "Nabywca", 0, "1", false}),
                ElementsAre("<Nabywca>", "<NIP>: 1"));
    EXPECT_THAT(translatedTexts("DRUKUJMFIRMARR", {"Sprzedawca", "ALFA"}),
                ElementsAre("<Polska>", "<Zezwolenie>: Z2    <BDO>: B2    <REGON>: R2"));
    EXPECT_THAT(translatedTexts("DRUKUJMKONTRAHENTRR", {nil, "Nabywca"}), IsEmpty());
    EXPECT_THAT(
        translatedTexts("DRUKUJMKONTRAHENTRR", {nil, "Nabywca", 0, false}),
        ElementsAre("<Nabywca>", "<NIP>: 111-22-33", "<KRS>: K1    <Zezwolenie>: Z1    <BDO>: B1    <REGON>: R1"));
}

}  // namespace
}  // namespace selvane::test
