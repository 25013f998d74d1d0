/*
 * Lays out a receipt on pages: title lines, then the entries downwards, then the footer. print
 * turns each entry into a section and hands them to PageFlow; a section measures itself against
 * footerDepth before it draws, and answers NeedsPage when it has to wait or has more to show. The
 * measuring methods repeat the arithmetic of the drawing ones, so each pair has to change
 * together. headingOnPage_ links the sections of a page: printHead clears it, printHeading sets
 * it, and it decides whether a heading gets a rule above it.
 */
#include "accounting/notes/receipt_pages.h"

#include <algorithm>
#include <utility>

#include "layout/continued_text.h"

namespace selvane::notes {
namespace {

constexpr double field = 2100;
constexpr double strip = 90;
constexpr double labelHeight = 65 * 0.75;
constexpr double valueHeight = 65;
constexpr double gap = 15;
/// A page takes a further entry while y is above this.
constexpr double entryLimit = 400;
/// Below the top of the field, where the title lines begin.
constexpr double titleTop = 100;
constexpr double titleHeight = 65 * 1.35;

// The width left of the strip is shared evenly: one box gets 2010, two get 1005 each. A row needs
// at least one box, as the count is the divisor.
double boxWidth(const ReceiptRow& row) {
    return (field - strip) / static_cast<double>(row.boxes.size());
}

double boxX(const ReceiptRow& row, std::size_t box) {
    return strip + boxWidth(row) * static_cast<double>(box);
}

Text labelled(const Text& label) {
    return label + ":";
}

// The inset of 10 on both sides is that of DRUKUJUPOPOLE, so a continued value lines up like one
// printed whole.
TextColumn valueColumn(double x, double width) {
    return {.x = x + 10, .width = width - 20, .height = valueHeight, .style = centred};
}

/// How far a row reaches below its top.
double heightOf(const Canvas& canvas, const ReceiptRow& row) {
    // Width, label and the two gaps follow what DRUKUJUPOPOLE does when it draws. If they differ,
    // a row can be judged to fit and still run into the footer.
    const double width = boxWidth(row) - 20;
    double height = 0;
    for (const ReceiptBox& box : row.boxes) {
        const double label =
            box.label.empty() ? 0 : canvas.wrappedHeight({0, 0, width, labelHeight}, labelled(box.label));
        const double value = canvas.wrappedHeight({0, 0, width, valueHeight}, box.value, {.style = centred});
        height = std::max(height, label + gap + value + gap);
    }
    return height;
}

/// The shaded strip on the left, and a frame round each box.
void frameRow(const Page& page, const ReceiptRow& row, double top, double bottom, Colour shade) {
    page.host().drawing.DRUKUJPROSTW(page.surface(), {0, top}, {strip, bottom}, shade);
    page.greyBox({0, top}, {0, bottom});
    for (std::size_t box = 0; box < row.boxes.size(); ++box) {
        const double x = boxX(row, box);
        page.greyBox({x, top}, {x + boxWidth(row), bottom});
    }
}

// The text goes first and the frame after it, because the bottom edge is known only when the
// tallest box has been printed.
void printRow(Page& page, const ReceiptRow& row, Colour shade) {
    const double top = page.y;
    double bottom = top;
    for (std::size_t box = 0; box < row.boxes.size(); ++box) {
        const ReceiptField place{.x = boxX(row, box),
                                 .top = top,
                                 .width = boxWidth(row),
                                 .labelHeight = labelHeight,
                                 .valueHeight = valueHeight,
                                 .label = row.boxes[box].label,
                                 .value = row.boxes[box].value};
        // y falls down the page, so the smallest result belongs to the tallest box.
        bottom = std::min(bottom, DRUKUJUPOPOLE(page, place));
    }
    frameRow(page, row, top, bottom, shade);
    page.y = bottom;
}

/// A row too tall for a page: its values go on over the next pages, in boxes that continue there.
class ContinuedRow {
public:
    explicit ContinuedRow(const ReceiptRow& row) : row_(row) {
        for (std::size_t box = 0; box < row.boxes.size(); ++box) {
            // One value per box, in the same order, since print and printBox use a single index
            // for both lists.
            values_.emplace_back(row.boxes[box].value, valueColumn(boxX(row, box), boxWidth(row)));
        }
    }

    // Prints one page's share of the row and frames it. The row is done only when the value of
    // each box is finished, so a short box stays as an empty frame while its neighbour goes on.
    Progress print(Page& page, double lowestLine, Colour shade) {
        const double top = page.y;
        double bottom = top;
        bool finished = true;
        for (std::size_t box = 0; box < row_.boxes.size(); ++box) {
            bottom = std::min(bottom, printBox(page, box, lowestLine));
            finished = finished && values_[box].finished();
        }
        // Set after the loop, because printBox reads it for each box to decide whether the label
        // is still due.
        started_ = true;
        frameRow(page, row_, top, bottom, shade);
        page.y = bottom;
        page.markUsed();
        return finished ? Progress::Done : Progress::NeedsPage;
    }

private:
    /// Gives the lowest y that the box has reached on this page.
    double printBox(const Page& page, std::size_t box, double lowestLine) {
        ContinuedText& value = values_[box];
        // Giving back the row's top leaves the choice of the lowest bottom to the boxes that still
        // print.
        if (value.finished()) return page.y;
        // A copy with its own y lets every box start at the same top; moving the page's y here
        // would set the boxes below one another.
        Page cell = page;
        if (!started_) {
            const Text& label = row_.boxes[box].label;
            const TextBox first{boxX(row_, box) + 10, cell.y - labelHeight, boxWidth(row_) - 20, labelHeight};
            if (!label.empty()) cell.y -= cell.wrapped(first, labelled(label));
            cell.y -= gap;
        }
        // The closing gap is added where the value ends; a value that goes on overleaf has no
        // lower margin on this page.
        if (value.print(cell, lowestLine) == Progress::Done) cell.y -= gap;
        return cell.y;
    }

    ReceiptRow row_;
    std::vector<ContinuedText> values_;
    bool started_ = false;
};

}  // namespace

ReceiptPages::ReceiptPages(const Receipt& receipt, ReceiptFooter footer)
    : receipt_(receipt), footer_(std::move(footer)) {}

// Must match the steps of printFooter: 80 to the first line, 50 for the company if it is named, 50
// for the document. That makes 180 with a company and 130 without.
double ReceiptPages::footerDepth() const {
    return 80 + (footer_.company.empty() ? 0 : 50) + 50;
}

// What is left between head and footer: with a company named, DrukarkaPY less 100, 175.5 for the
// two title lines and 180.
double ReceiptPages::roomOnAFreshPage(const Page& page) const {
    return page.host()[DrukarkaPY] - titleTop - 2 * titleHeight - footerDepth();
}

void ReceiptPages::print(Page& page) {
    std::vector<Section> sections;
    for (const ReceiptEntry& entry : receipt_.entries) sections.push_back(sectionOf(entry));
    // Both callbacks use this object, so it has to live until the flow has printed all sections.
    PageFlow(page, {.head = [this](Page& top) { printHead(top); },
                    .beforeBreak = [this](Page& bottom) { printFooter(bottom); }})
        .print(std::move(sections));
    // No break follows the last page, so its footer is printed here.
    printFooter(page);
}

void ReceiptPages::printHead(Page& page) {
    page.y -= titleTop;
    for (const Text line : {"Urzędowe Poświadczenie Odbioru", "Dokumentu Elektronicznego"}) {
        page.text({0, page.y - 65 * 1.25, field, titleHeight}, line, centred);
        page.y -= titleHeight;
    }
    // The first heading of a page stands right under the title and needs no rule above it.
    headingOnPage_ = false;
}

Section ReceiptPages::sectionOf(const ReceiptEntry& entry) {
    if (const auto* heading = std::get_if<ReceiptHeading>(&entry)) return headingSection(*heading);
    return rowSection(std::get<ReceiptRow>(entry));
}

Section ReceiptPages::headingSection(const ReceiptHeading& heading) {
    // The reference points into receipt_.entries, so the receipt must stay unchanged while the
    // sections run.
    return [this, &heading](Page& page) {
        // A fresh page takes the heading whatever its height, since another page would offer no
        // more room.
        if (!page.fresh() && (page.y <= entryLimit || page.y - headingHeight(heading) < footerDepth())) {
            return Progress::NeedsPage;
        }
        printHeading(page, heading);
        page.markUsed();
        return Progress::Done;
    };
}

Section ReceiptPages::rowSection(const ReceiptRow& row) {
    // continued stays empty until the row is found too tall. The shared pointer keeps the progress
    // in one place even if the section is copied.
    return [this, &row, continued = std::shared_ptr<ContinuedRow>()](Page& page) mutable {
        // A row already begun goes on before any other test. The extra gap in the limit is room
        // for the closing gap that printBox adds, which would otherwise reach into the footer.
        if (continued) return continued->print(page, footerDepth() + gap, footer_.shade);
        if (!page.fresh() && page.y <= entryLimit) return Progress::NeedsPage;
        const double height = heightOf(page, row);
        if (page.y - height >= footerDepth()) {
            printRow(page, row, footer_.shade);
            page.markUsed();
            return Progress::Done;
        }
        // A row that no page could hold starts at once.
        if (!page.fresh() && height <= roomOnAFreshPage(page)) return Progress::NeedsPage;
        continued = std::make_shared<ContinuedRow>(row);
        return continued->print(page, footerDepth() + gap, footer_.shade);
    };
}

// Mirrors printHeading: 130 for the title, 104 for each sub-line and 10 for a rule, so a title
// with one sub-line takes 234, or 244 below another heading. There must be at least one line,
// because size() - 1 is unsigned.
double ReceiptPages::headingHeight(const ReceiptHeading& heading) const {
    const double rule = headingOnPage_ ? 10 : 0;
    return rule + 2 * 65 + 2 * 52 * static_cast<double>(heading.lines.size() - 1);
}

void ReceiptPages::printHeading(Page& page, const ReceiptHeading& heading) {
    if (headingOnPage_) {
        page.greyBox({0, page.y}, {field, page.y});
        page.y -= 10;
    }
    for (std::size_t line = 0; line < heading.lines.size(); ++line) {
        const double height = line == 0 ? 65 : 52;
        const double x = line == 0 ? 54 : 108;
        const double top = page.y;
        const double bottom = top - 2 * height;
        page.host().drawing.DRUKUJPROSTW(page.surface(), {0, top}, {field, bottom}, footer_.shade);
        // Boxes without width or height serve as lines: left, right and top edge. The band gets no
        // lower edge of its own.
        page.greyBox({0, top}, {0, bottom});
        page.greyBox({field, top}, {field, bottom});
        page.greyBox({0, top}, {field, top});
        page.text({x, top - 1.5 * height, field - x - 10, height}, heading.lines[line]);
        page.y = bottom;
    }
    headingOnPage_ = true;
}

void ReceiptPages::printFooter(Page& page) const {
    page.greyBox({0, page.y}, {field, page.y});
    page.y -= 80;
    const double y = page.y;
    page.greyBox({1580, y}, {1930, y + 40});
    page.text({1650, y - 5, 90, 50}, "UPO", rightAligned);
    printWhole(page, {1750, y}, 30, "(" + receipt_.schemaVersion + ")");
    page.line({1820, y}, {1820, y + 40});
    printWhole(page, {1850, y - 5}, 50, "1/1");
    if (!footer_.company.empty()) {
        page.y -= 50;
        printWhole(page, {100, page.y}, 50, "Dotyczy firmy : " + footer_.company);
    }
    page.y -= 50;
    printWhole(page, {100, page.y}, 50, "Dotyczy dokumentu : " + footer_.description);
}

/// A text that has no box of its own: as wide as it is, within the field.
void ReceiptPages::printWhole(const Page& page, Point lowerLeft, double height, const Text& text) {
    // The cap keeps a long company name or description from running past the right edge of the
    // field.
    const double width = std::min(page.textWidth(height, text), field - lowerLeft.x);
    page.text({lowerLeft.x, lowerLeft.y, width, height}, text);
}

}  // namespace selvane::notes
