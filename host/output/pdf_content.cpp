/*
 * Turns one sheet into PDF drawing operators, collected in one string. draw() first resets what it
 * remembers of the stream, then appends fills, images, rules and texts in that order. Images are
 * noted as they are drawn, so appendResources() speaks of the sheet drawn last and has to come
 * after draw(). Pen widths and colours are written only when they change.
 */
#include "host/output/pdf_content.h"

#include <algorithm>

namespace selvane::standin::pdf {
namespace {

// Object 12 with prefix F becomes "/F12 12 0 R": the name carries the object's own number, as in
// the "/I12 Do" that image() writes.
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
    // The -1 stands for unknown, so the first real pen or colour differs from it and is written,
    // even black.
    fill_ = pen_.colour = {-1, -1, -1};
    pen_.width = -1;
    text_ = {};
    // Points are 1/72 inch, a sheet's units 1/254.
    out_ += "0.28346457 0 0 0.28346457 0 0 cm\n";
    fills(sheet);
    // `images` runs parallel to `sheet.images` and must not be longer.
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
    // Q drops the image's matrix; without it all later drawing would be scaled and moved by this
    // image.
    out_ += " Do Q\n";
}

void SheetContent::setPen(Stroke stroke) {
    const Pen pen = penFor(stroke);
    if (pen.width != pen_.width) {
        appendNumber(out_, pen.width);
        out_ += " w\n";
        pen_.width = pen.width;
    }
    setColour(pen.colour, " RG\n", pen_.colour);
}

// `op` and `current` belong together: RG sets the stroke colour, which `pen_.colour` remembers.
// The wrong memory would suppress an operator that is needed.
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
