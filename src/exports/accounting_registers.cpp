#include "accounting/lumpsum/lumpsum.h"
#include "accounting/partners/partners.h"
#include "exports/families.h"

namespace selvane::exports {
namespace {

using namespace lumpsum;

/// Takes the surface, y, the sums of the amount columns, the label, a column's width and the number of columns.
void recordSumsRow(const Arguments& args) {
    const auto count = static_cast<std::size_t>(std::max(0, args[6].integer()));
    ColumnAmounts sums;
    for (std::size_t k = 0; k < count; ++k) sums.add(k, args[3][static_cast<int>(k) + 1].orElse(0.0));
    DRUKUJRYCZALTSUMA(args.canvas(1), args[2].number(), sums, args[4].text(), args[5].number(), count);
}

}  // namespace

Entries accountingRegisterEntries() {
    using namespace partners;
    return {
        printout("DRUKUJRYCZALT", DRUKUJRYCZALT, "Record of revenue taxed by lump-sum rates"),
        printout("DRUKUJWSPOLNIKOW", DRUKUJWSPOLNIKOW, "List of the firm's partners"),

        block(
            "DRUKUJRYCZALTSUMA", [](Arguments& args) { recordSumsRow(args); }, "A row of sums of the lump-sum record"),
    };
}

}  // namespace selvane::exports
