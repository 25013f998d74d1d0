/*
 * Puts together the page header of the standard register: title, register line, criteria and
 * column captions. The title also settles which dates the register shows, and with them the
 * caption of the date column. The columns lie at the same x as the amounts that the entries print,
 * so the two have to be changed together.
 */
#include "vat/standard/standard.h"

namespace selvane::vat::standard {
namespace {

CriteriaBlock criteriaBlock(const VatCriteria& criteria, const Text& title) {
    CriteriaBlock block;
    block.sideBySide(criteria.period());
    // A title already names the registers.
    if (title.blank()) block.registerTypes(criteria.registerTypes());
    return block.sideBySide(criteria.corrections("Dokumenty korygujące", "Dokumenty bez dokumentów korygujących"))
        .sideBySide(criteria.badDebt())
        .lineEach(criteria.contractorAndTransaction())
        .lineEach(criteria.marking())
        .lineEach(criteria.account());
}

std::vector<Text> dateCaption(Dates dates) {
    // The slash stands for two dates one above the other, as `datesOf` lists them: tax point
    // first, then receipt.
    if (dates == Dates::TaxPointAndReceipt) return {"Data ob.pod./", "wpływu"};
    return {"Data", dates == Dates::TaxPointAndSale ? "ob.pod./sprzedaży" : "ob.pod./wpływu"};
}

}  // namespace

// Without a title the rows may show both dates; with one, its wording decides. The rows must be
// given the same result as the caption, or the dates would stand under the wrong heading.
Dates datesFor(const Text& title) {
    if (title.blank()) return Dates::TaxPointAndReceipt;
    return title.contains("sprzedaży") ? Dates::TaxPointAndSale : Dates::Receipt;
}

RegisterHeader header(Host& host, const ListWindow& window, const Text& title, int registerNumber,
                      const AdditionalRates& additionalRates) {
    RegisterHeader head{.firstRateX = firstRateX};
    head.title = titleWithYear(host, title);
    head.registerLine = registerLine(host, registerNumber);
    head.criteria = criteriaBlock(VatCriteria(host, window), title);
    head.dateCaption = dateCaption(datesFor(title));
    // The gap from `firstRateX` to `zeroRatedX` is left for the rates, whose captions are set
    // separately below. The first three columns start where the entries print gross, net and VAT.
    head.amountColumns = {
        {1270, 1390, {"Brutto"}},
        {1390, 1510, {"Netto"}},
        {1510, firstRateX, {"VAT"}},
        {zeroRatedX, exemptX, {"Stawka", "0%"}},
        {exemptX, withoutDeductionX, {"Zwolnione"}},
        {withoutDeductionX, notSubjectX, {"Bez", "odliczeń"}},
        {notSubjectX, notSubjectX + amountColumnWidth, {"Nie podlega", "bez VAT"}},
    };
    for (std::size_t rate = 0; rate < rateCount; ++rate) {
        head.rateCaptions[rate] = "Stawka " + rateCaption(host, rateCodes[rate]);
        // The star is the one that marks amounts at the additional rate in the rows; the caption
        // names that rate just when `additionalRates` has it set.
        if (additionalRates[rate]) head.rateCaptions[rate] += "/" + rateCaption(host, additionalRateCodes[rate]) + "*";
    }
    return head;
}

}  // namespace selvane::vat::standard
