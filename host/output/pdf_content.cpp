#include "host/output/pdf_content.h"

#include <algorithm>

namespace selvane::standin::pdf {
namespace {

struct PenFacts {
    double width;  ///< In 0.1 mm.
    Colour colour;
};

PenFacts penFor(Stroke stroke) {
    switch (stroke) {
        case Stroke::Thick: return {.width = 4, .colour = {}};
        case Stroke::Hairline: return {.width = 1, .colour = {110, 110, 110}};
        case Stroke::Thin: break;
    }
    return {.width = 1.5, .colour = {}};
}

void appendResourceList(std::string& out, const char* kind, char prefix, const std::vector<int>& objects) {
    if (objects.empty()) return;
    out += kind;
    out += " <<";
    for (const int object : objects) {
        out += " /";
        out += prefix;
        appendInteger(out, object);
        out += ' ';
        appendInteger(out, object);
        out += " 0 R";
    }
    out += " >>";
}

}  // namespace

void SheetContent::draw(const Sheet& sheet, std::span<const int> images, Objects& objects) {
    out_.clear();
    fontsUsed_.clear();
    imagesUsed_.clear();
    fill_ = pen_.colour = {-1, -1, -1};
    pen_.width = -1;
    text_ = {};
    // Points are 1/72 inch, a sheet's units 1/254.
    out_ += "0.28346457 0 0 0.28346457 0 0 cm\n";
    fills(sheet);
    for (std::size_t i = 0; i < images.size(); ++i) image(sheet.images[i], images[i]);
    rules(sheet);
    texts(sheet, objects);
}

void SheetContent::appendResources(std::string& out) const {
    out += "/Resources <<";
    appendResourceList(out, " /Font", 'F', fontsUsed_);
    appendResourceList(out, " /XObject", 'I', imagesUsed_);
    out += " >>";
}

void SheetContent::fills(const Sheet& sheet) {
    for (const BoxItem& box : sheet.boxes) {
        if (!box.fill) continue;
        setColour(*box.fill, " rg\n", fill_);
        appendRectangle(box.paper);
        out_ += " re f\n";
    }
}

void SheetContent::image(const ImageItem& image, int object) {
    if (object == 0) return;
    addOnce(imagesUsed_, object);
    // An image fills the square from 0 to 1, its first row at the top.
    out_ += "q ";
    appendNumber(out_, image.paper.width());
    out_ += " 0 0 ";
    appendNumber(out_, image.paper.height());
    out_ += ' ';
    appendPoint({image.paper.left, image.paper.bottom});
    out_ += " cm /I";
    appendInteger(out_, object);
    out_ += " Do Q\n";
}

/// A path for the frames and one for each run of rules that share a pen, as on a picture.
void SheetContent::rules(const Sheet& sheet) {
    const bool framed = std::any_of(sheet.boxes.begin(), sheet.boxes.end(), [](auto& box) { return box.framed; });
    if (!framed && sheet.lines.empty()) return;
    out_ += "2 J\n";
    // A stroke must end a path: a sheet without frames has none to end.
    if (framed) setPen(Stroke::Thin);
    for (const BoxItem& box : sheet.boxes) {
        if (!box.framed) continue;
        appendRectangle(box.paper);
        out_ += " re\n";
    }
    if (framed) out_ += "S\n";
    const std::span lines(sheet.lines);
    for (auto first = lines.begin(); first != lines.end();) {
        const auto end = std::find_if(first, lines.end(), [&](auto& next) { return next.stroke != first->stroke; });
        setPen(first->stroke);
        for (const LineItem& line : std::span(first, end)) {
            appendPoint(line.paper.from);
            out_ += " m ";
            appendPoint(line.paper.to);
            out_ += " l\n";
        }
        out_ += "S\n";
        first = end;
    }
}

void SheetContent::setPen(Stroke stroke) {
    const PenFacts pen = penFor(stroke);
    if (pen.width != pen_.width) {
        appendNumber(out_, pen.width);
        out_ += " w\n";
        pen_.width = pen.width;
    }
    setColour(pen.colour, " RG\n", pen_.colour);
}

void SheetContent::setColour(Colour colour, const char* op, Colour& current) {
    if (colour == current) return;
    current = colour;
    appendNumber(out_, colour.red / 255.0, 4);
    out_ += ' ';
    appendNumber(out_, colour.green / 255.0, 4);
    out_ += ' ';
    appendNumber(out_, colour.blue / 255.0, 4);
    out_ += op;
}

void SheetContent::appendRectangle(const Rect& box) {
    appendPoint({box.left, box.bottom});
    out_ += ' ';
    appendPoint({box.width(), box.height()});
}

void SheetContent::appendPoint(Point point) {
    appendNumber(out_, point.x);
    out_ += ' ';
    appendNumber(out_, point.y);
}

}  // namespace selvane::standin::pdf
