#include "vat/register/run.h"
#include "vat/standard/sums.h"

namespace selvane {
namespace {

using namespace vat;

RegisterContent survey(const Area& entries, const VatRegisterRequest& request) {
    Host& host = entries.host();
    const ListWindow& window = request.window;
    const auto sums = standard::RegisterSums::of(entries);
    const auto details = [dates = standard::datesFor(request.title), look = Look::of(host),
                          counted = countedInTotals(host)](const Record& entry) {
        return standard::detailsOf(entry, dates, look, counted);
    };
    return {standard::header(host, window, request.title, window["numerEwidencji"].integer(), sums.additionalRates),
            details, standard::sumsSection(host, sums, VatCriteria(host, window).limitsRegisterTypes())};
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
