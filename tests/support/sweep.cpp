/*
 * Prints one list again and again with different numbers of rows and checks each printout. A
 * doubling search finds where a long list breaks its pages, a bisection finds how few rows already
 * need a further page, and the counts from just before that to just past the break are then
 * printed. The marker in a row's text ties what lies on the sheets back to its number, so that
 * loss, repetition and order show. Layouts are kept by count, and after a failure a sweep prints
 * nothing more.
 */
#include "support/sweep.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace selvane::test {
namespace {

// A marker has three digits for the number. The doubling from 60 ends at 960, within this.
constexpr int mostRows = 999;
constexpr std::size_t markerSize = 5;

enum class Rows { Short, Mixed };

/// A list that is sorted by these keeps the order of the rows.
Text markerOf(int number) {
    return "Q" + STRZERO(number, 3) + "X";
}

SweepRow makeRow(int number, Rows rows, int longText) {
    // With a `longText` of 100, rows 1, 2 and 3 get lengths of 50, 100 and 0, and so on in turn.
    // The cut below never goes under five characters, so the marker stays whole.
    const int length = rows == Rows::Short ? 0 : longText * (number % 3) / 2;
    const Text text = markerOf(number) + Text(" długi opis pozycji").repeated(static_cast<std::size_t>(length));
    return {number, text.left(std::max(markerSize, static_cast<std::size_t>(length))).trimmed(),
            (1000 + 137 * number) / 100.0};
}

/// The number of the row whose marker a text holds; 0 for none.
int rowIn(const Text& text) {
    // A stray "Q" is passed over, because the number read after it must give back the very same
    // five characters. Rows count from 1, which leaves 0 free to mean none.
    for (std::size_t at = text.find("Q"); at != Text::npos; at = text.find("Q", at + 1)) {
        const int number = static_cast<int>(VAL(text.mid(at + 1, 3)));
        if (number > 0 && text.mid(at, markerSize) == markerOf(number)) return number;
    }
    return 0;
}

/// The sheets of one page: two when it is split.
using Spread = std::vector<Page>;

std::vector<Spread> spreadsOf(const Trial& trial) {
    std::vector<Spread> spreads;
    for (const Page& sheet : trial.pages()) {
        if (spreads.empty() || spreads.back().front().number() != sheet.number()) spreads.emplace_back();
        spreads.back().push_back(sheet);
    }
    return spreads;
}

struct Layout {
    int pages = 0;
    std::vector<int> lastRows;  ///< Of each page that has rows.
};

// One sweep in one kind of rows. It refers to the caller's `Sweep`, which must outlive it. The
// kept layouts hold for its own kind alone, as the same count breaks differently in the other.
class Sweeper {
public:
    Sweeper(const Sweep& sweep, Rows rows) : sweep_(sweep), rows_(rows) {}

    void sweep() {
        for (const int count : {0, 1, 2}) print(count);
        const std::vector<int> breaks = findBreaks();
        for (std::size_t page = 0; page < breaks.size(); ++page) {
            const int first = firstCountBeyond(static_cast<int>(page) + 1, breaks[page]);
            // If a long list's first page ends with row 40, but 36 rows and the closing blocks
            // already need a second page, the counts 33 to 42 are printed.
            for (int count = std::max(first - 3, 0); count <= breaks[page] + 2; ++count) print(count);
        }
    }

private:
    /// The last rows of the first two pages of a long list.
    std::vector<int> findBreaks() {
        for (int count = 60; count <= mostRows && !failed(); count *= 2) {
            const std::vector<int> lastRows = print(count).lastRows;
            // Rows on a third page show that the second is full; otherwise its last row might
            // merely be the end of the list.
            if (lastRows.size() > 2) return {lastRows[0], lastRows[1]};
        }
        EXPECT_TRUE(failed()) << "the list never reaches a third page";
        return {};
    }

    /// The fewest rows that need more than `pages` pages: the closing blocks leave a page well before the rows do.
    int firstCountBeyond(int pages, int lastRow) {
        // `fits` is a count taken to fit and `overflows` one that does not, since row `lastRow +
        // 1` stood on a later page. With a last row of 40 and a true answer of 36, the counts
        // tried are 20, 30, 35, 38 and 36.
        int fits = 0;
        int overflows = lastRow + 1;
        while (overflows - fits > 1) {
            const int count = (fits + overflows) / 2;
            (print(count).pages > pages ? overflows : fits) = count;
        }
        return overflows;
    }

    Layout print(int count) {
        // The empty layout has 0 pages, so after a failure the bisection takes every count as
        // fitting and still ends.
        if (failed()) return {};
        if (!printed_.contains(count)) printed_[count] = printAndCheck(count);
        return printed_[count];
    }

    Layout printAndCheck(int count) {
        SCOPED_TRACE(std::to_string(count) + (rows_ == Rows::Short ? " short rows" : " rows of mixed lengths"));
        std::vector<SweepRow> rows;
        for (int number = 1; number <= count; ++number) rows.push_back(makeRow(number, rows_, sweep_.longText));
        Trial trial(sweep_.job, sweep_.overrides);
        run(trial, rows);
        expectHostAtRest(trial);
        if (count == 0 && trial.pages().empty()) return {};

        expectSoundPages(trial);
        const std::vector<Spread> spreads = spreadsOf(trial);
        if (count > 0 && !sweep_.totalLabel.empty()) expectTotal(spreads, rows);
        return expectRows(spreads, count);
    }

    void run(Trial& trial, const std::vector<SweepRow>& rows) const {
        for (const SweepRow& row : rows) {
            if (sweep_.addRow) sweep_.addRow(trial, row);
        }
        if (sweep_.run) return sweep_.run(trial, rows);
        trial.run();
    }

    Layout expectRows(const std::vector<Spread>& spreads, int count) const {
        // A page that holds only closing blocks counts in `pages` but adds nothing to `lastRows`.
        Layout layout{.pages = static_cast<int>(spreads.size())};
        int last = 0;
        for (const Spread& spread : spreads) {
            const int before = last;
            for (const TextItem& item : markedItems(spread)) {
                EXPECT_EQ(rowIn(item.text), last + 1) << "a row is lost, repeated or out of order on " << spread.back();
                EXPECT_GE(item.field.bottom, sweep_.lowestY) << item.text << " lies below the field";
                if (failed()) return layout;
                ++last;
            }
            if (last > before) layout.lastRows.push_back(last);
        }
        EXPECT_EQ(last, count) << "the last rows are lost";
        return layout;
    }

    /// What lies near the split may show on both sheets, and counts once.
    static std::vector<TextItem> markedItems(const Spread& spread) {
        std::vector<TextItem> marked;
        for (const Page& sheet : spread) {
            // Twins are sought on the earlier sheets only. A row printed twice on one sheet stays
            // in the list twice and fails the order check.
            const std::vector<TextItem> earlier = marked;
            for (const TextItem& item : sheet.items()) {
                const auto twin = [&](const TextItem& other) {
                    return other.text == item.text && other.field == item.field;
                };
                if (rowIn(item.text) > 0 && std::none_of(earlier.begin(), earlier.end(), twin)) marked.push_back(item);
            }
        }
        return marked;
    }

    void expectTotal(const std::vector<Spread>& spreads, const std::vector<SweepRow>& rows) const {
        Grosze total = 0;
        for (const SweepRow& row : rows) total += grosze(row.amount);
        for (auto spread = spreads.rbegin(); spread != spreads.rend(); ++spread) {
            for (const Page& sheet : *spread) {
                const std::vector<TextItem> labels = sheet.find(sweep_.totalLabel);
                if (!labels.empty()) return expectTotalBeside(labels.back(), *spread, total);
            }
        }
        ADD_FAILURE() << "no page says \"" << sweep_.totalLabel << '"';
    }

    void expectTotalBeside(const TextItem& label, const Spread& spread, Grosze total) const {
        EXPECT_GE(label.field.bottom, sweep_.lowestY) << "the total lies below the field";
        Strings line;
        for (const Page& sheet : spread) {
            for (const std::string& text : sheet.levelWith(label.field)) line.push_back(text);
        }
        const auto isTotal = [&](const std::string& text) {
            // Without a digit or a minus the search gives `npos`, on which `substr` would throw;
            // the text's size gives an empty text instead.
            return parseGrosze(text.substr(std::min(text.find_first_of("-0123456789"), text.size()))) == total;
        };
        EXPECT_TRUE(std::any_of(line.begin(), line.end(), isTotal))
            << "the rows add up to " << total << " grosze, but the total's line is " << testing::PrintToString(line);
    }

    /// Whether the test has gained a failure during this sweep.
    bool failed() const { return failures() > failuresBefore_; }

    static int failures() {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    const Sweep& sweep_;
    Rows rows_;
    int failuresBefore_ = failures();
    std::map<int, Layout> printed_;
};

}  // namespace

void expectEveryRowOnce(const Sweep& sweep) {
    Sweeper(sweep, Rows::Short).sweep();
    if (sweep.longText > 0) Sweeper(sweep, Rows::Mixed).sweep();
}

}  // namespace selvane::test
