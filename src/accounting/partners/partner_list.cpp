/*
 * Prints the list of partners, a row for each record of the window's area. The print run supplies
 * the page, and `printList` takes the head, the rule at a page break and the rows from the
 * functions here; the signature comes after the list. The share column and the title both depend
 * on the host's book month, which may lie outside 1 to 12.
 */
#include "accounting/partners/partners.h"
#include "layout/grid.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane::partners {
namespace {

/// A row starts only above this, unless it is the first of its page.
constexpr double threshold = 60;
/// The rule that ends a page which another follows stops short of the table's edge.
constexpr double breakRuleEnd = 1900;

// The columns meet edge to edge from 0 to 2100. `partnerRow` fills them by position, so a column
// added or moved here needs the same change in its list of cells.
const Grid grid{.captions = {.height = 30, .textHeight = 31, .depths = {{31}}},
                .textHeight = 45,
                .inset = {10, 10},
                .columns = {
                    {.from = 0, .to = 100, .caption = {"Udział"}, .align = Align::Right},
                    {.from = 100, .to = 600, .caption = {"Nazwisko i imię"}},
                    {.from = 600, .to = 900, .caption = {"NIP"}},
                    {.from = 900, .to = 1300, .caption = {"Ulica"}},
                    {.from = 1300, .to = 1400, .caption = {"Nr domu"}},
                    {.from = 1400, .to = 1500, .caption = {"Nr lokalu"}},
                    {.from = 1500, .to = 1900, .caption = {"Miejscowość"}},
                    {.from = 1900, .to = 2100, .caption = {"Kod"}},
                }};

bool isBookMonth(int month) {
    return month >= 1 && month <= 12;
}

/// The share of the book month; 0 when the book month is none.
double shareOfBookMonth(const Record& partner) {
    const int month = partner.host()[MiesiacKsiegowy];
    // Months count from 1 and the shares from 0: book month 3 reads element 2. The check has to
    // come first, as month 0 would turn into a huge unsigned index.
    return isBookMonth(month) ? partner[UDZIALY.at(static_cast<std::size_t>(month - 1))] : 0;
}

Text title(Host& host) {
    Text title = "Wspólnicy " + STRTRIM(host[RokKsiegowy]);
    const int month = host[MiesiacKsiegowy];
    // With a month outside 1 to 12 the title ends at the year.
    if (isBookMonth(month)) title += " " + host[Miesiace][month].text();
    return title;
}

Row partnerRow(const Canvas& canvas, const Record& partner) {
    Host& host = canvas.host();
    return grid.row(
        canvas,
        {host.ZLOTY(shareOfBookMonth(partner)) + " %", partner[NAZWISKO].trimmed() + " " + partner[IMIE].trimmed(),
         (partner[NIP_KOD] + " " + partner[NIP]).trimmed(), partner[ULICA].trimmed(), partner[NRDOMU].trimmed(),
         partner[NRLOKALU].trimmed(), partner[MIEJSCOWOS].trimmed(), partner[KOD].trimmed()});
}

void printHead(Page& page) {
    printCompanyHeader(page);
    printTitle(page, title(page.host()));
    grid.printCaptions(page);
    page.y -= 15;
}

}  // namespace

void DRUKUJWSPOLNIKOW(Host& host, const ListWindow& window) {
    const Area area = window.area(host);
    printRun(host, {.name = "Wspólnicy " + STRTRIM(host[RokKsiegowy])}, [&](Page& page) {
        const ListedArea partners(area);
        // For a page that another follows; the last one gets the signature below instead.
        const auto beforeBreak = [](Page& last) { ruleOff(last, breakRuleEnd); };
        printList(page, {.head = printHead, .beforeBreak = beforeBreak},
                  rowsOf(partners, [&](const Record& partner, int) { return partnerRow(page, partner); }),
                  {.threshold = threshold, .ruling = grid.ruling()});
        page.y -= 15;
        signOff(page);
    });
}

}  // namespace selvane::partners
