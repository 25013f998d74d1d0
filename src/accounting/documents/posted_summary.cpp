/*
 * Prints a summary of posted documents: company header, title, any filter criteria, a grid of four
 * rows of amounts, and the sign-off. page.y carries the position from step to step inside the
 * printRun callback. The grid helpers leave it alone and measure everything from one fixed top, so
 * the callback itself lowers y past the grid before signing off.
 */
#include "accounting/documents/documents.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/signature.h"

namespace selvane::documents {
namespace {

constexpr double gridWidth = 1600;
constexpr double textHeight = 46;
const std::array<double, 3> amountColumns{400, 800, 1200};

struct SummaryRow {
    Text caption;
    double depth = 0;  ///< Of its text boxes under the grid's top.
    const SummaryAmounts PostedSummary::*amounts;
};

const std::array<SummaryRow, 4> summaryRows{{
    {"Przychód", 81, &PostedSummary::revenue},
    {"Koszty", 121, &PostedSummary::costs},
    {"Poza bilansem", 161, &PostedSummary::offBalance},
    {"Dochód", 211, &PostedSummary::income},
}};

void printFilter(Page& page, const std::vector<Text>& criteria) {
    if (criteria.empty()) return;
    page.text({0, page.y - 60, 2100, 60}, "Ustawiony filtr:");
    for (const Text& criterion : criteria) {
        // The first criterion shares the label's line, because the label does not lower y. Each
        // criterion then takes 70, so two of them move y down by 140.
        page.text({600, page.y - 60, 2100, 60}, criterion);
        page.y -= 70;
    }
}

/// Column edges over the captions and the first three rows, and a double rule above the income.
void printRules(const Page& page, double top) {
    page.line({0, top - 40}, {gridWidth, top - 40});
    page.line({0, top - 160}, {gridWidth, top - 160});
    page.line({0, top - 170}, {gridWidth, top - 170});
    // The column edges stop at 160 and resume at 170, which keeps the gap of the double rule open.
    for (const double x : amountColumns) {
        page.line({x, top - 160}, {x, top});
        page.line({x, top - 210}, {x, top - 170});
    }
}

void printGrid(const Page& page, double top, const PostedSummary& summary) {
    printRules(page, top);
    const std::array<Text, 3> captions{"Brutto", "Netto", "VAT"};
    for (std::size_t column = 0; column < captions.size(); ++column) {
        page.text({amountColumns[column], top - 41, 400, textHeight}, captions[column], centred);
    }
    for (const SummaryRow& row : summaryRows) {
        const double y = top - row.depth;
        page.text({10, y, 400, textHeight}, row.caption);
        const SummaryAmounts& amounts = summary.*row.amounts;
        // Amounts meet their captions by index alone, so SummaryAmounts must hold gross, net and
        // VAT in that order, and no more than three values.
        for (std::size_t column = 0; column < amounts.size(); ++column) {
            page.text({amountColumns[column] + 10, y, 380, textHeight}, page.host().ZLOTY(amounts[column]),
                      rightAligned);
        }
    }
}

}  // namespace

void DRUKUJDZIENNIKZESTAWIENIE(Host& host, const ListWindow& window, const PostedSummary& summary) {
    const Text title = "Dokumenty zaksięgowane - zestawienie";
    const std::vector<Text> criteria = window["kryterium"].orElse(std::vector<Text>());
    printRun(host, {.name = title}, [&](Page& page) {
        printCompanyHeader(page);
        page.text(page.lineBox(0, 2100, 80), title);
        page.y -= 90;
        printFilter(page, criteria);
        page.y -= 10;
        printGrid(page, page.y, summary);
        // The income row's box ends 211 under the top, so 225 leaves 14 clear.
        page.y -= 225;
        signOff(page);
    });
}

}  // namespace selvane::documents
