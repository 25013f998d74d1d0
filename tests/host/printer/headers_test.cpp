/*
 * Draws page headers on recorded sheets and checks their texts, their height and that no two texts
 * cover each other. The helper draws the date first and then the header from the same top, and
 * returns the height used. The tests vary the print options, the length of the name and the part
 * of a split page. Height checks sit inside the drawing callbacks, because the height is known
 * only there.
 */
#include <set>

#include "fixture.h"
#include "platform/guards.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;

class Headers : public PrinterFixture {
protected:
    static void expectNoOverlap(const standin::Sheet& sheet) {
        for (std::size_t i = 0; i < sheet.texts.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                const standin::Rect& a = sheet.texts[i].paper;
                const standin::Rect& b = sheet.texts[j].paper;
                // The comparisons are strict, so texts that merely touch pass. On paper y grows
                // upwards: a bottom is less than its top.
                EXPECT_FALSE(a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top)
                    << sheet.texts[i].text << " and " << sheet.texts[j].text;
            }
        }
    }

    double header(HeaderMode mode, const Text& subject = {}, int page = 1) {
        host.headers.DRUKUJDATE(2960, surface());
        // The header call returns a y coordinate; taking it from the starting 2960 turns it into a
        // height.
        return 2960 - host.headers.DRUKNAGLOWEK(2960, surface(), page, mode, subject);
    }
};

TEST_F(Headers, ShowTheCompanyTheDateAndThePageAndKeepTheSelectedArea) {
    const OpenTable selected(host, table::FIRMA);
    const standin::Sheet sheet = draw([&] { header(HeaderMode::Full); });
    EXPECT_THAT(textsOf(sheet), ElementsAre("Data wydruku: " + DTOC(host.DATE()), "Strona 1/1", "Młyn Wodny Sp. z o.o.",
                                            "Polna 7/2, Zalesie, 05-500 Piaseczno", "NIP: PL 1234563218"));
    EXPECT_EQ(host.areas.SELECT(), selected.number());
}

TEST_F(Headers, FollowThePrintOptions) {
    host.set(DrukarkaDate, false);
    host.set(NieDrukujInformacjiOStronie, true);
    host.set(DrukarkaWydrukFirmy, 1);
    EXPECT_EQ(draw([&] { header(HeaderMode::Full, "", 1); }).texts.size(), 3);
    EXPECT_THAT(textsOf(draw([&] { header(HeaderMode::Full, "", 2); })),
                ElementsAre("Młyn Wodny Sp. z o.o.", "NIP: PL 1234563218"));
}

TEST_F(Headers, KeepToTheirRoomHoweverLongTheName) {
    const Text longName = Text("Przedsiębiorstwo Wielobranżowe#").repeated(6);
    setCompanyName(longName);
    expectNoOverlap(draw([&] { EXPECT_LE(header(HeaderMode::Full), 200); }));
    expectNoOverlap(draw([&] { EXPECT_LE(header(HeaderMode::Brief), 100); }));
    expectNoOverlap(draw([&] { EXPECT_LE(header(HeaderMode::Full, longName), 100); }));
    // Here the result is a y itself: starting from 1000, the lines may reach down to 730 at the
    // lowest.
    expectNoOverlap(draw([&] { EXPECT_GE(host.headers.DRUKUJFIRME(surface(), {0, 1000}, 1250, 50), 1000 - 270); }));
}

TEST_F(Headers, OfAWidePageStayOnTheirSideAndAreEquallyHigh) {
    // Equal values collapse in a set, so a single element at the end means that all three parts
    // returned exactly the same y.
    std::set<double> bottoms;
    for (const SheetPart part : {SheetPart::Left, SheetPart::Right, SheetPart::Whole}) {
        run(wideField, [&] { bottoms.insert(host.headers.DRUKNAGLOWEKSTRONY(2110, surface(), 1, part, 1450)); });
        expectNoOverlap(sheets().at(0));
        for (const standin::TextItem& text : sheets().at(0).texts) {
            // The split is at x 1450: a text of the right part may not begin before it, nor one of
            // the left part end beyond it.
            EXPECT_GE(text.field.left, showsLeft(part) ? 0 : 1450);
            EXPECT_LE(text.field.right, showsRight(part) ? 2950 : 1450);
        }
    }
    EXPECT_EQ(bottoms.size(), 1);
}

}  // namespace
}  // namespace selvane::test
