#pragma once

#include "host/fonts/fonts.h"
#include "platform/runtime.h"

namespace selvane::standin::lumbrant {

/// A surface only measures, and knows whether it is alive: what is drawn goes to the printer's open document.
class DrawingSurfaces : public Surfaces {
public:
    explicit DrawingSurfaces(std::shared_ptr<Fonts> fonts) : fonts_(std::move(fonts)) {}

    std::shared_ptr<Surface> create(const Value& device, const Paper& paper) override;

private:
    std::shared_ptr<Fonts> fonts_;  // shared, since a host variable can keep a surface for longer than we live
};

/// Throws Error for a surface that is destroyed, or is none of ours.
void requireAlive(Surface& surface);

}  // namespace selvane::standin::lumbrant
