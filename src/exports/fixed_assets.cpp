#include "fixedassets/fixed_assets.h"
#include "exports/families.h"

namespace selvane::exports {
namespace {

/// The page heads take the surface, y, the page number, the criteria lines and the sheet's part, and return the new y.
template <void (*printHead)(Page&, const std::vector<Text>&)>
double pageHead(const Canvas& canvas, double y, int number, const std::vector<Text>& criteria, SheetPart part) {
    Page page(canvas, y, number, part);
    printHead(page, criteria);
    return page.y;
}

}  // namespace

Entries fixedAssetEntries() {
    return {
        printout("DRUKUJDOKUMENTYST", DRUKUJDOKUMENTYST, "List of fixed-asset documents"),
        block("DRUKUJDOKUMENTYSTNAGLOWEK", pageHead<DRUKUJDOKUMENTYSTNAGLOWEK>,
              "Page head of the list of asset documents"),
    };
}

}  // namespace selvane::exports
