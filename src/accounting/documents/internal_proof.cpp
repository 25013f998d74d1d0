/*
 * Prints the internal proof of an expense: a ruled table of items with its total, then the
 * remarks, then the lines for signatures. The head is read before the run starts, and the items
 * and the currency inside it. Each item becomes a row that knows its height, how to draw itself
 * and its amount in złoty, and the list adds up those amounts for the closing rows. A page flow
 * prints the sections in order, puts the header on each page and signs pages off as they end. A
 * foreign currency adds one column and shifts the others, and all coordinates follow from that
 * shift.
 */
#include "accounting/documents/documents.h"
#include "common/annotations.h"
#include "common/number_texts.h"
#include "layout/cell.h"
#include "layout/continued_text.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane::documents {
namespace {

constexpr double rowThreshold = 125;
// Equal to the drop that printSignature makes before it draws, so a signature begun above this
// limit has its lowest line above 0.
constexpr double signatureLimit = 170;
constexpr double nameLineStep = 40;
// Height of a text line in the table cells and in the remarks. Wrapped names advance by 40, a
// little less than this.
constexpr double textHeight = 45;

/// What the proof shows once per call.
struct ProofHead {
    Text fullNumber;
    Date date;
    Text remarks;

    // The year, month and number are separate parts of the first field, and the host joins them
    // into the full number.
    static ProofHead read(Host& host, const Input& fields) {
        const Input number = fields[1];
        return {.fullNumber = host.FUNKCJEKSIEGOWE.pelenNumerDowoduWewnetrznego(
                    number["rok"].integer(), number["miesiac"].integer(), number["numer"].integer()),
                .date = fields[2]["pobierzDana"].date(),
                .remarks = fields[3]["pobierzDana"].text()};
    }
};

struct ProofItem {
    Text name;
    double quantity = 0;
    Text unit;
    double price = 0;
};

/// The leading rows of the browse, up to the first without a name.
std::vector<ProofItem> itemsOf(const Input& window) {
    std::vector<ProofItem> items;
    for (const Input& row : window["oPrzegladarka"]["aArray"].elements()) {
        const Text name = row[1].text().trimmed();
        // The first nameless row ends the list, so filled rows after it are not printed. With
        // names "A", "", "B" only "A" is taken.
        if (name.empty()) break;
        items.push_back({name, row[2].number(), row[3].text().trimmed(), row[4].number()});
    }
    return items;
}

/// A proof in a foreign currency has a column of the value in złoty, and the columns before it move left.
struct ProofColumns {
    Text currency;
    ExchangeRate rate;
    bool foreign = false;
    double shift = 0;

    static ProofColumns read(Host& host, const Input& fields) {
        const Input rate = fields[6];
        ProofColumns columns{.currency = fields[5]["pobierzDana"].text().trimmed()};
        // This currency is kept as the field gives it, for the host's calls, while the trimmed
        // copy above goes into the column caption.
        columns.rate = {.currency = fields[5]["pobierzDana"].text(),
                        .rate = rate["pobierzDana"].number(),
                        .table = rate["PobierzTabele"].text(),
                        .tableDate = rate["PobierzDateTabeli"].date()};
        columns.foreign = host.WALUTA.obca(columns.rate.currency);
        // 250 is the width of the extra złoty column, which takes 1850 to 2100.
        columns.shift = columns.foreign ? 250 : 0;
        return columns;
    }

    // Left and right borders of the columns, always one more than there are columns. In złoty they
    // are 0, 100, 1100, 1350, 1600, 1850 and 2100. In a foreign currency they are 0, 100, 850,
    // 1100, 1350, 1600, 1850 and 2100, so the name column alone pays for the new one and shrinks
    // from 1000 to 750.
    std::vector<double> edges() const {
        std::vector<double> all{0, 100, 1100 - shift, 1350 - shift, 1600 - shift, 1850 - shift};
        if (foreign) all.push_back(1850);
        all.push_back(2100);
        return all;
    }
};

// Holds a reference to the columns, and its row source and ruling capture this object. Both the
// columns and the table must therefore outlive the list that uses them, and the table must not be
// moved once these have been handed out.
class ProofTable {
public:
    ProofTable(Host& host, const ProofColumns& columns, std::vector<ProofItem> items)
        : host_(host), columns_(columns), items_(std::move(items)) {}

    RowSource rows() const {
        return rowsOf(items_.size(), [this](std::size_t index, int number) { return row(items_[index], number); });
    }

    // The column rules start under the captions in the top hook and are ended by the bottom hook,
    // which has to use the same edges as the captions.
    Ruling ruling() const {
        return {.top = [this](Page& page) { printCaptions(page); },
                .afterRow = [](Page& page) { page.rule(page.y, 0, 2100); },
                .bottom =
                    [this](Page& page) {
                        page.rule(page.y, 0, 2100, Stroke::Thick);
                        page.endColumnRules(page.y, columns_.edges());
                    }};
    }

    /// The total so far, in figures and in words, and the rate applied.
    void printClosingRows(Page& page, double total) const {
        // These boxes ignore the shift: the total is in złoty, and the last column, from 1850 to
        // 2100, holds the złoty value with or without a foreign currency.
        page.greyBox({1600, page.y - 50}, {1850, page.y});
        page.text({1605, page.y - 50, 240, 50}, "Razem", bold);
        page.greyBox({1850, page.y - 50}, {2100, page.y});
        page.text({1855, page.y - 50, 240, 50}, decimalText(total, 2), {.align = Align::Right, .bold = true});
        page.y -= 50;
        // Rounded to two places, like the figures above, so that the words name the same amount.
        const Text words = DRUKSLOWNIE(host_, ZAOKRAGLIJ(total, 2), {.currency = "PLN"});
        page.text({0, page.y - 50, 1600, 50}, "słownie: " + words);
        page.y -= 50;
        if (columns_.foreign) {
            page.text({0, page.y - 50, 1600, 50}, DRUKFAKTURAZASTOSOWANOKURS(host_, columns_.rate));
            page.y -= 50;
        }
        page.y -= 10;
    }

private:
    void printCaptions(Page& page) const {
        const double s = columns_.shift;
        const Text value = columns_.foreign ? "Wartość w " + columns_.currency : Text("Wartość");
        std::vector<std::pair<double, Text>> cells{{0, "L.p."},
                                                   {100, "Nazwa towaru, opłaty lub tytuł i cel wydatku"},
                                                   {1100 - s, "Ilość"},
                                                   {1350 - s, "J.m."},
                                                   {1600 - s, "Cena jedn."},
                                                   {1850 - s, value}};
        if (columns_.foreign) cells.emplace_back(1850, "Wartość w PLN");
        const std::vector<double> edges = columns_.edges();
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            const auto& [from, caption] = cells[cell];
            // A caption runs from its own left edge to the next edge, so the cells must stay in
            // the order of edges() and number one fewer.
            page.greyBox({from, page.y - 80}, {edges[cell + 1], page.y});
            page.text({from, page.y - 60, edges[cell + 1] - from, 40}, caption, centred);
        }
        page.y -= 80;
        // Called after y has moved below the captions, so that the column rules begin there and do
        // not cross the grey boxes.
        page.startColumnRules(page.y);
        page.rule(page.y, 0, 2100, Stroke::Thick);
    }

    // Leaves 5 free on either side of the name column: 105 to 1095 in złoty, 105 to 845 with the
    // shift of 250.
    TextBox nameBox(double top) const { return {105, top - textHeight, 990 - columns_.shift, textHeight}; }

    Row row(const ProofItem& item, int number) const {
        // Rounded before the conversion, so the złoty amount is worked out from the value that is
        // printed. For example, 3 at 1.111 gives 3.333, and 3.33 is converted.
        const double value = ZAOKRAGLIJ(item.quantity * item.price, 2);
        const double inZloty =
            columns_.foreign ? host_.KURSY.przelicz(value, columns_.rate.rate, columns_.rate.currency) : value;
        const Wrapping wrapping{.step = nameLineStep};
        // Only the height matters here, so the box may stand at 0. Its width and the wrapping must
        // be those used for drawing, or the row's height would not match its name.
        return {.height = Canvas(host_).wrappedHeight(nameBox(0), item.name, wrapping),
                .draw =
                    [this, item, number, value, inZloty, wrapping](Page& page) {
                        printCells(page, item, number, value, inZloty);
                        page.wrapped(nameBox(page.y), item.name, wrapping);
                    },
                .amounts = {inZloty}};
    }

    void printCells(const Page& page, const ProofItem& item, int number, double value, double inZloty) const {
        const double s = columns_.shift;
        const double bottom = page.y - textHeight;
        page.text({5, bottom, 90, textHeight}, STRTRIM(number), {rowNumberAlign(host_)});
        page.text({1105 - s, bottom, 240, textHeight}, decimalText(item.quantity, 2), rightAligned);
        page.text({1355 - s, bottom, 240, textHeight}, item.unit, rightAligned);
        page.text({1605 - s, bottom, 240, textHeight}, decimalText(item.price, 2), rightAligned);
        page.text({1855 - s, bottom, 240, textHeight}, decimalText(value, 2), rightAligned);
        if (columns_.foreign) page.text({1855, bottom, 240, textHeight}, decimalText(inZloty, 2), rightAligned);
    }

    Host& host_;
    const ProofColumns& columns_;
    std::vector<ProofItem> items_;
};

void printPageHeader(Page& page, const ProofHead& head) {
    page.host().headers.DRUKUJFIRME(page.surface(), {0, page.y}, 1250, 50);
    page.y -= 70;
    page.text({0, page.y, 1750, 55}, "Dowód wewnętrzny:", rightAligned);
    // The caption before it already says what the number is, so the prefix is taken off and only
    // the rest is printed in bold.
    const Text number = head.fullNumber.replaced("Dowód wewnętrzny nr ", "");
    page.text({1790, page.y, 300, 60}, number, {.align = Align::Right, .bold = true});
    page.y -= 50;
    page.text({0, page.y, 1750, 55}, "Data dowodu:", rightAligned);
    page.text({1790, page.y, 300, 60}, page.host().DTOCDRUK(head.date), {.align = Align::Right, .bold = true});
    page.y -= 150;
}

/// Remarks that do not fit go on under the next page's header.
Section remarks(const Text& text) {
    // The lambda keeps the remaining text and the caption flag between calls, so after a page
    // break it goes on where it stopped and does not print the caption again.
    return [rest = ContinuedText(text.trimmed(), {.width = 2100, .height = textHeight}),
            captioned = false](Page& page) mutable {
        if (!captioned) {
            // The caption moves to the next page unless a line of text fits under it, 100 in all.
            // A fresh page is accepted as it is, since asking again for another would never end.
            if (!page.fresh() && !page.hasRoomFor(55 + textHeight)) return Progress::NeedsPage;
            page.text(page.lineBox(0, 2100, 55), "Uwagi:");
            page.y -= 55;
            page.markUsed();
            captioned = true;
        }
        if (rest.print(page, 0) == Progress::NeedsPage) return Progress::NeedsPage;
        // Reached once, after the last of the text, to keep the next section clear of it.
        page.y -= textHeight;
        return Progress::Done;
    };
}

void printSignature(Page& page) {
    // Moves down first, which leaves room for a handwritten signature above the lines; everything
    // below is placed from the new y.
    page.y -= 170;
    const double y = page.y;
    page.text({0, y + 40, 1025, 40}, page.host()[cDrukarkaPodpis], centred);
    page.text({0, y, 1025, 40}, "(podpis)", centred);
    // Each line is centred over its caption: 200 to 825 in the half from 0 to 1025, and 1275 to
    // 1900 in the half from 1075 to 2100.
    page.line({200, y + 40}, {825, y + 40});
    page.text({1075, y, 1025, 40}, "(pozycja księgowania)", centred);
    page.line({1275, y + 40}, {1900, y + 40});
}

void printProof(Page& page, const ProofHead& head, const Input& window) {
    const Input fields = window["Pole"];
    std::vector<ProofItem> items = itemsOf(window);
    // Without items nothing is drawn at all, neither header nor remarks nor signature.
    if (items.empty()) return;

    // Declared before the table, which refers to it, and the table before the list, so that they
    // are destroyed in the reverse order.
    const ProofColumns columns = ProofColumns::read(page.host(), fields);
    const ProofTable table(page.host(), columns, std::move(items));
    RuledList list(
        table.rows(),
        {.threshold = rowThreshold, .ruling = table.ruling(), .foot = [&](Page& bottom, const ListState& state) {
             table.printClosingRows(bottom, state.sums.total()[0]);
         }});
    std::vector<Section> sections{list.section()};
    if (!head.remarks.blank()) sections.push_back(remarks(head.remarks));
    // The signature is not split: when y is 170 or less, it goes whole to the next page.
    sections.push_back(keptWhole([](const Page& bottom) { return bottom.y > signatureLimit; }, printSignature));

    // The hook is called as a page ends, and once more before the next one begins.
    const auto beforeBreak = [](Page& full) {
        signOff(full);
        signOff(full);
    };
    PageFlow(page, {.head = [&](Page& top) { printPageHeader(top, head); }, .beforeBreak = beforeBreak})
        .print(std::move(sections));
    // The last page has no break after it, so the hook does not reach it and it is signed off
    // here.
    signOff(page);
}

}  // namespace

void DRUKUJDOWODWEWNETRZNY(Host& host, const Input& window) {
    // Read ahead of the run because the run takes its name from the full number, and the same head
    // then serves every page header.
    const ProofHead head = ProofHead::read(host, window["Pole"]);
    printRun(host, {.name = head.fullNumber}, [&](Page& page) { printProof(page, head, window); });
}

}  // namespace selvane::documents
