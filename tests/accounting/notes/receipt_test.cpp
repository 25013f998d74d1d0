/*
 * Prints official receipts for electronic documents and reads their boxes back by label.
 * receiptXml() wraps child elements into a signed document, printReceipt() passes it to the print,
 * and valueUnder() and footerVersion() pick out what the page shows. Some tests feed text that is
 * no receipt and expect it to be shown as it came; the last one calls the routine for a single box
 * on its own. y grows upwards, so expected places are written as subtractions from the top.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "support/checks.h"

namespace selvane::test {
namespace {

using testing::IsEmpty;

const char* const job = R"({"call": "DRUKUJUPO", "today": "2026-03-31"})";

/// A receipt in its signature, as the ministry sends it, in UTF-8.
std::string receiptXml(const std::string& children, const std::string& attributes = R"(wersjaSchemy="7")",
                       const std::string& signingTime = "<xades:SigningTime>2026-02-24T10:15:44Z</xades:SigningTime>") {
    // The three parameters go in unescaped, so a test can put another attribute, a comment or half
    // a tag pair in their place. Potwierdzenie declares a default namespace, which children
    // without a prefix share.
    return R"(<?xml version="1.0" encoding="UTF-8"?><ds:Signature xmlns:ds="http://www.w3.org/2000/09/xmldsig#">)"
           "<ds:SignedInfo/><ds:Object><xades:QualifyingProperties xmlns:xades=\"http://uri.etsi.org/01903/v1.3.2#\">" +
           signingTime + "</xades:QualifyingProperties></ds:Object><ds:Object><Potwierdzenie " + attributes +
           R"( xmlns="http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/UPO.xsd">)" + children +
           "</Potwierdzenie></ds:Object></ds:Signature>";
}

std::string element(const std::string& name, const std::string& text) {
    // Escapes nothing: a < or & in the text becomes markup. An empty text gives an element that is
    // present but blank.
    return "<" + name + ">" + text + "</" + name + ">";
}

void printReceipt(Trial& trial, const std::string& xml, const Value& description = "JPK_V7M za 01/2026") {
    trial.call("DRUKUJUPO", {Text::fromBytes(xml), description});
}

/// The value in the box under a label.
std::string valueUnder(const Page& page, const std::string& label) {
    // Labels print with a colon, which the caller leaves off. The strip reaches 80 below the
    // label, and of several lines the topmost text found first is returned; an empty string means
    // that nothing stands there.
    const Rect box = page.box(label + ":");
    const Strings below = page.within({box.left - 10, box.bottom - 80, box.right + 10, box.bottom});
    return below.empty() ? "" : below.front();
}

std::string footerVersion(const Page& page) {
    return page.after("UPO");
}

TEST(Receipt, ShowsEveryPartOfTheReceiptInItsOrder) {
    Trial trial(job);
    printReceipt(trial, receiptXml(element("NazwaPodmiotuPrzyjmujacego", "Ministerstwo Finansów") +
                                   element("NumerReferencyjny", "7c3e0b95") + element("DataWplyniecia", "2026-02-24") +
                                   element("NIP1", "6189044178") + element("KodUrzedu", "3007") +
                                   element("StempelCzasu", "2026-02-24T10:15:42")));
    const Page page = trial.page();
    // All eleven are expected although the receipt carries no purpose and no periods: a row keeps
    // its label when its value is blank.
    const Strings labels{"Identyfikator dokumentu:",
                         "Dnia (data, czas):",
                         "Skrót złożonego dokumentu - identyczny z wartością użytą do podpisu dokumentu:",
                         "Skrót dokumentu w postaci otrzymanej przez system (łącznie z podpisem elektronicznym):",
                         "Dokument zweryfikowano pod względem zgodności ze strukturą logiczną:",
                         "Urząd skarbowy, do którego został złożony dokument:",
                         "Cel złożenia:",
                         "Część deklaracyjna:",
                         "Część ewidencyjna:",
                         "Stempel czasu:",
                         "Data i czas wystawienia dokumentu:"};
    // Keeps the known labels in page order, so one comparison catches a lost, doubled or misplaced
    // label.
    Strings found;
    for (const std::string& text : page.texts()) {
        if (std::ranges::count(labels, text) > 0) found.push_back(text);
    }
    EXPECT_EQ(found, labels);
    EXPECT_TRUE(page.has("Ministerstwo Finansów"));
    EXPECT_EQ(valueUnder(page, "Identyfikator dokumentu"), "7c3e0b95");
    EXPECT_EQ(valueUnder(page, "Urząd skarbowy, do którego został złożony dokument"),
              "Pierwszy Urząd Skarbowy w Kaliszu");
    // Comes from SigningTime in the signature, two seconds after the StempelCzasu of 10:15:42, so
    // a mix-up of the two would show.
    EXPECT_EQ(valueUnder(page, "Data i czas wystawienia dokumentu"), "2026-02-24T10:15:44Z");
    EXPECT_TRUE(page.has("Urzędowe Poświadczenie Odbioru"));
    EXPECT_TRUE(page.has("Dokumentu Elektronicznego"));
    EXPECT_EQ(footerVersion(page), "(7)");
    EXPECT_EQ(page.after("(7)"), "1/1");
    EXPECT_TRUE(page.has("Dotyczy dokumentu : JPK_V7M za 01/2026"));
    EXPECT_EQ(trial.printerLog().dialogs.at(0).name, Text("UPO JPK_V7M za 012026"));
    expectHostAtRest(trial);
}

TEST(Receipt, OnlyTheSeventhSchemaHasThePurposeAndThePeriods) {
    // CelZlozenia is given in all cases, so a box that is not there is due to the version. A
    // receipt without wersjaSchemy is treated as version 6.
    const struct {
        std::string attributes;
        bool periods;
        const char* version;
    } cases[] = {
        {R"(wersjaSchemy="7")", true, "(7)"},
        {R"(wersjaSchemy="6")", false, "(6)"},
        {R"(wersjaSchemy="5")", false, "(5)"},
        // Another attribute before the version: the version is still the receipt's.
        {R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" wersjaSchemy="7")", true, "(7)"},
        {R"(kodSystemowy="UPO")", false, "(6)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        Trial trial(job);
        printReceipt(trial, receiptXml(element("CelZlozenia", "1"), c.attributes));
        const Page page = trial.page();
        EXPECT_EQ(page.has("Cel złożenia:"), c.periods);
        EXPECT_EQ(page.has("Część deklaracyjna:"), c.periods);
        EXPECT_EQ(page.has("Część ewidencyjna:"), c.periods);
        EXPECT_EQ(footerVersion(page), c.version);
    }
}

TEST(Receipt, NamesThePeriodsAndThePurpose) {
    // A month such as 3 or 03 becomes a name, while 0 and 13 stay as they are. Without a month the
    // quarter is used, without both the year alone, and without a year a dash, even if a month is
    // given.
    const struct {
        std::string year, month, quarter, shown;
    } periods[] = {
        {"2026", "3", "", "Marzec 2026"},
        {"2026", "03", "", "Marzec 2026"},
        {"2026", "0", "", "0 2026"},
        {"2026", "13", "", "13 2026"},
        {"2026", "", "2", "2 kwartał 2026"},
        {"2026", "", "", "2026"},
        {"", "3", "", "-"},
    };
    for (const auto& period : periods) {
        SCOPED_TRACE(period.shown);
        Trial trial(job);
        printReceipt(trial, receiptXml(element("RokCD", period.year) + element("MiesiacCD", period.month) +
                                       element("KwartalCD", period.quarter) + element("RokCE", "2026") +
                                       element("MiesiacCE", "12")));
        EXPECT_EQ(valueUnder(trial.page(), "Część deklaracyjna"), period.shown);
        // This period has elements of its own and stays the same in each round, which shows that
        // it does not depend on the other one.
        EXPECT_EQ(valueUnder(trial.page(), "Część ewidencyjna"), "Grudzień 2026");
    }
    // Codes 1 and 2 have a wording, the unknown 3 is printed itself, and an empty code leaves the
    // box blank.
    const std::pair<std::string, std::string> purposes[] = {
        {"1", "złożenie po raz pierwszy deklaracji za dany okres"},
        {"2", "korekta deklaracji za dany okres"},
        {"3", "3"},
        {"", ""},
    };
    for (const auto& [purpose, shown] : purposes) {
        Trial trial(job);
        printReceipt(trial, receiptXml(element("CelZlozenia", purpose)));
        EXPECT_EQ(valueUnder(trial.page(), "Cel złożenia"), shown) << purpose;
    }
}

TEST(Receipt, JoinsTheTaxNumbers) {
    Trial trial(job);
    // The second taxpayer has two numbers, which share one box with a blank between them.
    printReceipt(trial, receiptXml(element("NIP1", "6189044178") + element("NIP2", "6189207315") +
                                   element("PESEL2", "80010112345")));
    const Page page = trial.page();
    // The first in the left box, the second in the right one.
    EXPECT_LT(page.box("6189044178").right, 1095);
    EXPECT_GT(page.box("6189207315 80010112345").left, 1095);
}

TEST(Receipt, TakesTheSigningTimeOnlyBetweenBothTags) {
    // A time needs the opening tag before the closing one. With one tag gone or the two reversed,
    // nothing lies between them and the box stays blank.
    const std::pair<std::string, std::string> cases[] = {
        {"<xades:SigningTime>2026-02-24T10:15:44Z</xades:SigningTime>", "2026-02-24T10:15:44Z"},
        // Tags in comments, so that the XML stays whole.
        {"<!--2026-02-24T10:15:44Z</xades:SigningTime>-->", ""},
        {"<!--<xades:SigningTime>2026-02-24T10:15:44Z-->", ""},
        {"<!--</xades:SigningTime>--><!--<xades:SigningTime>-->", ""},
        {"", ""},
    };
    for (const auto& [signature, shown] : cases) {
        SCOPED_TRACE(signature);
        Trial trial(job);
        printReceipt(trial, receiptXml("", R"(wersjaSchemy="6")", signature));
        EXPECT_EQ(valueUnder(trial.page(), "Data i czas wystawienia dokumentu"), shown);
    }
}

TEST(Receipt, ShowsXmlWithoutAReceiptAsItCame) {
    // The version is found even in XML that is not closed, so that case prints (7) though no
    // receipt can be read from it. Where no version is given, 6 is used.
    const struct {
        const char* name;
        std::string xml;
        std::string shown;
        const char* version;
    } cases[] = {
        {"empty", "", "", "(6)"},
        {"not XML", "  Brak UPO  ", "Brak UPO", "(6)"},
        {"unclosed", R"(<Potwierdzenie wersjaSchemy="7"><NIP1>618)", R"(<Potwierdzenie wersjaSchemy="7"><NIP1>618)",
         "(7)"},
        {"another document", "<Blad><Kod>411</Kod></Blad>", "<Blad><Kod>411</Kod></Blad>", "(6)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Trial trial(job);
        printReceipt(trial, c.xml);
        const Page page = trial.page();
        EXPECT_TRUE(page.has("Nieprawidłowa struktura UPO"));
        EXPECT_FALSE(page.has("A. NAZWA PEŁNA PODMIOTU, KTÓREMU DORĘCZONO DOKUMENT ELEKTRONICZNY"));
        EXPECT_EQ(valueUnder(page, "XML"), c.shown);
        EXPECT_EQ(footerVersion(page), c.version);
    }
}

TEST(Receipt, SurvivesHostileXml) {
    std::string laughs = R"(<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol">)";
    for (int level = 1; level <= 9; ++level) {
        // Each level holds ten blanks and the previous level five times. From the 3 letters of
        // lol, level 1 grows to 25 characters, level 2 to 135, and level 9 would reach 10 742 185
        // if expanded in full.
        const std::string previous = level == 1 ? "&lol;" : "&lol" + std::to_string(level - 1) + ";";
        laughs += "<!ENTITY lol" + std::to_string(level) + " \"" + std::string(10, ' ') + previous + previous +
                  previous + previous + previous + "\">";
    }
    laughs += "]><Potwierdzenie wersjaSchemy=\"6\"><NIP1>&lol9;</NIP1></Potwierdzenie>";
    // Refers to a file of the system; if its text got onto the page, the check for root: below
    // would find it.
    const std::string external = R"(<?xml version="1.0"?><!DOCTYPE p [<!ENTITY secret SYSTEM "file:///etc/passwd">]>)"
                                 R"(<Potwierdzenie wersjaSchemy="6"><NIP1>&secret;</NIP1></Potwierdzenie>)";
    std::string deep;
    // 20000 elements are opened inside each other and none is closed, which would take a recursive
    // reader one call deeper for each.
    for (int level = 0; level < 20000; ++level) deep += "<a>";
    // 0xC5 begins a two-byte character in UTF-8 but < follows it, and 0xFF and 0xFE do not occur
    // in UTF-8 at all.
    const std::string broken = "<Potwierdzenie>\xC5<NIP1>\xFF\xFE</NIP1></Potwierdzenie>";
    for (const std::string& xml : {laughs, external, deep, broken}) {
        SCOPED_TRACE(xml.substr(0, 60));
        const auto start = std::chrono::steady_clock::now();
        Trial trial(job);
        printReceipt(trial, xml);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        EXPECT_FALSE(trial.pages().empty());
        for (const std::string& text : trial.texts()) EXPECT_EQ(text.find("root:"), std::string::npos);
        expectHostAtRest(trial);
    }
}

TEST(Receipt, PrintsAHugeTextWholeInTimeInStepWithItsLength) {
    const std::string line = "<Linia>Komunikat bramki: dokument oczekuje na przetworzenie</Linia>";
    // The root is left open, so the text is shown as it came. Three million bytes at some 74 a
    // line make about 40 thousand lines, numbered so that the last can be looked up.
    std::string xml = "<Blad>";
    int lines = 0;
    while (xml.size() < 3'000'000) xml += "\n" + line + " " + std::to_string(++lines);
    const auto start = std::chrono::steady_clock::now();
    Trial trial(job);
    printReceipt(trial, xml);

    // Were every page to pass over the lines of the pages before it, this would take minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_TRUE(trial.page(1).contains("<Blad>"));
    EXPECT_TRUE(trial.page(-1).has(line + " " + std::to_string(lines)));
    EXPECT_EQ(std::ranges::count_if(trial.texts(), [&](const std::string& text) { return text.starts_with(line); }),
              lines);
    // The footer says 1/1 even on the last of many sheets, so it does not count the sheets of the
    // print.
    EXPECT_TRUE(trial.page(-1).has("1/1"));
}

TEST(Receipt, ContinuesALongValueWithTitlesAndFooterOnEveryPage) {
    std::string xml = "<Blad>";
    for (int line = 1; line <= 150; ++line) xml += "\r\nlinia " + std::to_string(line);
    // Well-formed XML this time, but its root is not a receipt. The breaks are CR LF, and the
    // counts below need texts free of both characters.
    xml += "\r\n</Blad>";
    Trial trial(job);
    printReceipt(trial, xml);

    ASSERT_GE(trial.pages().size(), 3u);
    // Too long for any page, it starts at once under its heading.
    EXPECT_TRUE(trial.page(1).has("linia 1"));
    const Strings texts = trial.texts();
    for (int line = 1; line <= 150; ++line) EXPECT_EQ(std::ranges::count(texts, "linia " + std::to_string(line)), 1);
    for (const Page& page : trial.pages()) {
        SCOPED_TRACE(page.number());
        EXPECT_TRUE(page.has("Urzędowe Poświadczenie Odbioru"));
        EXPECT_EQ(page.after("UPO"), "(6)");
        EXPECT_TRUE(page.has("1/1"));
        const double footer = page.box("Dotyczy dokumentu : JPK_V7M za 01/2026").bottom;
        EXPECT_GE(footer, 0);
        for (const TextItem& item : page.items()) EXPECT_GE(item.field.bottom, footer) << textOf(item);
    }
}

TEST(Receipt, AHeadingBelowTheLimitWaitsForTheNextPage) {
    // Under the titles (2960 - 100 - 2 × 87,75) and heading A (130), the row of 33 lines ends at
    // 2554,5 - 15 - 33 × 65 - 15 = 379,5: above the footer, but not above 400, where a page takes no further entry.
    std::string name;
    // 33 lines with 32 breaks between them; a break at the end could add an empty line and upset
    // the sum above.
    for (int line = 1; line <= 33; ++line) name += (line == 1 ? "" : "\n") + ("linia " + std::to_string(line));
    Trial trial(job);
    printReceipt(trial, receiptXml(element("NazwaPodmiotuPrzyjmujacego", name)));

    ASSERT_EQ(trial.pages().size(), 2u);
    const Page first = trial.page(1);
    EXPECT_DOUBLE_EQ(first.box("linia 33").bottom, 379.5 + 15);
    EXPECT_FALSE(first.has("B. INFORMACJA O DOKUMENCIE"));
    EXPECT_TRUE(first.has("1/1"));
    const Page second = trial.page(2);
    EXPECT_TRUE(second.has("Urzędowe Poświadczenie Odbioru"));
    // The first entry of the page, with no rule over it: its band starts right under the titles.
    EXPECT_TRUE(second.hasBox({0, 2684.5 - 130, 2100, 2684.5}));
    // One line of 65 stands in the middle of the band of 130, with 32.5 above and below it, so its
    // bottom is 97.5 under the top.
    EXPECT_DOUBLE_EQ(second.box("B. INFORMACJA O DOKUMENCIE").bottom, 2684.5 - 1.5 * 65);
    EXPECT_TRUE(second.has("Identyfikator dokumentu:"));
}

TEST(Receipt, LeavesTheCompanyOutWhenItHasNoName) {
    Trial trial(job);
    // With an empty name the line Dotyczy firmy goes, and the document line moves up into its
    // place: one step of 50 instead of the two expected further down.
    trial.update(table::FIRMA, {}, {NAZWAPELNA.is("")});
    printReceipt(trial, receiptXml(""), Value());
    const Page page = trial.page();
    EXPECT_FALSE(page.contains("Dotyczy firmy"));
    EXPECT_EQ(page.box("Dotyczy dokumentu :").bottom, page.box("UPO").bottom + 5 - 50);
    EXPECT_EQ(trial.printerLog().dialogs.at(0).name, Text("UPO "));

    Trial named(job);
    printReceipt(named, receiptXml(""), "a/b\\c*d?e&f");
    EXPECT_TRUE(named.page().has("Dotyczy dokumentu : a/b\\c*d?e&f"));
    EXPECT_EQ(named.page().box("Dotyczy dokumentu :").bottom, named.page().box("UPO").bottom + 5 - 100);
    EXPECT_EQ(named.printerLog().dialogs.at(0).name, Text("UPO abcdef"));
}

TEST(Receipt, NamesTheCompanyOnOneLineWithBlanksForItsLineMarks) {
    Trial trial(job);
    trial.update(table::FIRMA, {}, {NAZWAPELNA.is("JAWORNIK s.c.#Anna Jaworska#")});
    printReceipt(trial, receiptXml(""));
    EXPECT_TRUE(trial.page().has("Dotyczy firmy : JAWORNIK s.c. Anna Jaworska"));
    EXPECT_FALSE(trial.page().contains("#"));
}

TEST(Receipt, ShadesItsBandsAndStripsOnlyWhenAskedTo) {
    for (const bool shading : {true, false}) {
        SCOPED_TRACE(shading);
        Trial trial(job);
        trial.set(DrukarkaZacieniowanie, shading);
        printReceipt(trial, receiptXml(""));

        std::vector<Colour> fills;
        int frames = 0;
        for (const standin::BoxItem& box : trial.page().sheet().boxes) {
            // Filled boxes without a frame are the bands and strips; framed boxes are counted
            // apart, as they are there with or without shading.
            if (box.fill && !box.framed) fills.push_back(*box.fill);
            frames += box.framed ? 1 : 0;
        }
        // A band for heading A, two for heading B and its sub-line, a strip for each of the eleven rows. Without
        // shading they take the paper's colour, and nothing shows.
        const Colour shade = shading ? Colour{220, 220, 220} : Colour{255, 255, 255};
        // 1 + 2 + 11 = 14. The eleven rows need version 7, the default of receiptXml().
        EXPECT_EQ(fills, std::vector<Colour>(14, shade));
        EXPECT_GT(frames, 0);
    }
}

TEST(ReceiptBox, GivesTheYBelowItsLabelAndValue) {
    Trial trial(job);
    // From y 2000 the label takes 48.75, then come a gap of 15, the value of 65 and another 15,
    // which leaves 1856.25.
    EXPECT_EQ(trial.callBlock("DRUKUJUPOPOLE", {Value(), 90, 2000, 1005, 48.75, 65, "Stempel czasu", "2026-02-24"}),
              Value(2000 - 48.75 - 15 - 65 - 15));
    // An empty label takes no height, so the value starts 48.75 higher and the result is 1905.
    EXPECT_EQ(trial.callBlock("DRUKUJUPOPOLE", {Value(), 90, 2000, 1005, 48.75, 65, "", "Ministerstwo Finansów"}),
              Value(2000 - 15 - 65 - 15.0));
    const Page page = trial.page();
    EXPECT_EQ(page.box("Stempel czasu:").left, 100);
    EXPECT_EQ(page.item("2026-02-24").style.align, Align::Centre);
    EXPECT_THAT(page.boxes(), IsEmpty());
}

}  // namespace
}  // namespace selvane::test
