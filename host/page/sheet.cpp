#include "host/page/sheet.h"

#include <algorithm>

namespace selvane::standin {

Rect Rect::between(Point corner, Point opposite) {
    return {std::min(corner.x, opposite.x), std::min(corner.y, opposite.y), std::max(corner.x, opposite.x),
            std::max(corner.y, opposite.y)};
}

}  // namespace selvane::standin
