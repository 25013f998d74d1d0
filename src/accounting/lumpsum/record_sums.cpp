/*
 * Prints the sums of the lump-sum record: a summary box and a table of rates for the chosen
 * period, then two tables with rows by period. DRUKUJRYCZALTSUMY checks the period and has the
 * results and rates ready before the pages are set up; a SumsPages object then lays out three
 * sections for each pass. Amounts are found by position alone: with n rates, the pairs for the
 * rates take 1 to 2n, the totals 2n + 1 and 2n + 2, and the amounts after deductions follow. The
 * layout decides which result table feeds which section.
 */
#include "accounting/lumpsum/record_sums.h"

#include "accounting/lumpsum/columns.h"
#include "accounting/lumpsum/period_table.h"
#include "accounting/taxbook/page_header.h"
#include "layout/cell.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/signature.h"

namespace selvane::lumpsum {
namespace {

/// The lowest that a page's end puts its hook.
constexpr double lowestEnd = 40;

// An amount without a value is stored as 0.0 and not skipped: later code finds amounts by
// position, and a gap would shift the rest of the row.
ResultTable readTable(const Input& table) {
    ResultTable rows;
    for (const Input& row : table.elements()) {
        std::vector<double> amounts;
        for (const Input& amount : row.elements()) amounts.push_back(amount.orElse(0.0));
        rows.push_back(std::move(amounts));
    }
    return rows;
}

// choice[1] holds the entries and choice[2] the position, counted from 1. Position 0, or one past
// the end such as 4 among 3 entries, gives the plain title without name or year.
Text title(Host& host, const Input& choice) {
    const int chosen = choice[2].orElse(0);
    if (chosen == 0 || choice[1].size() < chosen) return "Ewidencja Przychodów";
    return "Ewidencja Przychodów - " + choice[1][chosen][1].text() + " " + STRTRIM(host[RokKsiegowy]);
}

struct Results {
    ResultTable afterDeductions;  ///< Result table 1.
    ResultTable second;           ///< Before the deductions in layout A, cumulative in layout B.
};

/// The pages of one pass.
class SumsPages {
public:
    // The request, results and rates are kept by reference and must outlive the object. `chosen`
    // counts from 0 here, unlike the period number that the host returns.
    SumsPages(Page& page, const SumsRequest& request, const Results& results, const std::vector<double>& rates,
              std::size_t chosen)
        : page_(page),
          request_(request),
          results_(results),
          rates_(rates),
          chosen_(chosen),
          title_(title(page.host(), request.choice)) {}

    void print() {
        const auto head = [this](Page& top) { printHead(top); };
        PeriodTable second = secondSection();
        PeriodTable third = thirdSection();
        // A table too long for any page starts on a fresh one and goes on over the next.
        PageFlow(page_, {.head = head, .beforeBreak = endPage})
            .print({chosenPeriod(), second.section(), third.section()});
        // The flow's hook ends only the pages that a break closes, so the last page is ended here.
        endPage(page_);
    }

private:
    // Lifts y to 40 when the content went lower: a page that stopped at 12 is signed off at 40,
    // one that stopped at 300 stays at 300.
    static void endPage(Page& page) {
        page.y = std::max(page.y, lowestEnd);
        signOff(page);
    }

    void printHead(Page& page) const {
        printCompanyHeader(page);
        page.y -= 30;
        printTitle(page, title_, {.drop = 90});
        if (request_.registerNumber != 0) {
            printTitle(page, taxbook::registerLine(page.host(), request_.registerNumber), {.height = 60, .drop = 80});
        }
    }

    bool layoutA() const { return request_.layout == SumsLayout::A; }
    // Feeds both the rate table of the chosen period and the second section, so the two show the
    // same figures in either layout.
    const ResultTable& rateTableSource() const { return layoutA() ? results_.second : results_.afterDeductions; }
    int rates() const { return static_cast<int>(rates_.size()); }

    Section chosenPeriod() const {
        return always([this](Page& page) {
            printTitle(page, "Sumy dla " + request_.periods.at(chosen_), {.height = 60, .drop = 60});
            // The box comes first because it leaves y alone: the rate table then starts at the
            // same height. After the table, y would already be below it.
            printSummaryBox(page);
            printRateTable(page);
        });
    }

    /// It stands beside the rates and does not move y.
    void printSummaryBox(const Page& page) const {
        const int n = rates();
        std::vector<std::pair<Text, double>> lines;
        // With 3 rates the revenue is at position 7, the lump sum at 8 and the amount to pay at 9.
        // Layout A takes the first two from before the deductions and the last from after them.
        if (layoutA()) {
            lines = {{"Przychód", amountAt(results_.second, chosen_, 2 * n + 1)},
                     {"Ryczałt", amountAt(results_.second, chosen_, 2 * n + 2)},
                     {"Do zapłaty", amountAt(results_.afterDeductions, chosen_, 2 * n + 3)}};
        } else {
            lines = {{"Przychód", amountAt(results_.afterDeductions, chosen_, 2 * n + 1)},
                     {"Ryczałt", amountAt(results_.afterDeductions, chosen_, 2 * n + 2)}};
        }
        const double top = page.y;
        // Each line takes 60, so three lines reach 180 and two reach 120; the frame adds 10 below
        // the last one.
        const double depth = layoutA() ? 190 : 130;
        page.host().drawing.DRUKUJPROSTR(page.surface(), {1500, top - depth}, {2000, top});
        for (std::size_t j = 0; j < lines.size(); ++j) {
            const TextBox box{1550, top - 60 * static_cast<double>(j + 1), 400, 50};
            page.text(box, lines[j].first);
            page.text(box, page.host().ZLOTY(lines[j].second), rightAligned);
        }
    }

    void printRateTable(Page& page) const {
        const double top = page.y;
        page.startColumnRules(top);
        page.greyBox({0, top - 60}, {1200, top});
        for (const auto& [x, caption] : {std::pair{5.0, "Stawka"}, {405.0, "Przychód"}, {805.0, "Ryczałt"}}) {
            page.text({x, top - 57, 390, 55}, caption, centred);
        }
        page.y -= 60;
        // Rate k has its revenue at 2k - 1 and its lump sum at 2k, so the third rate reads
        // positions 5 and 6. The loop therefore counts from 1.
        for (int k = 1; k <= rates(); ++k) {
            page.y -= 50;
            page.text({5, page.y, 390, 50}, "Stawka " + rateText(rates_, k));
            printAmount(page, {405, page.y, 390, 50}, amountAt(rateTableSource(), chosen_, 2 * k - 1));
            printAmount(page, {805, page.y, 390, 50}, amountAt(rateTableSource(), chosen_, 2 * k));
        }
        page.endColumnRules(page.y, {400, 800});
        // Encloses head and rows together, so it has to wait until the rows have moved y: 3 rates
        // make it 60 + 3 * 50 = 210 high.
        page.greyBox({0, page.y}, {1200, top});
        page.y -= 15;
    }

    static void printAmount(const Page& page, TextBox box, double amount) {
        page.text(box, amountOrBlank(page.host(), amount), rightAligned);
    }

    /// The rates, then their totals, then what each layout adds.
    std::vector<PeriodColumn> columnsWith(std::vector<PeriodColumn> more) const {
        const int n = rates();
        std::vector<PeriodColumn> columns = ratePairs(rates_);
        columns.push_back({{"Razem", "przychód"}, 2 * n + 1});
        columns.push_back({{"Razem", "ryczałt"}, 2 * n + 2});
        columns.insert(columns.end(), more.begin(), more.end());
        return columns;
    }

    // Layout B shows the deductions here, at 2n + 4 and 2n + 5. Layout A leaves them to the third
    // section, beside the amount to pay.
    PeriodTable secondSection() const {
        const int n = rates();
        const std::vector<PeriodColumn> deductions{{{"ZUS"}, 2 * n + 4}, {{"Ubezpieczenie", "zdrowotne"}, 2 * n + 5}};
        return {{.title = "Przychody i ryczałt w poszczególnych miesiącach",
                 .columns = columnsWith(layoutA() ? std::vector<PeriodColumn>{} : deductions),
                 .gapAfter = 20},
                request_.periods,
                rateTableSource(),
                request_.periods.size()};
    }

    PeriodTable thirdSection() const {
        const int n = rates();
        if (layoutA()) {
            return {{.title = "Przychody i ryczałt po uwzględnieniu odliczeń w poszczególnych miesiącach (Ryczałt do "
                              "zapłaty)",
                     .columns = columnsWith({{{"Ryczałt", "do zapłaty"}, 2 * n + 3},
                                             {{"ZUS"}, 2 * n + 4},
                                             {{"Ubezpieczenie", "zdrowotne"}, 2 * n + 5}})},
                    request_.periods,
                    results_.afterDeductions,
                    request_.periods.size()};
        }
        // The cumulative table may have fewer rows than there are periods, so the lesser count is
        // passed: 12 periods and 5 rows give 5.
        return {{.title = "Przychody i ryczałt po uwzględnieniu odliczeń w poszczególnych miesięcy - narastająco",
                 .columns = columnsWith({{{"Ryczałt", ""}, 2 * n + 3}})},
                request_.periods,
                results_.second,
                std::min(request_.periods.size(), results_.second.size())};
    }

    Page& page_;
    const SumsRequest& request_;
    const Results& results_;
    const std::vector<double>& rates_;
    std::size_t chosen_;
    Text title_;
};

}  // namespace

void DRUKUJRYCZALTSUMY(Host& host, const SumsRequest& request) {
    const int chosen = request.calculation.call("OkresKsiegowy", {request.period}).integer();
    // The number counts from 1: with 12 periods, 1 to 12 pass, while 0 and 13 throw before any
    // printing starts. This check is what lets SumsPages index the labels with `chosen - 1`.
    if (chosen < 1 || chosen > std::ssize(request.periods)) {
        throw Error("DRUKUJRYCZALTSUMY: the chosen period " + std::to_string(chosen) + " is not among the " +
                    std::to_string(request.periods.size()) + " periods");
    }
    std::optional<Results> results;
    std::vector<double> rates;
    const auto prepare = [&] {
        // The calculation runs only once, even if the set-up is repeated, while the rates are read
        // again each time. The pages dereference `results`, so this must have run before them.
        if (!results) {
            const Input tables = request.calculation.call("obliczenia", {request.choice[2].value()});
            results = Results{readTable(tables[1]), readTable(tables[2])};
        }
        rates = host.lumpSum.POBIERZSTAWKI();
    };
    printRun(host, {.name = "Ewidencja przychodów - sumy", .beforeSetUp = prepare}, [&](Page& page) {
        SumsPages(page, request, *results, rates, static_cast<std::size_t>(chosen - 1)).print();
    });
}

}  // namespace selvane::lumpsum
