/*
 * Prints two kinds of heading and returns the y at which the caller goes on. The title column
 * measures a label before printing it, to decide whether its value shares the last line. The wide
 * page header sets the page number and date at the right and the company at the left, with
 * measures chosen by whether the page is split.
 */
#include "common/header_lines.h"

#include <algorithm>

#include "layout/page_head.h"
#include "layout/split_sheets.h"

namespace selvane {
namespace {

constexpr double titleLineHeight = 50;

TextBox titleColumnLine(double top) {
    return {1400, top - titleLineHeight, 700, titleLineHeight};
}

double printTitleLine(const Canvas& canvas, double y, const Text& label, const Text& value) {
    const TextBox first = titleColumnLine(y);
    const double labelHeight = canvas.paragraphHeight(first, label);
    // The value fits when adding it to the label makes the paragraph no taller, that is, when it
    // causes no further line break.
    const bool valueFits = canvas.paragraphHeight(first, label + " " + value) == labelHeight;
    canvas.paragraph(first, label);

    // From y 1000, a label 50 high leaves a fitting value in the box at 950; one that does not fit
    // goes to 900. The same y is returned.
    const double below = y - labelHeight - (valueFits ? 0 : titleLineHeight);
    canvas.text(titleColumnLine(below + titleLineHeight), value, {.align = Align::Right, .bold = true});
    return below;
}

struct WideHeaderLayout {
    double pageNumberHeight;
    double dateHeight;
    double companyWidth;
    double companyLineHeight;
    double gapAfterShortCompany;
};

constexpr WideHeaderLayout halfWidth{.pageNumberHeight = 17,
                                     .dateHeight = 30,
                                     .companyWidth = 1000,
                                     .companyLineHeight = 40,
                                     .gapAfterShortCompany = 10};
constexpr WideHeaderLayout fullWidth{.pageNumberHeight = 35,
                                     .dateHeight = 60,
                                     .companyWidth = 1250,
                                     .companyLineHeight = 50,
                                     .gapAfterShortCompany = 20};

bool wantsShortCompany(Host& host, int page) {
    constexpr int afterFirstPage = 1;
    constexpr int always = 2;
    // On page 1 the setting `afterFirstPage` still gives the full company; values other than these
    // two give it on every page.
    return host[DrukarkaWydrukFirmy] == always || (host[DrukarkaWydrukFirmy] == afterFirstPage && page > 1);
}

}  // namespace

double DRUKUJMFAKTURETEKSTNAGLOWKAMNIEJSZY(const Canvas& canvas, double y, const Text& label, const Text& value) {
    const std::size_t lineBreak = label.find("#");
    if (lineBreak == Text::npos) return printTitleLine(canvas, y, label, value);
    // The empty value keeps the first part of the label on its own, so that the real value lands
    // beside the last part.
    y = printTitleLine(canvas, y, label.left(lineBreak), "");
    return printTitleLine(canvas, y, label.mid(lineBreak + 1).trimmed(), value);
}

double DRUKNAGLOWEKSTRONYDOD(const Canvas& canvas, double y, const WidePageHeader& header) {
    Host& host = canvas.host();
    const bool whole = header.part == SheetPart::Whole;
    const WideHeaderLayout& layout = whole ? fullWidth : halfWidth;
    const double width = whole ? wideEdge : header.width;
    const double x = header.part == SheetPart::Right ? wideEdge - width : 0;

    const TextBox pageBox{x, y - layout.pageNumberHeight, width, layout.pageNumberHeight};
    // Placed below the page number's box even when no number is printed, so the date does not move
    // with that setting.
    const TextBox dateBox{x, pageBox.y - layout.dateHeight, width, layout.dateHeight};
    if (!host[NieDrukujInformacjiOStronie]) {
        canvas.text(pageBox, "Strona " + pageOfPages(host, header.page) + header.suffix, rightAligned);
    }
    if (host[DrukarkaDate]) canvas.text(dateBox, DTOC(host.DATE()), rightAligned);

    if (!wantsShortCompany(host, header.page)) {
        return host.headers.DRUKUJFIRME(canvas.surface(), {x, y}, layout.companyWidth, layout.companyLineHeight);
    }
    y = host.headers.DRUKUJFIRMESKROCONA(canvas.surface(), {x, y}, layout.companyWidth, layout.companyLineHeight);
    // The short company may end above the date, so the lower of the two counts. On a whole page
    // from y 2000 the date box ends at 1905; a company ending at 1950 gives 1885.
    return std::min(y, dateBox.y) - layout.gapAfterShortCompany;
}

}  // namespace selvane
