#pragma once

#include <memory>

#include "platform/host.h"

namespace selvane {

inline constexpr TextStyle rightAligned{.align = Align::Right};
inline constexpr TextStyle centred{.align = Align::Centre};
inline constexpr TextStyle bold{.bold = true};

/// The printer library's drawing calls, bound to a surface. Cheap to copy.
class Canvas {
public:
    /// Draws on whatever surface `PrzestrzenDruku` holds at the time of each call.
    explicit Canvas(Host& host) : host_(&host) {}
    Canvas(Host& host, std::shared_ptr<Surface> surface) : host_(&host), surface_(std::move(surface)) {}

    Host& host() const { return *host_; }
    /// For the rarer calls of `host().drawing` and `host().headers`.
    Surface& surface() const;
    /// The same canvas bound to the surface that `PrzestrzenDruku` holds now, so that it is read once for a run of
    /// calls between which nothing can set it: drawing calls, formats and reads of variables, but no printout's own
    /// code, which may begin another pass.
    Canvas bound() const;

    /// `DRUKUJTEKST`: one line, condensed if need be.
    void text(TextBox box, const Text& text, TextStyle style = {}) const;
    /// `DRUKUJTEKSTA`: one line of prose, fitted.
    void fitted(TextBox box, const Text& text, TextStyle style = {}) const;
    /// `DRUKUJTEKSTADWIE`, `DRUKUJTEKSTATRZY`, `DRUKUJTEKSTAILES`: prose in at most `lines` lines.
    void fitted(TextBox box, const Text& text, Wrapping wrapping, int lines) const;
    /// `DRUKUJTEKSTACALE` and its measuring twin; both give the height. A step of 0 is the box's height.
    double wrapped(TextBox box, const Text& text, Wrapping wrapping = {}) const;
    double wrappedHeight(TextBox box, const Text& text, Wrapping wrapping = {}) const;
    /// The same with `DRUKUJTEKSTCALYWWIELULINIACH` and its twin.
    double paragraph(TextBox box, const Text& text, Wrapping wrapping = {}) const;
    double paragraphHeight(TextBox box, const Text& text, Wrapping wrapping = {}) const;
    /// `DRUKUJTEKSTAMIESCI` and `DRUKUJTEKSTWIELKOSC`.
    bool fitsOneLine(TextBox box, const Text& text) const;
    double textWidth(double height, const Text& text) const;

    /// `DRUKUJLINIA`, `DRUKUJPROST` and `DRUKUJPROSTG`.
    void line(Point from, Point to) const;
    void box(Point corner, Point opposite) const;
    void greyBox(Point corner, Point opposite) const;

    /// `DRUKARKALINIAPOZIOMA` and `DRUKARKALINIAPIONOWA`.
    void rule(double y, double fromX, double toX, Stroke stroke = Stroke::Thin) const;
    void verticalRule(double x, double fromY, double toY) const;
    /// `DRUKARKALINIAPIONOWASTART`, and `DRUKARKALINIAPIONOWAKONIEC` for each edge.
    void startColumnRules(double y) const;
    void endColumnRules(double y, const std::vector<double>& edges) const;

private:
    /// The surface in `held`, the value of `PrzestrzenDruku`.
    Surface& read(const Value& held) const;

    Host* host_;
    std::shared_ptr<Surface> surface_;
    /// The object that `PrzestrzenDruku` held when it was last read, and the surface that it was. The weak
    /// reference keeps the object's place from being taken by another while it is compared.
    mutable std::weak_ptr<Object> readFrom_;
    mutable Surface* read_ = nullptr;
    /// The host's count of variables set when it was read, if the host counts: until it grows, the variable still
    /// holds that object, and nothing need be read.
    mutable std::optional<std::uint64_t> readAtSets_;
};

/// Between the print field and the paper (0.1 mm), by the geometry of the moment.
Point onPaper(Host& host, Point inField);
Size onPaper(Host& host, Size inField);
Point inField(Host& host, Point onPaper);
Size inField(Host& host, Size onPaper);

}  // namespace selvane
