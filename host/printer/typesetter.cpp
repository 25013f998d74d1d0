#include "host/printer/typesetter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace selvane::standin::lumbrant {
namespace {

// In box heights. The padding keeps a text off the rules of a cell that its box fills from edge to edge.
constexpr double baselineRise = 0.22;
constexpr double sidePadding = 0.07;

/// A text that needs more condensing than this gets smaller as well as narrower.
constexpr double narrowestAtFullSize = 0.75;
/// Prose is condensed in these steps, and what still does not fit is left out.
constexpr std::array proseSqueezes{1.0, 0.9, 0.8, 0.7, 0.6};
constexpr std::string_view ellipsis = "...";
/// A word too long for its line is condensed down to this share of its width before it is cut.
constexpr double wholeWordSqueeze = 0.8;

Face faceOf(TextStyle style) {
    if (style.row == RowStyle::SetApart) return style.bold ? Face::BoldItalic : Face::Italic;
    return style.bold ? Face::Bold : Face::Regular;
}

double emWidth(double height) {
    return height * emPerBoxHeight * baseStretch;
}

double padding(TextBox box) {
    return box.width > 0 ? std::min(box.height * sidePadding, box.width / 4) : box.height * sidePadding;
}

/// What a box holds, in ems.
double capacity(TextBox box) {
    if (box.width <= 0 || box.height <= 0) return std::numeric_limits<double>::infinity();
    return (box.width - 2 * padding(box)) / emWidth(box.height);
}

/// The share of its full size that a text keeps when it is condensed to `squeeze` of its width.
double sizeKept(double squeeze) {
    return squeeze >= narrowestAtFullSize ? 1 : std::pow(squeeze / narrowestAtFullSize, 2.0 / 3);
}

double alignedLeft(TextBox box, Align align, double textWidth, double indent) {
    const double left = box.x + padding(box);
    if (box.width <= 0) return left + indent;
    const double spare = std::max(0.0, box.width - 2 * padding(box) - textWidth);
    if (align == Align::Right) return left + spare;
    if (align == Align::Centre) return left + spare / 2;
    return left + std::min(indent, spare);
}

Text printable(std::string_view text) {
    std::string bytes(text);
    std::replace_if(bytes.begin(), bytes.end(), isSpace, ' ');
    return Text::fromBytes(std::move(bytes));
}

}  // namespace

Paragraph::Paragraph(Fonts& fonts, TextBox box, const Text& text, const Wrapping& wrapping, double squeeze)
    : cutter_(text.bytes(), fonts.face(faceOf(wrapping.style)).advances,
              wrapping.style.align == Align::Address ? HashSign::BreaksLine : HashSign::Prints),
      box_(box),
      step_(wrapping.step > 0 ? wrapping.step : box.height),
      indent_(box.width > 0 ? std::max(0.0, wrapping.fullWidth - box.width) : 0),
      squeeze_(squeeze) {
    box_.width += indent_;
}

TextBox Paragraph::box() const {
    return {box_.x + indent_, box_.y, box_.width - indent_, box_.height};
}

Paragraph::Line Paragraph::next() {
    const double room = capacity(box()) / squeeze_;
    const Line line{box(), cutter_.next(room, room / wholeWordSqueeze)};
    box_.y -= step_;
    indent_ = 0;
    return line;
}

void Paragraph::skip() {
    const double y = box_.y;
    next();
    box_.y = y;
}

int Paragraph::countLines() const {
    int lines = 0;
    for (Paragraph rest = *this; !rest.done(); rest.next()) ++lines;
    return lines;
}

double Typesetter::width(std::string_view text, double height, TextStyle style) const {
    if (text.empty()) return 0;
    return fonts_.face(faceOf(style)).width(text) * emWidth(height) + 2 * height * sidePadding;
}

bool Typesetter::fits(TextBox box, std::string_view text) const {
    text = withoutTrailingSpace(text);
    return fittingLength(text, fonts_.face(Face::Regular).advances, capacity(box)) == text.size();
}

std::string Typesetter::shortened(TextBox box, std::string_view text, TextStyle style) const {
    text = withoutTrailingSpace(text);
    const FontFace& face = fonts_.face(faceOf(style));
    const double room = capacity(box) / proseSqueezes.back();
    if (face.width(withoutLeadingSpace(text)) <= room) return std::string(text);
    text = withoutLeadingSpace(text);
    const std::size_t kept = std::max<std::size_t>(1, fittingLength(text, face.advances, room - face.width(ellipsis)));
    return std::string(withoutTrailingSpace(text.substr(0, kept))).append(ellipsis);
}

double Typesetter::squeezeFor(TextBox box, const Text& text, const Wrapping& wrapping, int lines) const {
    for (const double squeeze : proseSqueezes) {
        if (Paragraph(fonts_, box, text, wrapping, squeeze).countLines() <= lines) return squeeze;
    }
    // Line breaks of the text's own may be all that is in the way, and condensing does nothing about those.
    const FontFace& face = fonts_.face(faceOf(wrapping.style));
    const bool tooLong = face.width(withoutTrailingSpace(text.bytes())) > capacity(box) * lines;
    return tooLong ? proseSqueezes.back() : 1;
}

TextItem Typesetter::set(const PageGeometry& geometry, TextBox box, std::string_view text, TextStyle style,
                         double squeeze) const {
    const FontFace& face = fonts_.face(faceOf(style));
    const std::string_view glyphs = withoutLeadingSpace(withoutTrailingSpace(text));
    const double ems = face.width(glyphs);
    squeeze = std::min(squeeze, capacity(box) / ems);

    const double em = emWidth(box.height) * squeeze;
    const double indent = face.width(text.substr(0, text.size() - withoutLeadingSpace(text).size())) * em;
    const double left = alignedLeft(box, style.align, ems * em, indent);
    const double fontSize = box.height * emPerBoxHeight * sizeKept(squeeze) * geometry.scaleY;
    return {
        .text = printable(glyphs),
        .field = {box.x, box.y, box.x + box.width, box.y + box.height},
        .style = style,
        .paper = geometry.onPaper(Rect{left, box.y, left + ems * em, box.y + box.height}),
        .baseline = geometry.onPaper(Point{left, box.y + box.height * baselineRise}).y,
        .fontSize = fontSize,
        .stretch = em * geometry.scaleX / fontSize,
        .face = faceOf(style),
        .blanksBefore = static_cast<int>(glyphs.data() - text.data()),
        .blanksAfter = static_cast<int>(text.size() - glyphs.size()) - static_cast<int>(glyphs.data() - text.data())};
}

}  // namespace selvane::standin::lumbrant
