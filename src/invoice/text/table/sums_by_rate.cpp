/*
 * Turns the sums collected by column into the ready sums of the closing table, with a total in
 * front and a printable label for each VAT group. `PodliczSumy` first picks the columns to keep,
 * then has net, VAT and gross worked out anew from the group's entered side, and only then adds
 * the totals. Lists and groups are matched by position throughout, so whatever is put in front of
 * one must go in front of the other.
 */
#include <algorithm>

#include "invoice/text/table/content.h"

namespace selvane::textmode {
namespace {

/// The summed columns that make the sums table: net, VAT and gross where there are three, else the last alone.
ReadySums retainedSums(const IglowaTabelaTresc& content) {
    ReadySums sums;
    int number = 0;
    for (const Column& column : content.aNaglowekTabeli) {
        // The number grows for unsummed columns too, because `byColumn` has an entry for every
        // column.
        const std::vector<double>& collected = numbered(content.aSuma.byColumn, ++number, "column");
        if (!column.summed) continue;
        if (collected.size() != content.aSuma.groups.size()) throw Error("the sums do not match their groups");
        sums.titles.push_back(column.title);
        sums.lists.emplace_back(collected.begin(), collected.end());
    }
    if (sums.lists.empty()) throw Error("no column is summed");

    // The last columns are kept: of five summed ones with VAT the third to fifth, of two only the
    // second.
    const int retained = content.zVatem && sums.lists.size() >= 3 ? 3 : 1;
    sums.titles.erase(sums.titles.begin(), sums.titles.end() - retained);
    sums.lists.erase(sums.lists.begin(), sums.lists.end() - retained);
    return sums;
}

/// Nothing for a key that is no number.
std::optional<int> rateCode(const Group& group) {
    const std::optional<double> key = group.key.number();
    if (!key) return std::nullopt;
    // Clamped first, as converting a double outside the range of int is undefined. A fraction is
    // cut off.
    return static_cast<int>(std::clamp(*key, -1e6, 1e6));
}

struct Rate {
    int code;
    RateContext context;
};

Rate afterReplacement(int code, const VatTerms& terms) {
    Rate rate{code, terms.rates};
    for (const RateReplacement& replacement : terms.replacements) {
        // Compared with the original code, so replacements do not chain: with 22 to 23 and 23 to
        // 25, code 22 ends as 23. If several match, the last one wins.
        if (replacement.code != code) continue;
        rate.code = replacement.by;
        rate.context.date = terms.replacementDate;
    }
    return rate;
}

CellContent labelOf(Host& host, const Group& group, const VatTerms& terms) {
    constexpr int highestRateCode = 90;
    const std::optional<int> code = rateCode(group);
    // The two special codes are told apart before the range is tested, so they get their wording
    // whatever their number.
    if (code == exemptCode) return host.TXTTRANSLATE("Zwolnione");
    if (code == notSubjectCode) return host.FUNKCJEMAGAZYNU.stawkaVATdruk(notSubjectCode, terms.rates);
    if (!code || *code < 0 || *code > highestRateCode) return group.label;

    const Rate rate = afterReplacement(*code, terms);
    return host.TXTTRANSLATE("Stawka") + " " + host.FUNKCJEMAGAZYNU.stawkaVATdruk(rate.code, rate.context);
}

double percentOf(Host& host, const Group& group, const VatTerms& terms) {
    const std::optional<int> code = rateCode(group);
    if (!code) return 0;
    const Rate rate = afterReplacement(*code, terms);
    return host.FUNKCJEMAGAZYNU.stawkaVATwartosc(rate.code, rate.context);
}

bool showsVat(const Group& group, int transactionType) {
    // A group whose key is no number has no code, so here it counts as showing its VAT.
    if (transactionType == 2) return rateCode(group) != notSubjectCode;
    return transactionType != 5 && transactionType != 6 && transactionType != 10;
}

void splitByRate(Host& host, ReadySums& sums, const std::vector<Group>& groups, const VatTerms& terms) {
    ReadySums::List& net = sums.lists[0];
    ReadySums::List& vat = sums.lists[1];
    ReadySums::List& gross = sums.lists[2];
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Rounding sheds the binary residue of a long sum, which could tip half a grosz of VAT the wrong way.
        const double entered = ZAOKRAGLIJ(terms.side == Prices::Gross ? *gross[i] : *net[i], 4);
        const Amounts amounts = splitVat(entered, percentOf(host, groups[i], terms), terms.side);
        net[i] = amounts.net;
        gross[i] = amounts.gross;
        vat[i] = showsVat(groups[i], terms.rates.transactionType) ? std::optional(amounts.vat) : std::nullopt;
    }
}

void putTotalsInFront(ReadySums& sums) {
    for (ReadySums::List& list : sums.lists) {
        double total = 0;
        for (const std::optional<double>& entry : list) total += entry.value_or(0);
        list.insert(list.begin(), total);
    }
    // A VAT that is not shown stays in its rate's gross, but is not owed.
    if (sums.splitsVat()) sums.lists[2].front() = sums.total(0) + sums.total(1);
}

}  // namespace

void IglowaTabelaTresc::PodliczSumy(Host& host, const VatTerms& terms) {
    ReadySums sums = retainedSums(*this);
    if (zVatem) {
        // Must come before the totals, while entry `i` of each list still belongs to group `i`.
        if (sums.splitsVat()) splitByRate(host, sums, aSuma.groups, terms);
        putTotalsInFront(sums);

        // The total's group goes in front to match the lists. With VAT, a second run would throw,
        // since the groups then outnumber the collected sums.
        std::vector<Group> labelled{{0, host.TXTTRANSLATE("Razem")}};
        for (const Group& group : aSuma.groups) labelled.push_back({group.key, labelOf(host, group, terms)});
        aSuma.groups = std::move(labelled);
    }
    aSumaGotowa = std::move(sums);
    lFakturaProforma = terms.proForma;
}

}  // namespace selvane::textmode
