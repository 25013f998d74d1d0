#include "host/printer/drawing_surfaces.h"

#include <typeinfo>

#include "host/printer/typesetter.h"
#include "platform/error.h"

namespace selvane::standin::lumbrant {
namespace {

/// A `Font`'s width is that of an average character. The font of printouts counts as a third of its box's height
/// wide, so that measuring with such a font gives the width of what `DRUKUJTEKST` prints.
constexpr double averageAdvance = 1 / (3 * emPerBoxHeight * baseStretch);

class DrawingSurface final : public Surface {
public:
    explicit DrawingSurface(std::shared_ptr<Fonts> fonts) : fonts_(std::move(fonts)) {}

    double textWidth(const Font& font, const Text& text) override {
        requireAlive(*this);
        const double em = font.width > 0 ? font.width / averageAdvance : font.height;
        return fonts_->face(Face::Regular).width(text.bytes()) * em;
    }

    void destroy() override { fonts_.reset(); }
    bool alive() const { return fonts_ != nullptr; }

private:
    std::shared_ptr<Fonts> fonts_;
};

}  // namespace

std::shared_ptr<Surface> DrawingSurfaces::create(const Value& /*device*/, const Paper& /*paper*/) {
    return std::make_shared<DrawingSurface>(fonts_);
}

void requireAlive(Surface& surface) {
    if (typeid(surface) != typeid(DrawingSurface)) throw Error("the drawing surface is not the printer library's");
    if (!static_cast<DrawingSurface&>(surface).alive()) throw Error("the drawing surface has been destroyed");
}

}  // namespace selvane::standin::lumbrant
