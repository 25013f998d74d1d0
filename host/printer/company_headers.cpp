#include "host/printer/company_headers.h"

#include <algorithm>

#include "host/printer/company_card.h"

namespace selvane::standin::lumbrant {
namespace {

constexpr double noteHeight = 32;  // of the date and the page number
constexpr double dateWidth = 340;
constexpr double pageNumberWidth = 220;
constexpr double nameHeight = 45;
constexpr double detailHeight = 36;
constexpr double subjectHeight = 40;
constexpr double gapAboveRule = 6;
constexpr double gapBelowRule = 12;
/// Some printouts put a date of their own at the right, down to this depth.
constexpr double shallowestLetterhead = 95;
/// The field is this much wider than what printouts fill.
constexpr double fieldOverhang = 10;

constexpr TextStyle flushRight{.align = Align::Right};

Text pageNumberText(Host& host, int page) {
    const Text number = "Strona " + STRTRIM(page);
    const int total = host[StronaMaks];
    return total > 0 && !host[StronaMaksLiczTeraz] ? number + "/" + STRTRIM(total) : number;
}

bool wantsShortCompany(Host& host, int page) {
    constexpr int afterFirstPage = 1;
    constexpr int always = 2;
    const int option = host[DrukarkaWydrukFirmy];
    return option == always || (option == afterFirstPage && page > 1);
}

/// Lines of a block, one under another.
struct Column {
    Drawing& drawing;
    Surface& surface;
    Point at;
    double width = 0;
    Align align = Align::Left;

    void line(const Text& text, double height, bool bold = false) {
        if (text.empty()) return;
        at.y -= height;
        drawing.DRUKUJTEKST(surface, {at.x, at.y, width, height}, text, {.align = align, .bold = bold});
    }

    /// In bold, on `mostLines` lines or fewer.
    void heading(const Text& text, double height, int mostLines) {
        const TextBox box{at.x, at.y - height, width, height};
        const Wrapping wrapping{.step = height, .style = {.align = align, .bold = true}};
        const Text lines = text.replaced("#", "\n");
        const double needed = drawing.DRUKUJTEKSTACALEW(surface, box, lines, wrapping);
        const bool fits = needed <= mostLines * height;
        drawing.DRUKUJTEKSTAILES(surface, box, fits ? lines : text.replaced("#", " "), wrapping, mostLines);
        at.y -= fits ? needed : mostLines * height;
    }
};

double printCompany(Column column, const CompanyCard& company, double lineHeight, int nameLines) {
    column.heading(company.name, lineHeight, nameLines);
    for (const Text& line : {company.street, company.town, company.numbers()}) column.line(line, lineHeight);
    return column.at.y;
}

}  // namespace

CompanyHeaders::Span CompanyHeaders::spanOf(SheetPart part, double splitX) const {
    return {showsLeft(part) ? 0 : splitX, showsRight(part) ? host_[DrukarkaPX] - fieldOverhang : splitX};
}

void CompanyHeaders::printDate(Surface& surface, double top, double right) {
    if (!host_[DrukarkaDate]) return;
    host_.drawing.DRUKUJTEKST(surface, {right - dateWidth, top - noteHeight, dateWidth, noteHeight},
                              "Data wydruku: " + DTOC(host_.DATE()), flushRight);
}

void CompanyHeaders::printPageNumber(Surface& surface, double top, double right, int page) {
    if (host_[NieDrukujInformacjiOStronie]) return;
    host_.drawing.DRUKUJTEKST(surface, {right - pageNumberWidth, top - noteHeight, pageNumberWidth, noteHeight},
                              pageNumberText(host_, page), flushRight);
}

double CompanyHeaders::printLetterhead(Surface& surface, Point topLeft, double width, int page) {
    const CompanyCard company = CompanyCard::read(host_);
    Column column{host_.drawing, surface, topLeft, width};
    column.line(company.nameOnOneLine(), nameHeight, true);
    if (wantsShortCompany(host_, page)) {
        column.line(company.taxNumber, detailHeight);
    } else {
        column.line(company.address(), detailHeight);
        column.line(company.numbers(), detailHeight);
    }
    return std::min(column.at.y, topLeft.y - shallowestLetterhead);
}

double CompanyHeaders::closeWithRule(Surface& surface, double y, Span span) {
    host_.drawing.DRUKARKALINIAPOZIOMA(surface, y - gapAboveRule, span.left, span.right, Stroke::Hairline);
    return y - gapAboveRule - gapBelowRule;
}

void CompanyHeaders::DRUKUJDATE(double y, Surface& surface) {
    const double right = spanOf(SheetPart::Whole).right;
    printDate(surface, y, host_[NieDrukujInformacjiOStronie] ? right : right - pageNumberWidth);
}

double CompanyHeaders::DRUKNAGLOWEK(double y, Surface& surface, int page, HeaderMode mode, const Text& subject) {
    const Span span = spanOf(SheetPart::Whole);
    const double width = span.right - pageNumberWidth - dateWidth;
    printPageNumber(surface, y, span.right, page);
    if (!subject.blank()) {
        constexpr int subjectLines = 2;
        Column{host_.drawing, surface, {0, y}, width}.heading(subject.trimmed(), subjectHeight, subjectLines);
        return closeWithRule(surface, y - subjectLines * subjectHeight, span);
    }
    if (mode == HeaderMode::Brief) {
        return closeWithRule(surface, DRUKUJFIRMESKROCONA(surface, {0, y}, width, detailHeight), span);
    }
    return closeWithRule(surface, printLetterhead(surface, {0, y}, width, page), span);
}

double CompanyHeaders::DRUKNAGLOWEKSTRONY(double y, Surface& surface, int page, SheetPart part, double splitX) {
    const Span span = spanOf(part, splitX);
    printPageNumber(surface, y, span.right, page);
    printDate(surface, y - noteHeight, span.right);
    const double width = span.right - span.left - dateWidth;
    return closeWithRule(surface, printLetterhead(surface, {span.left, y}, width, page), span);
}

void CompanyHeaders::DRUKNAGLOWEKSTRONYUPROSZCZONY(double y, Surface& surface, int page, SheetPart part,
                                                   double splitX) {
    constexpr double companyWidth = 900;
    const double right = spanOf(part, splitX).right;
    printPageNumber(surface, y, right, page);
    if (!showsRight(part)) return;  // the title needs the rest of the left sheet
    host_.drawing.DRUKUJTEKST(surface,
                              {right - pageNumberWidth - companyWidth, y - noteHeight, companyWidth, noteHeight},
                              CompanyCard::read(host_).nameAndTaxNumber(), flushRight);
}

double CompanyHeaders::DRUKUJFIRME(Surface& surface, Point topLeft, double width, double lineHeight) {
    constexpr int nameLines = 2;  // printouts leave room for five lines in all
    return printCompany({host_.drawing, surface, topLeft, width}, CompanyCard::read(host_), lineHeight, nameLines);
}

double CompanyHeaders::DRUKUJFIRMESKROCONA(Surface& surface, Point topLeft, double width, double lineHeight) {
    Column{host_.drawing, surface, topLeft, width}.line(CompanyCard::read(host_).nameAndTaxNumber(), lineHeight);
    return topLeft.y - lineHeight;
}

double CompanyHeaders::DRUKUJFIRMEST(Surface& surface, Point topLeft, double width, double lineHeight) {
    constexpr int nameLines = 4;
    const Column stamp{host_.drawing, surface, topLeft, width, Align::Centre};
    return printCompany(stamp, CompanyCard::read(host_), lineHeight, nameLines);
}

}  // namespace selvane::standin::lumbrant
