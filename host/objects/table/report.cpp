/*
 * Prints a whole table page by page, once for each pass of the print run. A new page object per
 * pass starts again at row 1, and a height that falls down the page is handed from title to
 * criteria, head, rows and sums. The table itself keeps the sums, so they are cleared as a pass
 * begins and carried before each further page.
 */
#include "host/objects/table/report.h"

#include "host/objects/cell_wrapper.h"

namespace selvane::standin {
namespace {

constexpr double titleHeight = 80;
constexpr double criteriaHeight = 45;
constexpr double headHeight = 35;
constexpr double rowHeight = 40;
constexpr double signatureHeight = 250;

/// The pages of one pass.
class ReportPages {
public:
    ReportPages(Host& host, WYDRUK& run, DRUKARKATABELA& table, const Lines& criteria)
        : host_(host), run_(run), table_(table), criteria_(criteria), pen_(host) {}

    void print() {
        table_.DrukujSumyWyczysc();
        // A table without rows still gets this one page, with its head and sums.
        printPage();
        while (rowsRemain()) {
            // Comes after the old page's sums are printed and before the new rows are measured,
            // since a carried sum makes the foot higher.
            table_.DrukujSumyNastepnaStrona();
            printPage();
        }
        if (table_.lPodpis) printSignature();
    }

private:
    bool rowsRemain() const { return nextRow_ <= table_.rowCount(); }

    void beginPage() {
        run_.NastepnaStrona();
        y_ = run_.Naglowek(table_.cNazwa, titleHeight, Align::Left);
    }

    void printPage() {
        beginPage();
        printCriteria();
        y_ = table_.DrukujNaglowek(0, y_, headHeight);
        printRows();
        y_ = table_.DrukujSumy(0, y_, rowHeight);
    }

    void printCriteria() {
        const double width = host_[DrukarkaPX];
        for (const Text& criterion : criteria_) {
            for (const Text& line : CellWrapper{pen_, criteriaHeight, width}(criterion)) {
                y_ -= criteriaHeight;
                pen_.text({0, y_, width, criteriaHeight}, line);
            }
        }
        if (!criteria_.empty()) y_ -= criteriaHeight / 2;
    }

    /// The first row is printed whatever room is left, so every page makes progress.
    void printRows() {
        // The room kept for the sums: where they take one text line, 40 on the first page and 2.4
        // times 40, or 96, on the others.
        const double lowestY = table_.sumsHeight(rowHeight);
        for (const int first = nextRow_; rowsRemain(); ++nextRow_) {
            if (nextRow_ > first && y_ - table_.rowHeight(nextRow_, rowHeight) < lowestY) return;
            y_ = table_.DrukujWiersz(nextRow_, 0, y_, rowHeight);
            // Added only once the row is printed. A row that did not fit stays in nextRow_ and
            // counts towards the next page.
            table_.DrukujSumyDodaj(nextRow_);
        }
    }

    void printSignature() {
        // The extra page has the title but neither criteria nor head. At exactly 250 the block
        // still fits, and ends at 0.
        if (y_ < signatureHeight) beginPage();
        y_ -= signatureHeight;
        pen_.text({0, y_ + 50, 1025, 50}, host_[cDrukarkaPodpis].trimmed(), {.align = Align::Centre});
        pen_.line({200, y_ + 50}, {825, y_ + 50});
        pen_.text({0, y_, 1025, 50}, "(sporządził)", {.align = Align::Centre});
    }

    Host& host_;
    WYDRUK& run_;
    DRUKARKATABELA& table_;
    const Lines& criteria_;
    Pen pen_;
    int nextRow_ = 1;
    double y_ = 0;
};

}  // namespace

void printReport(Host& host, DRUKARKATABELA& table, const Lines& criteria) {
    const std::unique_ptr<WYDRUK> run = host.printerObjects.newPrintout(table.cNazwa);
    run->Rozpocznij({});
    while (run->Aktywny() && run->Poczatek()) {
        ReportPages(host, *run, table, criteria).print();
        run->Koniec();
    }
}

}  // namespace selvane::standin
