#pragma once

#include <array>
#include <compare>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/output/pdf_fonts.h"

namespace selvane::standin::pdf {

/// The drawing of one sheet as a content stream, in the sheet's own units: 0.1 mm, upwards from the lower-left
/// corner, which is PDF's own orientation. The same order as on a picture: fills, images, frames and rules, texts.
class SheetContent {
public:
    /// The smallest gap between two texts on a line that readers take for a word break, in ems.
    static constexpr double wordBreak = 0.1;

    explicit SheetContent(FontSet& fonts) : fonts_(fonts) {}

    /// `images` holds the object of each of the sheet's images, or 0 for one that shows nothing.
    void draw(const Sheet& sheet, std::span<const int> images, Objects& objects);
    const std::string& operators() const { return out_; }
    /// The fonts and images that the operators name.
    void appendResources(std::string& out) const;

private:
    struct Pen {
        double width = -1;  ///< In 0.1 mm.
        Colour colour{-1, -1, -1};
    };
    /// The frames and rules of one pen that one path draws.
    struct PenPath {
        std::vector<const Rect*> frames;
        std::vector<const Segment*> lines;
    };
    /// A rule along a line across the sheet or up it, as written: in hundredths, `at` across the line.
    struct Straight {
        std::int64_t at;
        std::int64_t from;
        std::int64_t to;
        auto operator<=>(const Straight&) const = default;
    };

    /// What the operators have set so far; an unknown value is written again.
    struct TextState {
        int font = 0;
        std::int64_t size = 0;  ///< In thousandths, as written: a difference that does not show is not written.
        std::int64_t scale = 100'000;
        std::int64_t x = 0;  ///< The start of the last text, in hundredths: moves are relative to it.
        std::int64_t y = 0;
    };

    using Boxes = std::vector<BoxItem>::const_iterator;

    static Pen penFor(Stroke stroke);
    void fills(const Sheet& sheet);
    void fillFramedBoxes(const Sheet& sheet);
    static bool fillsAndFramesAtOnce(const Sheet& sheet);
    static bool fillsLeaveFrames(Boxes first, Boxes end);
    void image(const ImageItem& image, int object);
    void rules(const Sheet& sheet);
    void ruleLines(std::span<const LineItem> lines);
    void ruleRun(std::span<const LineItem> run);
    PenPath& pathOf(Stroke stroke);
    void strokeLayer();
    void strokePath(Stroke stroke, PenPath& path);
    void appendSegment(const Segment& line);
    /// Straight rules only.
    void appendLines(const std::vector<const Segment*>& lines);
    void addStraight(const Segment& line);
    void appendRule(std::int64_t fromX, std::int64_t fromY, std::int64_t toX, std::int64_t toY);
    static void join(std::vector<Straight>& rules);
    void setPen(Stroke stroke);
    /// The bytes of a text whose glyphs are written, from `first` to `end`.
    struct GlyphRun {
        std::size_t first = 0;
        std::size_t end = 0;
        double right = 0;  ///< Where the last of them ends, on the paper.
        bool empty() const { return end <= first; }
    };
    struct ShownText {
        const TextItem* item;
        GlyphRun run;
    };

    GlyphRun visibleGlyphs(const TextItem& item, Size sheet);
    /// The glyphs of `item` that show in `area`, one by one.
    static GlyphRun glyphsWithin(const FontFace& face, const TextItem& item, const Rect& area);
    void texts(const Sheet& sheet, Objects& objects);
    void startTextObject(const std::optional<Rect>* previous, const std::optional<Rect>& clip);
    void endTextObject(const std::optional<Rect>& clip);
    /// `next` is the text written after this one, if any.
    void text(const ShownText& shown, const TextItem* next, Objects& objects);
    void setFont(const TextItem& item, Objects& objects);
    void setScale(const TextItem& item);
    void moveTo(const TextItem& item);
    /// Of the glyphs of `item`, the first `count`, which are not written.
    void skipGlyphs(const TextItem& item, std::size_t count);
    void appendShown(const ShownText& shown, const TextItem* next);
    static bool endsWord(const TextItem& item, double end, const TextItem& next);
    void appendRectangle(const Rect& box);
    void appendPoint(Point point);
    void setColour(Colour colour, const char* op, Colour& current);

    FontSet& fonts_;
    std::string out_;
    std::vector<int> fontsUsed_;
    std::vector<int> imagesUsed_;
    std::vector<ShownText> shownTexts_;
    bool framesFilled_ = false;  ///< The boxes both filled and framed were drawn with their fills.
    /// The paths of one colour, in the order of their first rules: which of them is drawn first does not show.
    std::array<PenPath, 3> paths_;
    std::vector<Stroke> layer_;
    std::vector<Straight> across_;
    std::vector<Straight> upwards_;
    Colour fill_{-1, -1, -1};
    Pen pen_;
    TextState text_;
};

}  // namespace selvane::standin::pdf
