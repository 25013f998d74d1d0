#pragma once

#include "platform/host.h"

namespace selvane::standin::lumbrant {

/// The page headers: the company on the left, the print date and the page number on the right, a fine rule below.
/// `DrukarkaDate`, `NieDrukujInformacjiOStronie` and `DrukarkaWydrukFirmy` say how much of that is wanted.
class CompanyHeaders : public PageHeaders {
public:
    explicit CompanyHeaders(Host& host) : host_(host) {}

    void DRUKUJDATE(double y, Surface& surface) override;
    double DRUKNAGLOWEK(double y, Surface& surface, int page, HeaderMode mode, const Text& subject) override;
    double DRUKNAGLOWEKSTRONY(double y, Surface& surface, int page, SheetPart part, double splitX) override;
    void DRUKNAGLOWEKSTRONYUPROSZCZONY(double y, Surface& surface, int page, SheetPart part, double splitX) override;

    double DRUKUJFIRME(Surface& surface, Point topLeft, double width, double lineHeight) override;
    double DRUKUJFIRMESKROCONA(Surface& surface, Point topLeft, double width, double lineHeight) override;
    double DRUKUJFIRMEST(Surface& surface, Point topLeft, double width, double lineHeight) override;

private:
    struct Span {
        double left = 0;
        double right = 0;
    };

    Span spanOf(SheetPart part, double splitX = 0) const;
    void printDate(Surface& surface, double top, double right);
    void printPageNumber(Surface& surface, double top, double right, int page);
    double printLetterhead(Surface& surface, Point topLeft, double width, int page);
    double closeWithRule(Surface& surface, double y, Span span);

    Host& host_;
};

}  // namespace selvane::standin::lumbrant
