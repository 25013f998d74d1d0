#include <memory>

#include "vat/register/run.h"
#include "vat/standard/sums.h"

namespace selvane {
namespace {

using namespace vat;

/// The amounts of the entries whose rows were made last. A row is made again when it moves to the next page, and
/// for the second sheet of a split page; its amounts are read once all the same.
class RecentAmounts {
public:
    explicit RecentAmounts(Host& host) : host_(host), counted_(countedInTotals(host)) {}

    /// Of the entry that the selected area stands on.
    const Amounts& of(const Record& entry) {
        const int record = host_.areas.RECNO(entry.number());
        for (const auto& [number, amounts] : kept_) {
            if (number == record) return amounts;
        }
        Amounts amounts = standard::amountsOf(entry);
        amounts.total = currentTotals(host_, counted_);
        if (kept_.size() < capacity) {
            kept_.emplace_back(record, amounts);
            return kept_.back().second;
        }
        auto& oldest = kept_[next_];
        next_ = (next_ + 1) % capacity;
        oldest = {record, amounts};
        return oldest.second;
    }

private:
    /// More rows than a page holds.
    static constexpr std::size_t capacity = 128;

    Host& host_;
    EntryTotals counted_;
    std::vector<std::pair<int, Amounts>> kept_;
    std::size_t next_ = 0;  ///< The oldest, once all are taken.
};

/// The header needs the additional rates in use before the first page; everything else the rows add up as they are
/// placed, so that an entry's amounts are read once a pass.
RegisterContent survey(const Area& entries, const VatRegisterRequest& request) {
    Host& host = entries.host();
    const ListWindow& window = request.window;
    const auto sums = std::make_shared<standard::RegisterSums>();
    sums->additionalRates = standard::additionalRatesIn(entries);

    const auto details = [dates = standard::datesFor(request.title), look = Look::of(host),
                          recent = std::make_shared<RecentAmounts>(host), sums](const Record& entry) {
        const Amounts& amounts = recent->of(entry);
        EntryDetails details = standard::detailsOf(entry, dates, look, amounts);
        if (Amounts* line = sums->lineOf(entry)) details.placed = [line, amounts] { *line += amounts; };
        return details;
    };
    const auto makeSums = [&host, sums, selection = VatCriteria(host, window).limitsRegisterTypes()] {
        return standard::sumsSection(host, *sums, selection);
    };
    const Bookmark tally = [sums] { return [sums, saved = *sums] { *sums = saved; }; };
    return {standard::header(host, window, request.title, window["numerEwidencji"].integer(), sums->additionalRates),
            details, makeSums, tally};
}

}  // namespace

void DRUKUJEWIDENCJEVAT(Host& host, const VatRegisterRequest& request) {
    printRegister(
        host, request,
        {.jobName = "Ewidencja VAT",
         .emptyQuestion = "Wydruk ewidencji VAT nie będzie zawierał żadnych pozycji. Czy mimo to chcesz kontynuować?",
         .survey = survey});
}

}  // namespace selvane
