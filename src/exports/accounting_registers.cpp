#include "accounting/lumpsum/lumpsum.h"
#include "accounting/lumpsum/record_sums.h"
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

/// Takes the labels of the periods, the calculation object, the choice, the period, the layout and the register.
void recordSums(Host& host, const Arguments& args) {
    std::vector<Text> periods;
    for (const Input& label : args[1].elements()) periods.push_back(label.text());
    DRUKUJRYCZALTSUMY(host, {.periods = std::move(periods),
                             .calculation = args[2],
                             .choice = args[3],
                             .period = args[4].value(),
                             .layout = args[5].orElse(0) == 0 ? SumsLayout::A : SumsLayout::B,
                             .registerNumber = args[6].orElse(0)});
}

}  // namespace

Entries accountingRegisterEntries() {
    using namespace partners;
    return {
        printout("DRUKUJRYCZALT", DRUKUJRYCZALT, "Record of revenue taxed by lump-sum rates"),
        taking(6, printout(
                      "DRUKUJRYCZALTSUMY", [](Host& host, Arguments& args) { recordSums(host, args); },
                      "Sums of the lump-sum record by rate and period")),
        printout("DRUKUJWSPOLNIKA", DRUKUJWSPOLNIKA, "A partner's yearly data sheet"),
        printout("DRUKUJWSPOLNIKOW", DRUKUJWSPOLNIKOW, "List of the firm's partners"),

        taking(6, block(
                      "DRUKUJRYCZALTSUMA", [](Arguments& args) { recordSumsRow(args); },
                      "A row of sums of the lump-sum record")),
    };
}

}  // namespace selvane::exports
