/*
 * Passes drawing calls to the host's printer library together with the surface to draw on. An
 * unbound canvas takes that surface from `PrzestrzenDruku` through two caches: the count of
 * variables set spares the lookup, and the object last seen spares the conversion. A bound canvas
 * holds its surface itself and skips both. The functions at the end convert between print field
 * and paper.
 */
#include "layout/canvas.h"

namespace selvane {
namespace {

// Used by drawing and measuring calls alike, so that a height measured beforehand rests on the
// same step as the text drawn later.
Wrapping withStep(Wrapping wrapping, TextBox box) {
    if (wrapping.step == 0) wrapping.step = box.height;
    return wrapping;
}

}  // namespace

Surface& Canvas::surface() const {
    if (surface_) return *surface_;
    // Every text and rule of a page asks for it, and its variable is set only as a job begins.
    const std::optional<std::uint64_t> sets = host_->variables.setsSoFar();
    // A host that does not count gives no number, and then the variable is looked up every time.
    if (sets && sets == readAtSets_ && read_ != nullptr) return *read_;
    Surface& surface = read(host_->get(PrzestrzenDruku.name, PrzestrzenDruku.owner));
    // Noted only after the read has succeeded, so a read that throws leaves no count that would
    // vouch for an old surface.
    readAtSets_ = sets;
    return surface;
}

Canvas Canvas::bound() const {
    if (surface_) return *this;
    const Value held = host_->get(PrzestrzenDruku.name, PrzestrzenDruku.owner);
    Surface& surface = read(held);
    // The pointer shares ownership of the held object but points at its surface, so the bound
    // canvas keeps it alive even after the variable is set to something else.
    return {*host_, std::shared_ptr<Surface>(held.object(), &surface)};
}

/// Every text and rule asks for the surface, and telling its class costs more than the variable's lookup: it is
/// told again only when the variable holds another object.
Surface& Canvas::read(const Value& held) const {
    if (held.is(Value::Kind::Object)) {
        const std::shared_ptr<Object>& object = held.object();
        // Neither owner coming before the other means the same object. The test for expiry also
        // rules out the first call, when nothing has been read.
        if (!readFrom_.owner_before(object) && !object.owner_before(readFrom_) && !readFrom_.expired()) return *read_;
    }
    const auto surface = Input(held, PrzestrzenDruku.name.str()).as<std::shared_ptr<Surface>>();
    readFrom_ = held.object();
    // A bare pointer, which does not keep the surface alive; it is good only as long as the object
    // in `readFrom_` is.
    read_ = surface.get();
    return *surface;
}

void Canvas::text(TextBox box, const Text& text, TextStyle style) const {
    host_->drawing.DRUKUJTEKST(surface(), box, text, style);
}

void Canvas::fitted(TextBox box, const Text& text, TextStyle style) const {
    host_->drawing.DRUKUJTEKSTA(surface(), box, text, style);
}

void Canvas::fitted(TextBox box, const Text& text, Wrapping wrapping, int lines) const {
    host_->drawing.DRUKUJTEKSTAILES(surface(), box, text, withStep(wrapping, box), lines);
}

double Canvas::wrapped(TextBox box, const Text& text, Wrapping wrapping) const {
    return host_->drawing.DRUKUJTEKSTACALE(surface(), box, text, withStep(wrapping, box));
}

double Canvas::wrappedHeight(TextBox box, const Text& text, Wrapping wrapping) const {
    return host_->drawing.DRUKUJTEKSTACALEW(surface(), box, text, withStep(wrapping, box));
}

double Canvas::paragraph(TextBox box, const Text& text, Wrapping wrapping) const {
    return host_->drawing.DRUKUJTEKSTCALYWWIELULINIACH(surface(), box, text, withStep(wrapping, box));
}

double Canvas::paragraphHeight(TextBox box, const Text& text, Wrapping wrapping) const {
    return host_->drawing.DRUKUJTEKSTCALYWWIELULINIACHW(surface(), box, text, withStep(wrapping, box));
}

bool Canvas::fitsOneLine(TextBox box, const Text& text) const {
    return host_->drawing.DRUKUJTEKSTAMIESCI(surface(), box, text);
}

double Canvas::textWidth(double height, const Text& text) const {
    return host_->drawing.DRUKUJTEKSTWIELKOSC(surface(), height, text);
}

void Canvas::line(Point from, Point to) const {
    host_->drawing.DRUKUJLINIA(surface(), from, to);
}

void Canvas::box(Point corner, Point opposite) const {
    host_->drawing.DRUKUJPROST(surface(), corner, opposite);
}

void Canvas::greyBox(Point corner, Point opposite) const {
    host_->drawing.DRUKUJPROSTG(surface(), corner, opposite);
}

void Canvas::rule(double y, double fromX, double toX, Stroke stroke) const {
    host_->drawing.DRUKARKALINIAPOZIOMA(surface(), y, fromX, toX, stroke);
}

void Canvas::verticalRule(double x, double fromY, double toY) const {
    host_->drawing.DRUKARKALINIAPIONOWA(surface(), x, fromY, toY);
}

void Canvas::startColumnRules(double y) const {
    host_->drawing.DRUKARKALINIAPIONOWASTART(surface(), y);
}

void Canvas::endColumnRules(double y, const std::vector<double>& edges) const {
    // Ends a rule at each edge at height `y`; without edges nothing is drawn.
    for (const double x : edges) host_->drawing.DRUKARKALINIAPIONOWAKONIEC(surface(), y, x);
}

// A size is only scaled. With `DrukarkaWX` 2100 and `DrukarkaPX` 4200, a width of 1000 becomes
// 500.
Size onPaper(Host& host, Size inField) {
    return {inField.width * host[DrukarkaWX] / host[DrukarkaPX], inField.height * host[DrukarkaWY] / host[DrukarkaPY]};
}

Point onPaper(Host& host, Point inField) {
    // A point is also shifted, after scaling, because the offset is in paper units: with
    // `DrukarkaX` 50, x = 1000 becomes 500 - 50 = 450.
    const Size scaled = onPaper(host, Size{inField.x, inField.y});
    return {scaled.width - host[DrukarkaX], scaled.height - host[DrukarkaY]};
}

Size inField(Host& host, Size onPaper) {
    return {onPaper.width * host[DrukarkaPX] / host[DrukarkaWX], onPaper.height * host[DrukarkaPY] / host[DrukarkaWY]};
}

Point inField(Host& host, Point onPaper) {
    // The reverse order undoes `onPaper`: the offset is added before scaling, so 450 gives (450 +
    // 50) * 4200 / 2100 = 1000. The parameter hides the function of the same name here.
    const Size scaled = inField(host, Size{onPaper.x + host[DrukarkaX], onPaper.y + host[DrukarkaY]});
    return {scaled.width, scaled.height};
}

}  // namespace selvane
