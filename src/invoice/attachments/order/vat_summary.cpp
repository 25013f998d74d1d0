/*
 * Prints a box of four columns with the order's sums: a heading, a row for each VAT rate and the
 * total. The page's y falls as printing goes down, and each of the three parts starts where the
 * one before left it, so their order is fixed. The column edges are shared by the boxes and the
 * texts.
 */
#include "invoice/attachments/order/vat_summary.h"

#include <array>

namespace selvane::advance {
namespace {

/// Of the columns: label, net, VAT and gross.
constexpr std::array<double, 5> edges{1150, 1350, 1600, 1850, 2100};

void printBoxes(const Page& page, double top, double bottom) {
    // Five edges make four boxes, each reaching from the edge before to its own, hence the start
    // at 1.
    for (std::size_t i = 1; i < edges.size(); ++i) page.greyBox({edges[i - 1], bottom}, {edges[i], top});
}

void printCaption(const Page& page, std::size_t column, double height, const Text& caption) {
    // Columns run from 0 to 3. The lookup is checked, so column 4, which has no right edge, throws
    // instead of reading past the array.
    page.text(page.lineBox(edges.at(column), edges.at(column + 1) - edges.at(column), height), caption, centred);
}

void printAmounts(const Page& page, double bottom, double height, const Amounts& amounts, bool withVat) {
    Host& host = page.host();
    // Amounts are 240 wide in columns of 250, which keeps them 10 away from the right edge: net
    // ends at 1590, before the line at 1600.
    page.text({edges[1], bottom, 240, height}, host.ZLOTY(amounts.net), rightAligned);
    page.text({edges[2], bottom, 240, height}, withVat ? host.ZLOTY(amounts.vat) : "   ", rightAligned);
    page.text({edges[3], bottom, 240, height}, host.ZLOTY(amounts.gross), rightAligned);
}

Text rateLabel(Host& host, int code, const Order& order) {
    const Text rate = host.FUNKCJEMAGAZYNU.stawkaVAT(code, order.rates());
    // Negative codes print the rate's text alone, without the word for "rate" in front.
    return code < 0 ? rate : host.TXTTRANSLATE("stawka") + " " + rate;
}

void printHead(Page& page, const Order& order, double height) {
    Host& host = page.host();
    printBoxes(page, page.y, page.y - height);
    printCaption(page, 0, height, order.cWaluta);
    printCaption(page, 1, height, host.TXTTRANSLATE("Wartość netto"));
    printCaption(page, 2, height, host.TXTTRANSLATE("Wartość VAT"));
    printCaption(page, 3, height, host.TXTTRANSLATE("Wartość brutto"));
    page.y -= height;
}

void printRates(Page& page, const Order& order, const AttachmentMetrics& metrics) {
    const double top = page.y;
    for (const auto& [code, amounts] : order.byRate) {
        page.y -= metrics.rowHeight;
        page.text({1160, page.y, 180, metrics.textHeight}, rateLabel(page.host(), code, order), centred);
        printAmounts(page, page.y, metrics.rowHeight, amounts, code != notSubjectCode);
    }
    // Drawn once for all the rates, when the lowest y is known: three rates give one set of boxes
    // three rows high.
    printBoxes(page, top, page.y);
}

void printTotal(Page& page, const Order& order, const AttachmentMetrics& metrics) {
    printBoxes(page, page.y, page.y - metrics.textHeight);
    printCaption(page, 0, metrics.textHeight, page.host().TXTTRANSLATE("Razem"));
    // Lowered between the two calls because the caption is placed from the current y, while the
    // amounts are given the bottom of their row.
    page.y -= metrics.textHeight;
    printAmounts(page, page.y, metrics.rowHeight, order.total, true);
}

}  // namespace

void printVatSummary(Page& page, const Order& order, const AttachmentMetrics& metrics) {
    printHead(page, order, metrics.textHeight);
    printRates(page, order, metrics);
    printTotal(page, order, metrics);
}

}  // namespace selvane::advance
