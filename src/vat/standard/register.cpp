#include <memory>
#include <optional>

#include "vat/register/run.h"
#include "vat/standard/sums.h"

namespace selvane {
namespace {

using namespace vat;

/// The amounts of the entries whose rows may be made again, so that each entry's are read once a pass. A row that has
/// no room left on its page is made again on the next, so the last is always kept. On a split page the second sheet
/// makes again every row of the first, so from the start of such a page all are kept: no more than a page's rows.
class PageAmounts {
public:
    explicit PageAmounts(Host& host) : host_(host), counted_(countedInTotals(host)) {}

    /// Of the entry that the selected area stands on.
    const Amounts& of(const Record& entry) {
        const int record = host_.areas.RECNO(entry.number());
        for (const auto& [number, amounts] : kept_) {
            if (number == record) return amounts;
        }
        if (!split_) kept_.clear();
        Amounts amounts = standard::amountsOf(entry);
        amounts.total = currentTotals(host_, counted_);
        return kept_.emplace_back(record, amounts).second;
    }

    /// A split page begins: no row made before the last can be made again.
    void splitPageBegins() {
        split_ = true;
        if (!kept_.empty()) kept_.erase(kept_.begin(), kept_.end() - 1);
    }

private:
    Host& host_;
    EntryTotals counted_;
    std::vector<std::pair<int, Amounts>> kept_;
    bool split_ = false;
};

/// The header needs the additional rates in use before the first page; everything else the rows add up as they are
/// placed, so that an entry's amounts are read once a pass.
RegisterContent survey(const Area& entries, const VatRegisterRequest& request,
                       const standard::AdditionalRates& additionalRates) {
    Host& host = entries.host();
    const ListWindow& window = request.window;
    const auto sums = std::make_shared<standard::RegisterSums>();
    sums->additionalRates = additionalRates;

    const auto kept = std::make_shared<PageAmounts>(host);
    const auto details = [dates = standard::datesFor(request.title), look = Look::of(host), kept,
                          sums](const Record& entry) {
        const Amounts& amounts = kept->of(entry);
        EntryDetails details = standard::detailsOf(entry, dates, look, amounts);
        if (Amounts* line = sums->lineOf(entry)) details.placed = [line, amounts] { *line += amounts; };
        return details;
    };
    const auto makeSums = [&host, sums, selection = VatCriteria(host, window).limitsRegisterTypes()] {
        return standard::sumsSection(host, *sums, selection);
    };
    const Bookmark tally = [sums, kept] {
        kept->splitPageBegins();
        return [sums, saved = *sums] { *sums = saved; };
    };
    return {standard::header(host, window, request.title, window["numerEwidencji"].integer(), sums->additionalRates),
            details, makeSums, tally};
}

}  // namespace

void DRUKUJEWIDENCJEVAT(Host& host, const VatRegisterRequest& request) {
    // Whether the entries use the additional rates does not change from one pass to the next: the entries are walked
    // for it once a run, rather than once more before the rows of each pass.
    std::optional<standard::AdditionalRates> additionalRates;
    const auto surveyOnce = [&](const Area& entries, const VatRegisterRequest& asked) {
        if (!additionalRates) additionalRates = standard::additionalRatesIn(entries);
        return survey(entries, asked, *additionalRates);
    };
    printRegister(
        host, request,
        {.jobName = "Ewidencja VAT",
         .emptyQuestion = "Wydruk ewidencji VAT nie będzie zawierał żadnych pozycji. Czy mimo to chcesz kontynuować?",
         .survey = surveyOnce});
}

}  // namespace selvane
