/*
 * Sets texts on the sheet as single lines, as wrapped paragraphs or split over two sheets, and
 * measures them. Paragraph cuts a text into lines with their boxes, and drawText turns each line
 * into an item; DRUKUJTEKSTDZIEL builds its item itself, since it may have to clip it. Calls that
 * return a height or a progress count their lines even while nothing is drawn. y grows upwards, so
 * a following line has a lower y.
 */
#include <algorithm>

#include "host/printer/sheet_drawing.h"

namespace selvane::standin::lumbrant {
namespace {

/// Keeps a line whose top is exactly on the limit off the page, whatever residue the sums of steps have left.
constexpr double limitSlack = 1e-6;

double top(TextBox box) {
    return box.y + box.height;
}

bool leavesInk(Paragraph::Line line) {
    return line.box.height > 0 && !withoutTrailingSpace(line.text).empty();
}

/// The side of the split that one sheet shows, as high as the sheet.
Rect sideOfSplit(double splitOnPaper, SheetPart part, Size sheet) {
    if (part == SheetPart::Left) return {0, 0, splitOnPaper, sheet.height};
    return {splitOnPaper, 0, sheet.width, sheet.height};
}

}  // namespace

void SheetDrawing::drawText(Surface& surface, Paragraph::Line line, TextStyle style, double squeeze) {
    Document* document = printer_.documentToDrawOn(surface);
    if (!document || !leavesInk(line)) return;
    document->add(typesetter_.set(geometry_.read(host_), line.box, line.text, style, squeeze));
}

void SheetDrawing::drawShortened(Surface& surface, Paragraph::Line line, TextStyle style, double squeeze) {
    drawText(surface, {line.box, typesetter_.shortened(line.box, line.text, style)}, style, squeeze);
}

void SheetDrawing::DRUKUJTEKST(Surface& surface, TextBox box, const Text& text, TextStyle style) {
    drawText(surface, {box, text.bytes()}, style);
}

void SheetDrawing::DRUKUJTEKSTA(Surface& surface, TextBox box, const Text& text, TextStyle style) {
    drawShortened(surface, {box, text.bytes()}, style);
}

bool SheetDrawing::DRUKUJTEKSTAMIESCI(Surface& /*surface*/, TextBox box, const Text& text) {
    return typesetter_.fits(box, text.bytes());
}

double SheetDrawing::DRUKUJTEKSTWIELKOSC(Surface& /*surface*/, double height, const Text& text) {
    return typesetter_.width(text.bytes(), height);
}

void SheetDrawing::DRUKUJTEKSTAILES(Surface& surface, TextBox box, const Text& text, Wrapping wrapping, int lines) {
    if (!printer_.documentToDrawOn(surface)) return;
    const double squeeze = typesetter_.squeezeFor(box, text, wrapping, std::max(lines, 1));
    Paragraph paragraph(fonts_, box, text, wrapping, squeeze);
    // Cuts off all lines but the last: with `lines` at 3, at most two are drawn here and whatever
    // remains goes into the third, shortened. With 1 or less, the whole text goes there.
    for (int line = 1; line < lines && !paragraph.done(); ++line) {
        drawText(surface, paragraph.next(), wrapping.style, squeeze);
    }
    // The rest has to stand on one line, so its line breaks become spaces, and in an address the
    // hash signs too.
    Text rest = Text::fromBytes(std::string(paragraph.rest())).replaced("\r\n", " ");
    if (wrapping.style.align == Align::Address) rest = rest.replaced("#", " ");
    drawShortened(surface, {paragraph.box(), rest.bytes()}, wrapping.style, squeeze);
}

double SheetDrawing::DRUKUJTEKSTACALE(Surface& surface, TextBox box, const Text& text, Wrapping wrapping) {
    Paragraph paragraph(fonts_, box, text, wrapping);
    int lines = 0;
    for (; !paragraph.done(); ++lines) drawText(surface, paragraph.next(), wrapping.style);
    // A text without lines still takes the height of one; three lines with a step of 40 give 120.
    return std::max(lines, 1) * paragraph.step();
}

double SheetDrawing::DRUKUJTEKSTACALEW(Surface& /*surface*/, TextBox box, const Text& text, Wrapping wrapping) {
    const Paragraph paragraph(fonts_, box, text, wrapping);
    // Must stay the same sum as in DRUKUJTEKSTACALE, so that the height asked for beforehand is
    // the height then taken.
    return std::max(paragraph.countLines(), 1) * paragraph.step();
}

double SheetDrawing::DRUKUJTEKSTCALYWWIELULINIACH(Surface& surface, TextBox box, const Text& text, Wrapping wrapping) {
    return DRUKUJTEKSTACALE(surface, box, text, wrapping);
}

double SheetDrawing::DRUKUJTEKSTCALYWWIELULINIACHW(Surface& surface, TextBox box, const Text& text, Wrapping wrapping) {
    return DRUKUJTEKSTACALEW(surface, box, text, wrapping);
}

TextProgress SheetDrawing::DRUKUJTEKSTCALYODLINII(Surface& surface, TextBox box, const Text& text, Wrapping wrapping,
                                                  int linesDone, double lowestY) {
    Paragraph paragraph(fonts_, box, text, wrapping);
    int lines = 0;
    // Lines done earlier are passed over but counted, so the result is a total from the start of
    // the text. If not even the next line fits, the same number comes back, unfinished.
    for (; lines < linesDone && !paragraph.done(); ++lines) paragraph.skip();
    // The top of a line is where the caller's y stands before it, having been lowered by a step for each line above.
    for (; !paragraph.done() && top(paragraph.box()) > lowestY + limitSlack; ++lines) {
        drawText(surface, paragraph.next(), wrapping.style);
    }
    return {.linesDone = lines, .finished = paragraph.done()};
}

double SheetDrawing::DRUKUJTEKSTYDWA(Surface& surface, TextBox box, const LabelledValue& pair) {
    const TextStyle valueStyle{.align = Align::Right, .bold = pair.boldValue};
    const double step = pair.step > 0 ? pair.step : box.height;
    TextBox valueBox{box.x, box.y + pair.valueRise, box.width, pair.valueHeight > 0 ? pair.valueHeight : box.height};
    DRUKUJTEKST(surface, box, pair.label, {});

    // Spaces after the label and around the value do not count. In a box 500 wide, a label of 200
    // and a value of 250 share the line, and the result is one step. A value of 350 makes 550 and
    // is wrapped below the label, its height being added to the step.
    const double together = typesetter_.width(pair.label.trimmedRight().bytes(), box.height) +
                            typesetter_.width(pair.value.trimmed().bytes(), valueBox.height, valueStyle);
    // A blank value must not reach DRUKUJTEKSTACALE, which would count a line for it.
    if (pair.value.blank() || together <= box.width) {
        DRUKUJTEKST(surface, valueBox, pair.value, valueStyle);
        return step;
    }
    valueBox.y -= step;
    return step + DRUKUJTEKSTACALE(surface, valueBox, pair.value.trimmed(), {.step = step, .style = valueStyle});
}

void SheetDrawing::DRUKUJTEKSTDZIEL(double splitX, SheetPart part, Surface& surface, TextBox box, const Text& text) {
    Document* document = printer_.documentToDrawOn(surface);
    if (!document || !leavesInk({box, text.bytes()})) return;

    // Callers give the full width of the page to a text that starts further in.
    const TextBox withinField{box.x, box.y, std::min(box.width, host_[DrukarkaPX] - box.x), box.height};
    const PageGeometry geometry = geometry_.read(host_);
    TextItem item = typesetter_.set(geometry, withinField, text.bytes(), {});
    // With DrukarkaPX at 2000, a box at x 300 and 2000 wide is set in a width of 1700, but the
    // item's field keeps the right edge that the caller gave, 2300.
    item.field.right = box.x + box.width;

    if (part != SheetPart::Whole) {
        const double split = geometry.onPaper(Point{splitX, 0}).x;
        const bool reachesLeft = item.paper.left < split;
        const bool reachesRight = item.paper.right > split;
        // With the split at 100 on the paper, a text from 20 to 80 belongs to the left sheet
        // alone, and one from 100 to 130 to the right alone. One from 90 to 130 goes on both,
        // clipped on each to that sheet's side.
        if (!(part == SheetPart::Left ? reachesLeft : reachesRight)) return;
        if (reachesLeft && reachesRight) item.clip = sideOfSplit(split, part, document->sheet().size);
    }
    document->add(std::move(item));
}

}  // namespace selvane::standin::lumbrant
