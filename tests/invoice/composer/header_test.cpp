/*
 * Checks what an invoice prints around its item table: title, references, the parties with their
 * terms, signatures and notices. Each test builds an InvoiceTrial from a document symbol, field
 * values and JSON overrides, prints it, and compares texts or the edges of their boxes on the
 * first page. Heights are measured upwards from the foot of the page, so a lower line has the
 * smaller value, and expected places are often written as a distance down from 2960.
 */
#include "invoice_trial.h"

namespace selvane::test {
namespace {

using testing::IsSupersetOf;

// The setting does not decide the title by itself. The last case of the title test has it on too,
// but for a date on which the company was a VAT payer, and still expects "Faktura".
const char* const issuesBills =
    R"({"company": {"vatPayer": false}, "settings": {"DrukujRachunekZamiastFaktura": true}})";

/// The right column, under the title.
Strings references(const Page& page) {
    // The rectangle is given as left, bottom, right, top. It therefore reaches from the lower edge
    // of the invoice number down to the upper edge of "Oryginał", which leaves both of them out.
    return page.within({1400, page.box("Oryginał").top, 2100, page.box("F/1").bottom});
}

TEST(Title, NamesTheKindOfDocument) {
    // The blanks around the name are deliberate input: the titles expected below have it trimmed,
    // and the correction adds its own word after it.
    const char* const ownName = R"({"settings": {"FakturaWewnetrznaNazwa": " Dowód "}})";
    // The correction is dated 10 March, after the company stopped being a VAT payer, but it
    // corrects an invoice of 2 March. The title goes by the earlier date, so it stays "Faktura".
    const char* const issuesBillsSinceTheSale =
        R"({"company": {"vatPayer": [{"to": "2026-03-05"}]}, "settings": {"DrukujRachunekZamiastFaktura": true}})";
    const std::tuple<Text, const char*, const char*> cases[]{
        {"WZ", "{}", "Faktura nr:"},
        {"FP", "{}", "Faktura pro forma nr:"},
        {"KFZ", "{}", "Faktura zaliczkowa korygująca nr:"},
        {"RR", "{}", "Faktura VAT RR nr:"},
        {"KRR", "{}", "Faktura korygująca VAT RR"},
        {"FW", ownName, "Dowód nr:"},
        {"KFW", ownName, "Dowód korygujący nr:"},
        {"FW", issuesBills, "Rachunek wewnętrzny:"},
        {"FP", issuesBills, "Rachunek pro formy:"},
        {"KFZ", issuesBills, "Rachunek korygujący nr:"},
        {"KFZ", issuesBillsSinceTheSale, "Faktura zaliczkowa korygująca nr:"},
    };
    for (const auto& [symbol, overrides, title] : cases) {
        InvoiceTrial trial(symbol, {}, overrides);
        // Added for every symbol, not just the corrections, so the other rows also show that a
        // linked document leaves their title alone.
        trial.addCorrected();
        EXPECT_TRUE(trial.print().contains(title)) << title;
    }
}

TEST(Title, ALongNumberGoesOnALineOfItsOwn) {
    const Page beside = InvoiceTrial().print();
    const Page below = InvoiceTrial("FA", {FAKTURA.is("F/123456/03/2026")}).print();
    // The long number sits 70 lower than the short one (192 against 122 below 2960), while the
    // references under it move down by only 60, as the last expectation says.
    EXPECT_EQ(beside.box("F/1").bottom, 2960 - 122);
    EXPECT_EQ(below.box("F/123456").bottom, 2960 - 192);
    EXPECT_EQ(below.box("Data faktury:").bottom, 2960 - 230 + 25 - 50);
    EXPECT_EQ(beside.box("Data faktury:").bottom, below.box("Data faktury:").bottom + 60);
}

TEST(References, DependOnTheKindOfDocument) {
    // With this variable the sale is given as a month, and that month follows DATA_DOK, not the
    // delivery date. A delivery on 27 February still gives "Marzec 2026" for a document of 10
    // March, and an empty DATA_DOK gives "-  -" even though MIESIAC is still 3.
    const char* const byMonth = R"({"variables": {"DrukarkaDataFA": true, "WydrukInfoWZ": true}})";
    const struct {
        Text symbol;
        Fields fields;
        const char* overrides;
        Strings lines;
    } cases[]{
        {"FA", {DATA_DOST.is({2026, 2, 27})}, "{}", {"Data sprzedaży:", "27-02-2026"}},
        {"FA", {DATA_DOST.is({2026, 2, 27})}, byMonth, {"Data sprzedaży:", "Marzec 2026"}},
        {"FA", {DATA_DOK.is({})}, byMonth, {"Data sprzedaży:", "-  -"}},
        {"WZ", {}, byMonth, {"Data sprzedaży:", "Marzec 2026", "Na podstawie:", "WZ/1/03/2026"}},
        {"FZ", {}, "{}", {}},
        {"FZ", {WARTOSC_Z.is(1)}, "{}", {"Data otrzymania zaliczki:", "10-03-2026"}},
        {"FW", {FAKTURA_D.is("R-7")}, "{}", {"Na podstawie faktury:", "R-7", "Data nabycia:", "10-03-2026"}},
        {"FP",
         {PARAGON.is("7"), DATA_PARA.is({2026, 3, 9})},
         "{}",
         {"Na podstawie paragonu:", "7", "z dnia", "09-03-2026"}},
        {"KFA",
         {DATA_DOST.is({2026, 3, 2})},
         "{}",
         {"Do Faktury nr:", "F/0", "Data faktury:", "02-03-2026", "Data sprzedaży:", "02-03-2026"}},
    };
    // The cases are taken by value because the lines are changed below: each expected list gets
    // the document's own date put in front, so the table holds only what differs.
    for (auto [symbol, fields, overrides, lines] : cases) {
        InvoiceTrial trial(symbol, fields, overrides);
        trial.set(DrukujDataSprzedazy, true);
        trial.addCorrected();
        lines.insert(lines.begin(), {"Data faktury:", "10-03-2026"});
        EXPECT_EQ(references(trial.print()), lines) << symbol;
    }
}

TEST(Parties, TheFormatPlacesTheTerms) {
    // The buyer's block is 300 high, and the lower edges are given from its top.
    const struct {
        const char* settings;
        Point transport, payment, dueDate;
        std::optional<double> reverseCharge;
        double end;
    } cases[]{
        {R"("FormatFaktury": 0)", {1100, 350}, {0, 350}, {0, 400}, 450, 475},
        {R"("FormatFaktury": 1)", {1175, 150}, {1175, 200}, {1175, 250}, 300, 350},
        {R"("FormatFaktury": 2, "FormatFakturyNabywcaX": 0)", {1175, 150}, {1175, 200}, {1175, 250}, 300, 325},
        {R"("FormatFaktury": 2, "FormatFakturyNabywcaX": 100)", {0, 150}, {0, 200}, {0, 250}, {}, 325},
        {R"("FormatFaktury": 2, "FormatFakturyNabywcaX": 60)", {1100, 350}, {0, 350}, {0, 400}, 450, 475},
        {R"("FormatFaktury": 3, "FormatFakturyNabywcaX": 60)", {1100, 350}, {0, 350}, {0, 400}, {}, 425},
        {R"("FormatFaktury": 3, "FormatFakturyNabywcaX": 0)", {1175, 50}, {1175, 100}, {1175, 150}, {}, 335},
        {R"("FormatFaktury": 3, "FormatFakturyNabywcaX": 0, "FormatFakturyFormyPodNabywca": true)",
         {0, 360},
         {0, 410},
         {0, 460},
         {},
         485},
    };
    for (const auto& [settings, transport, payment, dueDate, reverseCharge, end] : cases) {
        SCOPED_TRACE(settings);
        InvoiceTrial trial("KFA", {TRANSPORT.is("kurier"), TYP_FAKT.is(2)},
                           std::string(R"({"settings": {)") + settings + "}}");
        trial.set(RedukcjaProcentowaOdstepow, 50);
        trial.set(FormatFakturyNabywcaWy, 10);
        trial.set(FormatFakturyNabywcaY, 0);
        trial.set(RokKsiegowy, 2012);
        const Page page = trial.print();

        // The top of the buyer's block is worked out from the line above it. The ASSERT on the NIP
        // line, 300 further down, confirms that reference before other places are measured from
        // it.
        const double top = page.box("Oryginał").bottom - 25;
        const auto placeOf = [&](const char* text) { return Point{page.box(text).left, top - page.box(text).bottom}; };
        ASSERT_EQ(placeOf("NIP: PL 608").y, 300);
        EXPECT_EQ(placeOf("Forma transportu:"), transport);
        EXPECT_EQ(placeOf("Forma płatności:"), payment);
        EXPECT_EQ(placeOf("Termin płatności:"), dueDate);
        const char* const remark = "Podatek VAT rozlicza nabywca";
        // The box is looked up only if the remark is there, and a missing remark compares equal to
        // an empty expectation. One line thus checks both presence and height.
        EXPECT_EQ(page.has(remark) ? std::optional(placeOf(remark).y) : std::nullopt, reverseCharge);
        // The item part begins 55 above the lower edge of "Było:", so 55 is taken off the distance
        // to get the point where the header ended.
        EXPECT_EQ(placeOf("Było:").y - 55, end);
    }
}

TEST(Parties, TheRecipientIsNamedByTheDocumentsOwnDate) {
    // A VAT payer until 5 March. The correction of 10 March is titled by the date of the invoice of 2 March that it
    // corrects, but its recipient caption is settled before that invoice is read.
    const char* const since = R"({"company": {"vatPayer": [{"to": "2026-03-05"}]},
                                  "settings": {"DrukujRachunekZamiastFaktura": true, "DrukujOdbiorcaFakturyRachunku": true}})";
    InvoiceTrial correction("KFA", {NAZWA_SKR.is("OSIEDLE")}, since);
    // Must come before printing: the title expected below depends on the date of this linked
    // invoice, while the recipient caption goes by the correction's own date.
    correction.addCorrected();
    const Page page = correction.print();
    EXPECT_TRUE(page.contains("Faktura korygująca nr:"));
    EXPECT_TRUE(page.has("Odbiorca rachunku"));
}

TEST(Parties, APlacedBoxKeepsItsPlaceOnThePaper) {
    InvoiceTrial trial("WZ", {LPARA.is(true)});
    trial.set(FormatFaktury, 2);
    trial.set(FormatFakturyNabywcaX, 500);
    trial.set(FormatFakturyNabywcaY, 100);
    trial.set(FormatFakturyNabywcaSz, 10);
    const Page page = trial.print();

    // The expected places use the paper measures that the host holds after printing, so they
    // follow the printer in use. The Y setting of 100 enters the formula as 1000, and the first
    // line of text starts 50 below that point. The margin of 0.01 takes up floating-point
    // rounding.
    const Host& host = trial.host();
    const Rect line = page.box("63-300 Pleszew");
    EXPECT_NEAR(line.left, 2110 - 500 * 2110 / host[DrukarkaWX], 0.01);
    EXPECT_NEAR(page.box("Usługi Dekarskie").top, 2960 - 1000 * 2960 / host[DrukarkaWY] - 50, 0.01);
    EXPECT_FALSE(page.contains("Forma płatności"));
}

TEST(Parties, AReceiptHasNoTermsBesideItsBlocks) {
    // Across the page the blocks are 2100 wide and 25 above what follows; in two columns 1025 wide, and 50 above it.
    const auto print = [](int format) {
        InvoiceTrial trial("WZ", {LPARA.is(true)});
        trial.set(FormatFaktury, format);
        trial.addLine("Cegła", 1, 10);
        return trial.print();
    };
    const Page across = print(0);
    const Page inColumns = print(1);
    for (const Page* page : {&across, &inColumns}) EXPECT_FALSE(page->contains("Forma płatności"));
    EXPECT_EQ(across.box("Usługi Dekarskie Grzegorz Ślęzak").right, 2100);
    EXPECT_EQ(inColumns.box("Usługi Dekarskie Grzegorz Ślęzak").right, 1025);
    EXPECT_EQ(inColumns.box("NIP: PL 6089077149").bottom, across.box("NIP: PL 6089077149").bottom);
    // The blocks end at the same height in both layouts, but the gap under them is 50 in columns
    // and 25 across, which puts the table head 25 lower.
    EXPECT_EQ(inColumns.box("L.p.").bottom, across.box("L.p.").bottom - 25);
}

TEST(Signatures, ChangeSidesOnAFarmersInvoice) {
    const std::string standard = "podpis osoby upoważnionej do";
    // The "#" splits the caption into two lines. They replace the two standard lines under the
    // receiver's heading and go with the receiver to the right-hand side on an RR document.
    const char* const ownCaption = R"({"settings": {"cFakturaDrukujPodpisOdbiorcy": "towar#odebrałem"}})";
    const struct {
        Text symbol;
        const char* overrides;
        Strings left, right;
    } cases[]{
        {"FA", "{}", {"Odbierający", standard, "odbioru faktury"}, {"Wystawiający", standard, "wystawienia faktury"}},
        {"FA",
         R"({"variables": {"DrukarkaDrukujPodpisOdbiorcyNaFakturze": false}})",
         {},
         {"Wystawiający", standard, "wystawienia faktury"}},
        {"FA", ownCaption, {"Odbierający", "towar", "odebrałem"}, {"Wystawiający", standard, "wystawienia faktury"}},
        {"RR", "{}", {"Wystawiający", standard, "wystawienia faktury"}, {"Odbierający", standard, "odbioru faktury"}},
        {"RR", ownCaption, {"Wystawiający", standard, "wystawienia faktury"}, {"Odbierający", "towar", "odebrałem"}},
    };
    for (const auto& [symbol, overrides, left, right] : cases) {
        const Page page = InvoiceTrial(symbol, {}, overrides).print();
        // Both headings share this upper edge, so each rectangle takes in a heading and all that
        // is printed under it in its column. With the receiver's signature switched off the left
        // one must come back empty.
        const double top = page.box("Wystawiający").top;
        EXPECT_EQ(page.within({0, 0, 1025, top}), left);
        EXPECT_EQ(page.within({1075, 0, 2100, top}), right);
    }
}

TEST(Notices, ComeFromTheDocumentOrTheCompany) {
    const Fields marked{vatMarks.is("GTU_06"), splitPayment.is(true), PARAGON.is("7"), PODZWO_F.is("art. 43")};
    // The comparison is with whole texts, so the split payment mark is not part of the line
    // "GTU_06, FA" on this document of 2026. The next line finds "MPP" on a document with the same
    // flag dated 30 June 2021.
    EXPECT_THAT(InvoiceTrial("FA", marked).print().texts(), IsSupersetOf({"GTU_06, FA", "art. 43"}));
    EXPECT_TRUE(InvoiceTrial("FA", {splitPayment.is(true), DATA_FAKT.is({2021, 6, 30})}).print().has("MPP"));

    const Page proForma = InvoiceTrial("FP", marked, R"({"oUstawieniaFirmy": {"NDGTU": true}})").print();
    EXPECT_TRUE(proForma.has("Nie jest to faktura w rozumieniu ustawy o VAT."));
    EXPECT_FALSE(proForma.contains("art. 43") || proForma.contains("GTU_06"));

    // The pro forma above drops the reason entered on the document itself. For a company that is
    // not a VAT payer a pro forma does give a reason, here taken from the company-wide setting.
    InvoiceTrial exempt("FP", {}, issuesBills);
    exempt.set(PodstawaZwolnieniaZVAT, "art. 113");
    EXPECT_TRUE(exempt.print().has("art. 113"));
}

}  // namespace
}  // namespace selvane::test
