#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/lumbrant.h"

// What the drawing calls leave behind, and all that the outputs ever see. Every item knows its place twice: in the
// print field, as the printout asked for it, and on the paper, in 0.1 mm from the sheet's lower-left corner.
namespace selvane::standin {

struct Rect {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    static Rect between(Point corner, Point opposite);

    double width() const { return right - left; }
    double height() const { return top - bottom; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class Face { Regular, Bold, Italic, BoldItalic };

/// One line of text.
struct TextItem {
    Text text;
    Rect field;  ///< The box that was asked for.
    TextStyle style;
    Rect paper;  ///< From the first glyph to the last, as high as the box.
    double baseline = 0;
    double fontSize = 0;
    double stretch = 1;  ///< The glyphs' horizontal scale.
    Face face = Face::Regular;
    std::optional<Rect> clip;  ///< On the paper; set for a text that crosses the split of a wide page.
    /// The blanks of the text as it was asked for, before its first glyph and after its last. They leave no ink, but
    /// they are part of what was printed.
    int blanksBefore = 0;
    int blanksAfter = 0;
};

struct Segment {
    Point from;
    Point to;
};

struct LineItem {
    Segment field;
    Segment paper;
    Stroke stroke = Stroke::Thin;
};

struct BoxItem {
    Rect field;
    Rect paper;
    bool framed = true;
    std::optional<Colour> fill;
};

/// What a writer made of a bitmap once, kept with it for the other documents of the run.
struct EncodedImage {
    virtual ~EncodedImage() = default;
};

/// Pixels decoded from a file's data at their first use.
class DecodedLater {
public:
    using Decoder = std::function<std::vector<std::uint32_t>()>;
    explicit DecodedLater(Decoder decode) : decode_(std::move(decode)) {}

    const std::vector<std::uint32_t>& pixels() {
        if (decode_) {
            pixels_ = decode_();
            decode_ = nullptr;
        }
        return pixels_;
    }

private:
    Decoder decode_;
    std::vector<std::uint32_t> pixels_;
};

/// Rows as a PNG file holds them: one zlib stream of 8-bit samples, each row after its filter byte.
struct PngRows {
    std::string deflated;
    int colours = 0;  ///< 1 for grey, 3 for RGB.
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  ///< Premultiplied ARGB, row by row from the top; see `argb()`.
    bool smooth = true;                 ///< False keeps the edges of a QR code's modules sharp.
    /// Set when the pixels come from a file, in place of `pixels`.
    std::shared_ptr<DecodedLater> later;
    /// The file's own rows when a writer can take them undecoded.
    std::optional<PngRows> rows;
    /// The bitmap outlives the documents of a run, so a writer keeps its work here.
    mutable std::shared_ptr<const EncodedImage> encoded;

    const std::vector<std::uint32_t>& argb() const { return later ? later->pixels() : pixels; }
    bool empty() const { return width <= 0 || height <= 0; }
};

struct ImageItem {
    Text label;  ///< A QR code's payload, or which logo this is.
    Rect field;
    Rect paper;
    std::shared_ptr<const Bitmap> bitmap;
};

/// One sheet of paper. It is painted fills first, then images, frames and lines, and texts last.
struct Sheet {
    Size size;
    int pageNumber = 0;
    std::vector<BoxItem> boxes;
    std::vector<ImageItem> images;
    std::vector<LineItem> lines;
    std::vector<TextItem> texts;
};

}  // namespace selvane::standin
