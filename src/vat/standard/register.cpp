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

/// Whether some entry of a register has an amount at an additional rate, added to `inUse`.
void noteAdditionalRates(const Record& entry, const Amounts& amounts, standard::AdditionalRates& inUse) {
    for (std::size_t rate = 0; rate < rateCount; ++rate) {
        if (!inUse[rate] && amounts.additionalRates[rate].any() && entry[REJESTR] > 0) inUse[rate] = true;
    }
}

/// The header needs the additional rates in use before the first page, and `ofRun` holds them once they are known;
/// everything else the rows add up as they are placed, so that an entry's amounts are read once a pass. Where they
/// are not yet known the rows find them out as well, in time for the sums after the last row, and leave them in
/// `ofRun` for the passes to come.
RegisterContent survey(const Area& entries, const VatRegisterRequest& request,
                       std::optional<standard::AdditionalRates>& ofRun) {
    Host& host = entries.host();
    const ListWindow& window = request.window;
    const auto sums = std::make_shared<standard::RegisterSums>();
    const bool finding = !ofRun;
    if (ofRun) sums->additionalRates = *ofRun;

    const auto kept = std::make_shared<PageAmounts>(host);
    const auto details = [dates = standard::datesFor(request.title), look = Look::of(host), kept, sums,
                          finding](const Record& entry) {
        const Amounts& amounts = kept->of(entry);
        if (finding) noteAdditionalRates(entry, amounts, sums->additionalRates);
        EntryDetails details = standard::detailsOf(entry, dates, look, amounts);
        if (Amounts* line = sums->lineOf(entry)) details.placed = [line, amounts] { *line += amounts; };
        return details;
    };
    const auto makeSums = [&host, &ofRun, sums, finding, selection = VatCriteria(host, window).limitsRegisterTypes()] {
        if (finding) ofRun = sums->additionalRates;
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
    // Whether the entries use the additional rates does not change from one pass to the next, so it is asked once a
    // run. A pass that only counts the pages shows no header: its rows answer it as they are read anyway, which spares
    // a walk of the entries. A pass that shows its pages, and comes first, walks them for it before its first page.
    std::optional<standard::AdditionalRates> additionalRates;
    const auto surveyOnce = [&](const Area& entries, const VatRegisterRequest& asked) {
        if (!additionalRates && !host[StronaMaksLiczTeraz]) additionalRates = standard::additionalRatesIn(entries);
        return survey(entries, asked, additionalRates);
    };
    printRegister(
        host, request,
        {.jobName = "Ewidencja VAT",
         .emptyQuestion = "Wydruk ewidencji VAT nie będzie zawierał żadnych pozycji. Czy mimo to chcesz kontynuować?",
         .survey = surveyOnce});
}

}  // namespace selvane
