#include <algorithm>

#include "accounting/lumpsum/column_head.h"
#include "accounting/lumpsum/lumpsum.h"
#include "accounting/lumpsum/period.h"
#include "accounting/taxbook/page_header.h"
#include "layout/cell.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane::lumpsum {
namespace {

/// A row starts only above this, unless it is the first of its page.
constexpr double threshold = 240;
constexpr double rowHeight = 35;
/// Between the last page's sums and the total.
constexpr double totalGap = 15;

std::optional<double> inventory(const Input& window, int position) {
    if (window["brak"][position].logical()) return {};
    return window["Inwentaryzacja"][position].number();
}

Text entryNumber(Host& host, const Record& entry, int filterMonth) {
    Text number = STRTRIM(entry[NR]);
    if (host[TypNumeracji] == 0) number += "/" + STRTRIM(filterMonth);
    return number + ".";
}

/// One pass over the entries of the record and then the partners.
class RecordPages {
public:
    RecordPages(Page& page, const RecordWindow& window, const RecordPeriod& period, const std::vector<double>& rates)
        : page_(page),
          host_(page.host()),
          window_(window),
          period_(period),
          rates_(rates),
          columns_(RecordColumns::read(host_)),
          firstPage_(page.number),
          entries_(window.window.area(host_)) {}

    void print() {
        entryCount_ = countEntries();
        entries_.goTop();
        {
            const OpenTable partners(host_, table::WSPOLNIK, 0);
            partners_ = partners;
            const auto head = [this](Page& top) { printHead(top); };
            const auto beforeBreak = [](Page& last) { ruleOff(last, wide(tableEnd)); };
            printList(page_, {.head = head, .beforeBreak = beforeBreak}, rows(),
                      {.threshold = threshold,
                       .ruling = ruling(),
                       .foot = [this](Page& page, const ListState& list) { printFoot(page, list); },
                       .whenEmpty = WhenEmpty::EmptyTable});
        }
        entries_.select();
    }

private:
    int countEntries() const {
        int count = 0;
        for (entries_.goTop(); !entries_.atEnd(); entries_.skip()) ++count;
        return count;
    }

    /// All the entries first, then the partners in the same table.
    RowSource rows() {
        return {.atEnd = [this] { return entries_.atEnd() && partners_.atEnd(); },
                .row = [this](int /*number*/) { return entries_.atEnd() ? partnerRow() : entryRow(); },
                .advance = [this] { entries_.atEnd() ? partners_.skip() : entries_.skip(); },
                .bookmark = bookmarkIn(entries_, partners_)};
    }

    /// A counting pass reads only the remarks, which decide the row's height: the rest only draws, and the foot is as
    /// high whatever the sums.
    std::optional<Row> entryRow() const {
        entries_.select();
        Entry entry{.remarks = host_.FUNKCJEKSIEGOWE.UWAGI().trimmed()};
        if (!page_.counting) {
            entry.number = entryNumber(host_, entries_, window_.filterMonth);
            entry.date = DTOC(host_.FUNKCJEKSIEGOWE.dataUzyskaniaPrzychodu());
            entry.document = entries_[NUMER_DOK].trimmed();
            entry.amounts = columns_.entryAmounts(host_, entries_[KSIEGA], host_.FUNKCJEKSIEGOWE.WartoscKsiegowa());
        }
        const double height = std::max(rowHeight, page_.wrappedHeight(remarksBox(0), entry.remarks, {30}));
        return Row{.height = height,
                   .draw = [this, entry](const Page& page) { printEntry(page, entry); },
                   .amounts = entry.amounts};
    }

    /// Nothing for a partner who has no deduction to show.
    std::optional<Row> partnerRow() const {
        partners_.select();
        const std::optional<double> deduction = partnerDeduction(partners_, period_);
        if (!deduction || isZero(*deduction)) return {};
        const Text label = "Odliczenie wynikające ze składki na ZUS " + partners_[NAZWISKO].trimmed() + " " +
                           partners_[IMIE].trimmed();
        return Row{.height = rowHeight, .draw = [this, label, amount = *deduction](const Page& page) {
                       page.text(page.lineBox(wide(350), wide(1250), rowHeight), label);
                       page.text(page.lineBox(wide(1605), wide(490), rowHeight), host_.ZLOTY(amount), rightAligned);
                   }};
    }

    struct Entry {
        Text number;
        Text date;
        Text document;
        Text remarks;
        ColumnAmounts amounts;
    };

    static TextBox remarksBox(double top) { return {wide(1905), top - rowHeight, wide(190), rowHeight}; }

    /// The record shows the revenue's date as the date of the entry too.
    void printEntry(const Page& page, const Entry& entry) const {
        page.text(page.lineBox(0, wide(60), rowHeight), entry.number, {rowNumberAlign(host_)});
        page.text(page.lineBox(wide(60), wide(140), rowHeight), entry.date, centred);
        page.text(page.lineBox(wide(200), wide(150), rowHeight), entry.date, centred);
        page.text(page.lineBox(wide(350), wide(250), rowHeight), entry.document);
        const bool hideZeros = host_[ukryjWartoscZero];
        for (std::size_t k = 0; k < columns_.count(); ++k) {
            if (hideZeros && isZero(entry.amounts[k])) continue;
            page.text(page.lineBox(wide(columns_.left(k)), wide(columns_.width() - 10), rowHeight),
                      host_.ZLOTY(entry.amounts[k]), rightAligned);
        }
        page.wrapped(remarksBox(page.y), entry.remarks, {30});
    }

    void printHead(Page& page) const {
        if (host_[DrukarkaDate]) page.text({0, page.y - 95, wide(tableEnd), 60}, DTOC(host_.DATE()), rightAligned);
        printCompanyHeader(page);
        printTitle(page, "Rodzaj działalności: " + host_[RodzajDzialalnosci].trimmed(), {.drop = 80, .width = 2950});
        printTitle(page, "Ewidencja Przychodów " + period_.name(host_) + " " + STRTRIM(host_[RokKsiegowy]),
                   {.drop = 80, .width = wide(tableEnd)});
        if (window_.registerNumber != 0) {
            printTitle(page, taxbook::registerLine(host_, window_.registerNumber),
                       {.height = 60, .drop = 60, .width = wide(tableEnd)});
        }
        page.y -= 20;
        printColumnHead(page, columns_, rates_);
        if (page.number == firstPage_ && window_.openingInventory) {
            printInventory(page, "Inwentaryzacja początkowa", *window_.openingInventory);
        }
    }

    /// An inventory enters no sum, and keeps the figures that the host gave.
    void printInventory(Page& page, const Text& label, double value) const {
        page.greyBox({0, page.y - rowHeight}, {wide(amountsStart), page.y});
        page.greyBox({wide(amountsStart), page.y - rowHeight}, {wide(tableEnd), page.y});
        page.text(page.lineBox(wide(70), wide(520), rowHeight), label);
        page.text(page.lineBox(wide(610), wide(1480), rowHeight), decimalText(value, 2), rightAligned);
        page.y -= rowHeight;
    }

    Ruling ruling() const {
        return {.top =
                    [](Page& page) {
                        page.startColumnRules(page.y);
                        page.rule(page.y, 0, wide(tableEnd), Stroke::Thick);
                    },
                .afterRow = [](Page& page) { page.rule(page.y, 0, wide(tableEnd)); },
                .bottom =
                    [this](Page& page) {
                        page.rule(page.y, 0, wide(tableEnd), Stroke::Thick);
                        page.endColumnRules(page.y, columnEdges(columns_));
                    }};
    }

    /// The closing inventory ends the page on which the entries run out, and every page after it. The sums are
    /// those of the page number, whatever number the first page has. The entries have run out once each has its row:
    /// the foot goes by the rows that the list has counted, not by the area, because the list also measures it for
    /// a row that it has not placed yet, and a tall row waits only when it and this foot would end below the field.
    void printFoot(Page& page, const ListState& list) const {
        const bool entriesDone = list.rowsPrinted >= entryCount_;
        if (entriesDone && window_.closingInventory) {
            printInventory(page, "Inwentaryzacja końcowa", *window_.closingInventory);
        }
        printSums(page, "Podsumowanie strony", list.sums.page);
        if (page.number > 1) printSums(page, "Przeniesienie z poprzedniej strony", list.sums.carried);
        if (!entriesDone && page.number > 1) printSums(page, "Łącznie", list.sums.total());
        if (list.more) return;
        page.y -= totalGap;
        DRUKUJRYCZALTSUMA(page, page.y, list.sums.total(), "Suma", columns_.width(), columns_.count());
        PODPISZDRUKMAGAZYNU(page, page.y - 25);
        page.y -= rowHeight;
    }

    void printSums(Page& page, const Text& label, const ColumnAmounts& sums) const {
        DRUKUJRYCZALTSUMA(page, page.y, sums, label, columns_.width(), columns_.count());
        page.y -= rowHeight;
    }

    Page& page_;
    Host& host_;
    const RecordWindow& window_;
    const RecordPeriod& period_;
    const std::vector<double>& rates_;
    const RecordColumns columns_;
    int firstPage_;
    int entryCount_ = 0;
    ListedArea entries_;
    Area partners_{host_, 0};
};

}  // namespace

RecordWindow RecordWindow::read(const Input& window) {
    return {.window = ListWindow::read(window),
            .registerNumber = window["numerEwidencji"].orElse(0),
            .filterMonth = window["UstawionyFiltr"].orElse(0),
            .openingInventory = inventory(window, 1),
            .closingInventory = inventory(window, 2)};
}

void DRUKUJRYCZALT(Host& host, taxbook::Month month, const RecordWindow& window) {
    if (!hasPlan(host)) return;
    const RecordPeriod period = RecordPeriod::of(host, month.number);
    std::vector<double> rates;
    printRun(host,
             {.name = "Ewidencja przychodów",
              .field = landscape,
              .beforeSetUp = [&] { rates = host.lumpSum.POBIERZSTAWKI(); }},
             [&](Page& page) { RecordPages(page, window, period, rates).print(); });
}

}  // namespace selvane::lumpsum
