/*
 * Draws one row of sums: a label box, then `count` adjoining boxes of equal width. `y` is the
 * row's top edge, and moving down afterwards is left to the caller. `sums` must hold at least
 * `count` amounts.
 */
#include "accounting/lumpsum/lumpsum.h"
#include "layout/canvas.h"

namespace selvane::lumpsum {

void DRUKUJRYCZALTSUMA(const Canvas& canvas, double y, const ColumnAmounts& sums, const Text& label, double width,
                       std::size_t count) {
    constexpr double height = 35;
    const bool hideZeros = canvas.host()[ukryjWartoscZero];
    canvas.greyBox({wide(250), y - height}, {wide(amountsStart), y});
    canvas.text({wide(260), y - height, wide(330), height}, label);
    for (std::size_t k = 0; k < count; ++k) {
        const double left = amountsStart + width * static_cast<double>(k);
        canvas.greyBox({wide(left), y - height}, {wide(left + width), y});
        // The box is already drawn, so a hidden zero leaves it empty and the row keeps its shape.
        if (isZero(sums[k]) && hideZeros) continue;
        canvas.text({wide(left), y - height, wide(width - 10), height}, canvas.host().ZLOTY(sums[k]), rightAligned);
    }
}

}  // namespace selvane::lumpsum
