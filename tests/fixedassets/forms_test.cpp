/*
 * Prints the fixed-asset forms BO, OT, PK, LT, MT and PT from one array of 37 elements and checks
 * which values appear, where they stand and how high the frame becomes. printed() runs one form
 * with optional overrides and returns its page, and frameOf() finds the frame around the body.
 * Most positions are measured from that frame, because a tall company stamp moves it down the
 * page.
 */
#include <gmock/gmock.h>

#include "support/checks.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::ThrowsMessage;

/// Every value tells its position.
const char* const document = R"json({"args": [{"$array": 37,
    "2": " t2 ", "3": "2026-01-03", "4": "t4", "5": "2026-01-05", "6": "2026-01-06", "7": "t7", "8": "t8", "9": "t9",
    "10": 10, "11": 11, "13": 13, "14": 14, "15": 15, "19": "2026-01-19", "20": "t20", "21": 21, "22": 22, "23": 23,
    "24": 24, "25": "t25", "26": "t26", "27": "t27", "32": "2026-02-01", "33": "t33", "34": "t34", "35": false,
    "36": 36, "37": "t37"}]})json";

// The code completes both the name of the call and the expected name of the document. The flag
// ST_DPK switches the posting order on and must be put before run(); overrides change single
// elements of the array or whole tables.
Page printed(const std::string& code, bool postingOrder = false, const char* overrides = "{}") {
    Trial trial(document, R"({"call": "DRUKUJ)" + code + "\"}", overrides);
    trial.host().put(ST_DPK.name, ST_DPK.owner, postingOrder ? "T" : " ");
    trial.run();
    EXPECT_EQ(trial.pages().size(), 1U);
    EXPECT_EQ(trial.documents().at(0).name, "Dokument " + code);
    expectSoundPages(trial);
    return trial.page();
}

Rect frameOf(const Page& page) {
    // The frame is recognised by its left edge at 200 alone, and the first such box counts. If
    // there is none, the empty Rect makes the comparisons of height and position fail.
    for (const Rect& box : page.boxes()) {
        if (box.left == 200) return box;
    }
    return {};
}

Strings linesOfBody(const Page& page) {
    // Reaches from the frame's top down to 0, so it leaves out the stamp and the title but takes
    // in signatures under the frame.
    return page.within({200, 0, 2100, frameOf(page).top});
}

TEST(AssetForms, OpeningBalanceShowsItsValuesInOrder) {
    const Page page = printed("BO", true);
    // The element " t2 " must come out without its blanks, and the date at position 3 as
    // 03-01-2026.
    EXPECT_THAT(page.within({800, 2550, 1600, 2760}),
                ElementsAre("BILANS OTWARCIA ŚRODKA TRWAŁEGO", "Numer", "Data", "t2", "03-01-2026"));
    EXPECT_THAT(page.lines(), IsSupersetOf({"Nazwa | t9", "Charakterystyka | t25", "13,00% | 14.00", "t37"}));
    EXPECT_EQ(page.after("Wartość nabycia"), "10,00");
    EXPECT_EQ(page.after("Wartość umorzenia"), "11,00");
    EXPECT_EQ(page.after("t4"), "05-01-2026");
    EXPECT_EQ(page.box("t8").bottom, frameOf(page).top - 1210);
    EXPECT_EQ(page.box("t7").bottom, frameOf(page).top - 1340);
    EXPECT_FALSE(page.has("Data przekazania do użytkowania"));
    // Elements 7 and 8 appear on this form only in the posting order, so without it t7 must be
    // gone.
    EXPECT_FALSE(printed("BO").has("t7"));
}

TEST(AssetForms, AcceptanceShowsAWriteOffOnlyWhenItIsMadeAtOnce) {
    const Page gradual = printed("OT");
    // Element 35 is false here, so both amounts print as 0.00 although element 36 holds a value.
    // The second run sets it to true and gets 36,00.
    EXPECT_EQ(gradual.after("Wartość umorzenia"), "0.00");
    EXPECT_EQ(gradual.after("Wartość amortyzacji"), "0.00");
    EXPECT_EQ(gradual.after("t27"), "06-01-2026");

    const Page atOnce = printed("OT", false, R"({"args": {"1": {"35": true}}})");
    EXPECT_EQ(atOnce.after("Wartość amortyzacji"), "36,00");
    EXPECT_FALSE(atOnce.has("0.00"));
}

TEST(AssetForms, CorrectionShowsTheChangesAndNothingOfThePurchase) {
    const Page page = printed("PK");
    EXPECT_EQ(page.after("Zmiana wartości nabycia"), "22,00");
    EXPECT_EQ(page.after("Zmiana wartości umorzenia"), "23,00");
    EXPECT_EQ(page.after("Zmiana wartości amortyzacji"), "24,00");
    EXPECT_EQ(page.box("KOREKTA").left, 825);
    // These are elements 4, 5, 6 and 10, which the acceptance form does print.
    for (const char* absent : {"t4", "05-01-2026", "06-01-2026", "10,00"}) EXPECT_FALSE(page.has(absent)) << absent;
}

TEST(AssetForms, LiquidationModernisationAndTransferShowTheirValues) {
    EXPECT_THAT(printed("LT").lines(), IsSupersetOf({"Symbol klasyfikacji | t8 | Wartość inwentarzowa | 15,00",
                                                     "Numer inwentarzowy | t7 | Dotychczasowe umorzenie | 11,00",
                                                     "Nazwa | Miejsce użytkowania | t27", "t9 | Podstawa likwidacji",
                                                     "t20", "Data rozpoczęcia likwidacji | 19-01-2026"}));

    const Page modernisation = printed("MT");
    EXPECT_EQ(modernisation.after("Wartość inwentarzowa"), "15,00");
    EXPECT_EQ(modernisation.after("Dotychczasowe umorzenie"), "11,00");
    EXPECT_EQ(modernisation.after("Wartość modernizacji"), "21,00");

    const char* const sign = "Data     Podpis";
    // The order of the texts is fixed here as well. Element 32 carries the first of February, the
    // day after 31 January, so that its date still tells the position.
    EXPECT_THAT(
        linesOfBody(printed("PT")),
        ElementsAre("Symbol klasyfikacji.", "t8", "Numer inwentarzowy", "t7", "Nazwa", "t9", "Charakterystyka", "t25",
                    "Stare miejsce użytkowania", "t27", "Nowe miejsce użytkowania", "t34", "Powód przeniesienia", "t33",
                    "Data przeniesienia", "01-02-2026", "Zlecił", "Przekazał", "Przyjął", sign, sign, sign));
}

TEST(AssetForms, AcceptancePlacesEachValueInItsBand) {
    const Page page = printed("OT", true);
    const double top = frameOf(page).top;
    const struct {
        const char* text;
        double left, depth, width;
    } cells[]{{"t9", 700, 60, 1200},       {"t25", 700, 130, 1200},        {"t26", 250, 260, 500},
              {"t4", 250, 420, 530},       {"05-01-2026", 800, 420, 150},  {"10,00", 1450, 270, 400},
              {"t27", 250, 550, 700},      {"06-01-2026", 1050, 550, 150}, {"t37", 250, 870, 1550},
              {"13,00%", 1050, 1080, 350}, {"14.00", 1500, 1080, 350},     {"t8", 250, 1210, 700},
              {"t7", 250, 1340, 700}};
    for (const auto& [text, left, depth, width] : cells) {
        // Depth runs from the frame's top down to the bottom of the text, and each field is 50
        // high. So t9 with a depth of 60 lies between top - 60 and top - 10.
        EXPECT_EQ(page.box(text), (Rect{left, top - depth, left + width, top - depth + 50})) << text;
    }
    // Both write-off amounts read 0.00, so they are told apart by their order on the page:
    // accumulated at 370, current at 420.
    EXPECT_EQ(page.box("0.00", 1).bottom, top - 370);
    EXPECT_EQ(page.box("0.00", 2).bottom, top - 420);

    // The rule right of the rate divides only the captions of the posting order.
    EXPECT_TRUE(page.hasRule({1450, top - 950}, {1450, top - 1020}));
    EXPECT_THAT(page.columnRules(top - 1050), ElementsAre(750, 1000));
}

TEST(AssetForms, TransferSignsUnderItsBodyInThreeColumns) {
    const Page page = printed("PT");
    const double signatures = frameOf(page).bottom;
    // The signature box hangs directly under the frame, is 250 high and starts at the same left
    // edge. Its columns begin at 250, 783 and 1316, each 533 wide, and the last ends at 1849.
    EXPECT_TRUE(page.hasBox({200, signatures - 250, 1900, signatures}));
    double left = 250;
    for (const char* role : {"Zlecił", "Przekazał", "Przyjął"}) {
        EXPECT_EQ(page.box(role), (Rect{left, signatures - 50, left + 533, signatures})) << role;
        left += 533;
    }
    EXPECT_EQ(page.box("Data     Podpis", 3), (Rect{1316, signatures - 250, 1849, signatures - 200}));
    // No vertical rule may divide the columns, which are kept apart by the fields alone.
    EXPECT_TRUE(page.columnRules(signatures - 100).empty());
}

TEST(AssetForms, ALargeAmountDoesNotRunIntoItsCaption) {
    for (const char* code : {"LT", "MT"}) {
        // The amount is aligned towards the caption on its left, so a long one grows into that
        // space. The extents given by inkOf() are compared for this reason, and not the fields.
        const Page page = printed(code, false, R"({"args": {"1": {"11": 12345678.9}}})");
        EXPECT_LT(inkOf(page.item("Dotychczasowe umorzenie")).right, inkOf(page.item("12 345 678,90")).left);
    }
}

TEST(AssetForms, ThePostingOrderLengthensTheFrame) {
    const struct {
        const char* code;
        double plain, withOrder;
    } forms[]{{"BO", 880, 1490},  {"OT", 880, 1490}, {"PK", 880, 1490},
              {"LT", 1010, 1480}, {"MT", 480, 480},  {"PT", 840, 840}};
    for (const auto& [code, plain, withOrder] : forms) {
        // The posting order adds 610 to BO, OT and PK and 470 to LT. MT and PT have none, so the
        // flag must not change their height.
        EXPECT_EQ(frameOf(printed(code)).height(), plain) << code;
        EXPECT_EQ(frameOf(printed(code, true)).height(), withOrder) << code;
    }
}

TEST(AssetForms, ATallCompanyStampPushesTheBodyDown) {
    // With a company of one line the frame starts at 2960 - 430 = 2530, the position that the
    // taller stamp below must push down.
    EXPECT_EQ(frameOf(printed("MT", false, R"({"tables": {"FIRMA": [{"NAZWAPELNA": "Alfa"}]}})")).top, 2960 - 430);

    const Page tall = printed("MT", false, R"({"tables": {"FIRMA": [
        {"NAZWAPELNA": "Alfa#Beta#Gamma#Delta", "ULICA": "Długa", "KOD": "62-800", "MIEJSCOWOS": "Kalisz",
         "NIP": "6181234567", "REGON": "250123456"}]}})");
    EXPECT_LT(frameOf(tall).top, 2960 - 430);
    EXPECT_GE(tall.box("6181234567").bottom, frameOf(tall).top);
    // The distance from the frame's top to its first value stays at 105, so the body moves as a
    // whole.
    EXPECT_EQ(tall.box("t8").bottom, frameOf(tall).top - 105);
}

TEST(AssetForms, MissingAndWrongElementsLeaveTheirPlacesEmpty) {
    for (const char* code : {"BO", "OT", "PK", "LT", "MT", "PT"}) {
        SCOPED_TRACE(code);
        // Here the array ends at element 10, and several elements have the wrong type: a number
        // for the text at 4, texts for the date at 3 and the amount at 10. None may leave a trace
        // such as a lone percent sign, a zero or the dashes of an empty date. Only 0,00 with a
        // comma is ruled out, as OT prints 0.00 with a point when there is no write-off.
        const Page page = printed(code, true, R"({"args": [[null, 2, "t3", 4, 5, 6, "t7", null, "t9", "t10"]]})");
        EXPECT_THAT(page.texts(), IsSupersetOf({"t7", "t9"}));
        for (const char* absent : {"t3", "t10", "%", "0,00", "-  -"}) EXPECT_FALSE(page.contains(absent)) << absent;
    }
    Trial trial;
    // Wrong elements are passed over, but an argument that is no array is an error, after which
    // the host must be at rest again.
    EXPECT_THAT([&] { trial.call("DRUKUJOT", {"OT 1"}); }, ThrowsMessage<Error>(HasSubstr("expected an array")));
    expectHostAtRest(trial);
}

}  // namespace
}  // namespace selvane::test
