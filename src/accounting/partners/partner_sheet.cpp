/*
 * Puts together one partner's yearly sheet from blocks built elsewhere and prints it as a run of
 * its own. `printSheet` collects the blocks in their order on paper and gives them to `PageFlow`,
 * which calls back for the title of a page and for the signature before a break.
 */
#include "accounting/partners/partners.h"
#include "accounting/partners/sheet_blocks.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/signature.h"

namespace selvane::partners {
namespace {

Text fullName(const Record& partner) {
    return partner[NAZWISKO].trimmed() + " " + partner[IMIE].trimmed();
}

Text firstTitle(const Record& partner) {
    return fullName(partner) + " - zbiorcze zestawienie danych w roku " + STRTRIM(partner.host()[RokKsiegowy]);
}

Text continuationTitle(const Record& partner) {
    return "Zbiorcze zestawienie danych " + fullName(partner) + " w roku " + STRTRIM(partner.host()[RokKsiegowy]);
}

}  // namespace

void printSheet(Page& page, const Record& partner, const YearInsurance& year) {
    // Titles are chosen against the starting number, not against 1: a sheet begun on page 4 has
    // the first title there and the continuation title on page 5.
    const int firstPage = page.number;
    const auto head = [&](Page& top) {
        printCompanyHeader(top);
        printTitle(top, top.number == firstPage ? firstTitle(partner) : continuationTitle(partner), {.drop = 150});
    };
    std::vector<Section> blocks{always([&](Page& top) { printPersonalData(top, partner); })};
    for (Section& grid : gridsBeforeInsurance(partner)) blocks.push_back(std::move(grid));
    blocks.push_back(insuranceBlock(partner, year));
    for (Section& grid : gridsAfterInsurance(partner)) blocks.push_back(std::move(grid));

    PageFlow(page, {.head = head, .beforeBreak = signOff}).print(std::move(blocks));
    signOff(page);
}

void DRUKUJWSPOLNIKA(Host& host, const ListWindow& window, const Input& insurance) {
    // Read before the run starts, so rows that are refused are met before anything is printed.
    const YearInsurance year = readYearInsurance(insurance);
    // The partner's area stays selected after the sheet, on the partner's record.
    const Area partner = window.area(host);
    partner.select();
    printRun(host, {.name = firstTitle(partner)}, [&](Page& page) {
        partner.select();
        printSheet(page, partner, year);
    });
}

}  // namespace selvane::partners
