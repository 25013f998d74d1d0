/*
 * Prints the list of contractors as a ruled table, where a block holds one to three address lines
 * and, if an e-mail or telephone is filled in, a contact line. DRUKUJKLIENTOW settles the Choice,
 * contractorBlock turns each included contractor into a Row, and printList lays the rows out under
 * printHead. A Row states its height apart from its drawing, so the two must be changed together.
 */
#include "common/multiline.h"
#include "contractors/addresses.h"
#include "contractors/choice.h"
#include "contractors/contractors.h"
#include "layout/grid.h"
#include "layout/page_head.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane {
namespace {

using namespace contractors;

const Text title = "Kartoteka kontrahentów";
constexpr double tableWidth = 1900;
// Leaves room for the marker, which printAddress puts at x 5 with width 19 and which therefore
// ends at 24.
constexpr Inset afterMarker{25, 0};

// The name column has no caption of its own: printHead writes three lines into its height of 90.
const Grid addressGrid{.captions = {.height = 90, .textHeight = 31, .depths = {{59}}},
                       .textHeight = 35,
                       .inset = {10, 10},
                       .columns = {
                           {.from = 0, .to = 600, .inset = afterMarker},
                           {.from = 600, .to = 1000, .caption = {"Adres"}},
                           {.from = 1000, .to = 1200, .caption = {"Kod"}},
                           {.from = 1200, .to = 1600, .caption = {"Miejscowość"}},
                           {.from = 1600, .to = tableWidth, .caption = {"NIP"}},
                       }};

const Grid contactGrid{.captions = {.height = 30},
                       .textHeight = 35,
                       .inset = {10, 10},
                       .columns = {{.from = 0, .to = 600, .inset = afterMarker}, {.from = 600, .to = tableWidth}}};

void printHead(Page& page) {
    printCompanyHeader(page);
    printTitle(page, title);
    // Kept because printing the captions moves y. The texts are set 30 apart from it: 31, 61 and
    // 91 below for the names, and 121 for the contact captions under them.
    const double top = page.y;
    addressGrid.printCaptions(page);
    page.text({2, top - 31, 596, 31}, "Nazwa:");
    page.text({102, top - 31, 596, 31}, "1) Podstawowa");
    page.text({102, top - 61, 596, 31}, "2) Do korespondencji");
    page.text({102, top - 91, 596, 31}, "3) Oodborcy");
    contactGrid.printCaptions(page);
    page.text({2, top - 121, 596, 31}, "Adres e-mail");
    page.text({602, top - 121, 1296, 31}, "Telefon");
    page.y -= 15;
}

void thickRule(Page& page) {
    addressGrid.rule(page, Stroke::Thick);
}

// The column rules start at the row's top and end only after y has been lowered, so that they span
// the whole row.
void printCells(Page& page, const Grid& grid, std::vector<Cell> cells) {
    page.startColumnRules(page.y);
    grid.row(page, std::move(cells)).draw(page);
    page.y -= grid.textHeight;
    grid.endColumnRules(page);
}

struct AddressLine {
    Text marker;
    AddressFields fields;
    Text taxNumber;
};

// The main address is present even when blank, and it alone carries the tax number. The other two
// depend on their name field, and "1)" appears only when one of them follows.
std::vector<AddressLine> addressLines(const Record& contractor) {
    std::vector<AddressLine> lines(1);
    lines.front() = {"", mainAddress, (contractor[NIP_KOD] + " " + contractor[NIP]).trimmed()};
    if (!contractor[K_NAZWA].blank()) lines.push_back({"2)", postalAddress});
    if (!contractor[O_NAZWA].blank()) lines.push_back({"3)", recipientAddress});
    if (lines.size() > 1) lines.front().marker = "1)";
    return lines;
}

void printAddress(Page& page, const Record& contractor, const AddressLine& line) {
    const auto& [name, street, postcode, town] = line.fields;
    if (!line.marker.empty()) page.text(page.lineBox(5, 19, 35), line.marker);
    printCells(page, addressGrid,
               {onOneLine(contractor[name]), contractor[street].trimmed(), contractor[postcode].trimmed(),
                contractor[town].trimmed(), line.taxNumber});
}

void printContact(Page& page, const Record& contractor) {
    // Runs from 20 to 1880, short of the table's edges, so the contact line still reads as part of
    // the block.
    page.rule(page.y, 20, tableWidth - 20);
    printCells(page, contactGrid, {contractor[EMAIL].trimmed(), contractor[TELEFON].trimmed()});
}

/// A line for each address and one for the contact data, over a double rule.
Row contractorBlock(const Record& contractor) {
    const std::vector<AddressLine> addresses = addressLines(contractor);
    const bool hasContact = !contractor[EMAIL].blank() || !contractor[TELEFON].blank();
    // Captures by value because the Row is drawn after this function has returned and its local
    // addresses are gone.
    const auto draw = [=](Page& page) {
        for (const AddressLine& line : addresses) printAddress(page, contractor, line);
        if (hasContact) printContact(page, contractor);
        page.rule(page.y, 0, tableWidth);
        page.rule(page.y - 1, 0, tableWidth);
    };
    const auto lines = static_cast<double>(addresses.size() + (hasContact ? 1 : 0));
    // Three addresses and a contact line make 4 * 35 + 1 = 141, the 1 being for the second rule.
    // The contact line is counted with addressGrid's text height, so both grids must keep the same
    // one.
    return {.height = lines * addressGrid.textHeight + 1, .draw = draw};
}

}  // namespace

void DRUKUJKLIENTOW(Host& host, const ListWindow& window) {
    Choice choice;
    const auto block = [&](const Record& contractor, int /*number*/) -> std::optional<Row> {
        // An empty result leaves the contractor out of the list.
        if (!choice.includes(contractor)) return {};
        return contractorBlock(contractor);
    };
    const RunResult result = printRun(host, {.name = title}, [&](Page& page) {
        const ListedArea contractors(window.area(host));
        // Must come before rowsOf: block consults the choice, which until now would include
        // everyone, and building it moves the area.
        choice = Choice(contractors);
        printList(page, {.head = printHead, .beforeBreak = [](Page& full) { ruleOff(full, tableWidth); }},
                  rowsOf(contractors, block), {.threshold = 90, .ruling = {.top = thickRule, .bottom = thickRule}});
        signOff(page);
    });
    choice.clearMarks(host, result);
}

}  // namespace selvane
