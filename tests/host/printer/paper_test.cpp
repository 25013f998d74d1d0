/*
 * Checks where drawings land on the paper: margins, sheet orientation, pages split over two
 * sheets, and geometry variables that a printout changes while it draws. The drawing calls take
 * field coordinates, and each recorded item carries both its field and its paper position, so the
 * tests draw known figures and compare the two. Split pages go through a helper that moves the
 * origin between the two sheets. The QR code is checked by having an outside program read it back.
 */
#include "fixture.h"
#include "support/process.h"

namespace selvane::test {
namespace {

class Papers : public PrinterFixture {
protected:
    /// Draws on a page's right sheet and then on its left one, as wide printouts do.
    void printSplit(const std::function<void(SheetPart)>& draw) {
        setup.splitWidePages = true;
        run(wideField, [&] {
            // Kept so that the left sheet can be drawn from the origin the run started with; the
            // right sheet needs a shifted one.
            const double saved = host[DrukarkaX];
            const Margins margins = host[DrukarkaAktualneMarginesy];
            // X is subtracted when a field position becomes a paper position, so a larger X pulls
            // the right half leftwards onto its sheet. The margins enter the shift, which is why
            // they are read inside the job.
            host.set(DrukarkaX, printer.DRUKARKAPAPERSIZE().printableTo.x - 61 - (margins.right + 2 * margins.left));
            draw(SheetPart::Right);
            // Both sheets belong to page 1, so the number stays the same across the break.
            breakPage(1);
            host.set(DrukarkaX, saved);
            draw(SheetPart::Left);
        });
    }

    static void expectBoxOnPaper(const standin::Sheet& sheet, double edge) {
        const standin::Rect box = sheet.boxes.at(0).paper;
        // The tiny allowance absorbs rounding in the scaling, which can leave an edge a hair below
        // the limit.
        EXPECT_GE(std::min(box.left, box.bottom), edge - 1e-6);
        EXPECT_LE(box.right, sheet.size.width - edge);
        EXPECT_LE(box.top, sheet.size.height - edge);
    }

    // Distance kept from each side of the sheet: on one 2100 wide, a box has to lie between 40 and
    // 2060.
    static constexpr double unprintableEdge = 40;
};

TEST_F(Papers, TheMarginsHoldWhatIsDrawnJustOutsideTheField) {
    for (const bool splitWidePages : {false, true}) {
        setup.splitWidePages = splitWidePages;
        for (const PrintField& field : {PrintField{}, PrintField{Orientation::Landscape, {2960, 2110}}}) {
            // The box goes 5 to the left of the field, 50 below it and 70 above it. For the
            // landscape field that means y from -50 to 2180.
            run(field, [&] { drawing.DRUKUJPROST(surface(), {-5, -50}, {field.size.width, field.size.height + 70}); });
            // The landscape field stays on one sheet 2970 wide in both rounds, with splitting on
            // or off.
            EXPECT_EQ(sheets().at(0).size.width, field.orientation == Orientation::Portrait ? 2100 : 2970);
            expectBoxOnPaper(sheets().at(0), unprintableEdge);
        }
    }
}

TEST_F(Papers, AFieldAcrossTheSheetKeepsItsProportions) {
    // The setup asks for landscape while the printout keeps its upright field, so the field has to
    // shrink. Of the sheet's 2100 in height, 2020 remain between the edges, which leaves room for
    // a width of about 1440.
    setup.orientation = Orientation::Landscape;
    run({}, [&] { drawing.DRUKUJPROST(surface(), {0, 0}, {2110, 2960}); });
    const standin::Rect box = sheets().at(0).boxes.at(0).paper;
    EXPECT_EQ(sheets().at(0).size, (Size{2970, 2100}));
    EXPECT_NEAR(box.width() / box.height(), 2110.0 / 2960, 1e-9);
    expectBoxOnPaper(sheets().at(0), unprintableEdge);
}

TEST_F(Papers, EachSheetOfASplitPageHoldsItsWholeHalf) {
    // No printout that can be split draws above its field, or further than 15 below it.
    const auto drawHalf = [&](SheetPart part) {
        const bool left = part == SheetPart::Left;
        // The halves overlap by 60: the left runs from 0 to 1510, the right from 1450 to 2960,
        // each 1510 wide.
        drawing.DRUKUJPROST(surface(), {left ? 0.0 : 1450.0, -15}, {left ? 1510.0 : 2960.0, 2110});
    };
    printSplit(drawHalf);
    ASSERT_EQ(sheets().size(), 2);
    for (const standin::Sheet& sheet : sheets()) {
        EXPECT_EQ(sheet.size, (Size{2100, 2970}));
        expectBoxOnPaper(sheet, unprintableEdge);
    }

    // With a left margin of 0 the helper's shift takes off only the right margin's 100. The box
    // then has to stay on the sheet, but may enter the 40 at its edge.
    host.set(DrukarkaAktualneMarginesy, {.top = 100, .right = 100, .bottom = 100, .left = 0});
    printSplit(drawHalf);
    for (const standin::Sheet& sheet : sheets()) expectBoxOnPaper(sheet, 0);
}

TEST_F(Papers, ATextAcrossTheSplitIsSharedAndOthersShowOnOneSheet) {
    printSplit([&](SheetPart part) {
        // This text starts left of 1450 and runs past it, so both sheets show a piece. "rok" also
        // starts left of the split but is short enough to end before it.
        drawing.DRUKUJTEKSTDZIEL(1450, part, surface(), {1200, 900, 2950, 80}, "Ewidencja środków trwałych");
        drawing.DRUKUJTEKSTDZIEL(1450, part, surface(), {1350, 800, 2950, 40}, "rok");
        // The plain call is made for both sheets, but its box ends at 1045, so only the left sheet
        // may record the text.
        drawing.DRUKUJTEKST(surface(), {455, 700, 590, 35}, "Inwentaryzacja", {});
    });
    const standin::Sheet& right = sheets().at(0);
    const standin::Sheet& left = sheets().at(1);
    ASSERT_EQ(right.texts.size(), 1);
    ASSERT_EQ(left.texts.size(), 3);
    EXPECT_FALSE(left.texts[1].clip);
    // Both sheets cut the text at the same glyph.
    EXPECT_NEAR(right.texts[0].clip.value().left - right.texts[0].paper.left,
                left.texts[0].clip.value().right - left.texts[0].paper.left, 1e-6);
}

TEST_F(Papers, DrawingFollowsAGeometryThatThePrintoutWrites) {
    run({}, [&] {
        host.set(DrukarkaWX, 1055);
        host.set(DrukarkaX, -30);
        drawing.DRUKUJLINIA(surface(), {100, 0}, {300, 0});
    });
    // 100 is halved to 50 and 300 to 150; subtracting an X of -30 then gives 80 and 180.
    EXPECT_DOUBLE_EQ(sheets().at(0).lines.at(0).paper.from.x, 80);
    EXPECT_DOUBLE_EQ(sheets().at(0).lines.at(0).paper.to.x, 180);
}

TEST_F(Papers, AGeometryChangedAfterDrawingHoldsForWhatFollows) {
    run({}, [&] {
        drawing.DRUKUJLINIA(surface(), {100, 0}, {300, 0});
        host.set(DrukarkaWX, 1055);
        host.set(DrukarkaX, -30);
        drawing.DRUKUJLINIA(surface(), {100, 0}, {300, 0});
        // Scripts and jobs spell the names as they like.
        host.variables.set("drukarkapx", 1055.0);
        // The other spelling must reach the same variable: the width ratio is now 1055 / 1055, so
        // 100 lands on 130 and 300 on 330.
        drawing.DRUKUJLINIA(surface(), {100, 0}, {300, 0});
        host.set(DrukarkaWY, host[DrukarkaPY]);
        host.set(DrukarkaY, -20);
        // Height is unscaled once WY equals PY, and a Y of -20 lifts everything by 20: the box
        // from 0 to 100 lands on 20 to 120.
        drawing.DRUKUJPROST(surface(), {0, 0}, {200, 100});
        drawing.DRUKUJTEKST(surface(), {100, 500, 600, 40}, "Razem", {});
    });
    const standin::Sheet& sheet = sheets().at(0);
    ASSERT_EQ(sheet.lines.size(), 3);
    // x × 1055 / 2110 + 30, then x + 30.
    EXPECT_DOUBLE_EQ(sheet.lines[1].paper.from.x, 80);
    EXPECT_DOUBLE_EQ(sheet.lines[1].paper.to.x, 180);
    EXPECT_DOUBLE_EQ(sheet.lines[2].paper.from.x, 130);
    EXPECT_DOUBLE_EQ(sheet.lines[2].paper.to.x, 330);
    EXPECT_EQ(sheet.boxes.at(0).paper, (standin::Rect{30, 20, 230, 120}));
    EXPECT_DOUBLE_EQ(sheet.texts.at(0).paper.bottom, 520);
    EXPECT_DOUBLE_EQ(sheet.texts.at(0).paper.top, 560);
}

TEST_F(Papers, BoxesTakeAnyCornersAndFlatOnesAreLines) {
    const standin::Sheet sheet = draw([&] {
        drawing.DRUKUJPROSTG(surface(), {300, 500}, {100, 400});
        // The same call as above, but a box this large is drawn without its fill.
        drawing.DRUKUJPROSTG(surface(), {0, 0}, {2100, 2000});
        drawing.DRUKUJPROST(surface(), {0, 50}, {700, 50});
        // A line without length leaves nothing, so the one recorded line is the flat box above it.
        drawing.DRUKUJLINIA(surface(), {5, 5}, {5, 5});
    });
    ASSERT_EQ(sheet.boxes.size(), 2);
    EXPECT_EQ(sheet.boxes[0].field, (standin::Rect{100, 400, 300, 500}));
    EXPECT_TRUE(sheet.boxes[0].fill);
    EXPECT_FALSE(sheet.boxes[1].fill);
    ASSERT_EQ(sheet.lines.size(), 1);
    EXPECT_EQ(sheet.lines[0].field.to, (Point{700, 50}));
}

TEST_F(Papers, ColumnRulesRunFromTheMarkOfTheirOwnPage) {
    run({}, [&] {
        drawing.DRUKARKALINIAPIONOWASTART(surface(), 900);
        drawing.DRUKARKALINIAPIONOWAKONIEC(surface(), 400, 0);
        // The mark at 900 survives the first rule: a second one, at x 150, starts from it as well.
        drawing.DRUKARKALINIAPIONOWAKONIEC(surface(), 400, 150);
        breakPage(2);
        // The break has dropped the mark, so this draws nothing and the second page yields no
        // sheet.
        drawing.DRUKARKALINIAPIONOWAKONIEC(surface(), 400, 0);
    });
    ASSERT_EQ(sheets().size(), 1);
    EXPECT_EQ(sheets()[0].lines.at(1).field.from, (Point{150, 900}));
    EXPECT_EQ(sheets()[0].lines.at(1).field.to, (Point{150, 400}));
}

TEST_F(Papers, AQrCodeIsSquareClearOfItsCaptionAndReadable) {
    const Text payload = "|PL|12345678901234567890123456|012300|Żółć i Spółka|FV 1/2026|||";
    const standin::Sheet sheet = draw([&] { drawing.QRCODE_PRINT(surface(), {1600, 100}, {500, 500}, payload); });
    const standin::ImageItem& code = sheet.images.at(0);
    EXPECT_NEAR(code.paper.width(), code.paper.height(), 1e-6);
    // The area starts at y 100, so at least 30 below the code stay free for the caption.
    EXPECT_GE(code.field.bottom, 130 - 1e-6);

    const int zoom = 4;
    const int side = code.bitmap->width * zoom;
    std::string greymap = "P5 " + std::to_string(side) + " " + std::to_string(side) + " 255\n";
    // Enlarges each bitmap pixel to a 4 by 4 block. With a bitmap 100 wide, side is 400 and i =
    // 405 is row 1, column 5, which reads pixel 1 of bitmap row 0.
    for (int i = 0; i < side * side; ++i) {
        greymap += static_cast<char>(code.bitmap->pixels.at(i / side / zoom * code.bitmap->width + i % side / zoom));
    }
    const TemporaryFolder folder;
    // The payload holds Polish letters, so its UTF-8 bytes are compared; -Sbinary keeps zbarimg
    // from converting them, and --raw leaves out the type of the code.
    EXPECT_EQ(outputOf({"zbarimg", "-q", "--raw", "--oneshot", "-Sbinary", folder.write("code.pgm", greymap)}),
              payload.utf8());
}

}  // namespace
}  // namespace selvane::test
