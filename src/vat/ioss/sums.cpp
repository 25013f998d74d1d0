/*
 * Adds the entries up by country, with ordinary entries and corrections apart, and lays the sums
 * out as lines to follow the register's rows. `groupsOf` walks the area once and fills two maps,
 * `appendKind` turns each into groups with a total behind them, and `sumsSection` makes the rows.
 * A row's height is fixed there but its drawing comes later, so both must reckon with the same
 * line height and gap.
 */
#include <map>

#include "vat/ioss/ioss.h"
#include "vat/register/sum_cells.h"

namespace selvane::vat::ioss {
namespace {

constexpr double gapBetweenKinds = 20;

double lineHeight(const Look& look) {
    return 1.5 * look.textHeight;
}

// The total of the corrections reads "Razem(korekta)".
Text caption(const Group& group) {
    return (group.isTotal() ? "Razem" : group.country) + (group.corrections ? "(korekta)" : "");
}

// The map yields the countries in the order of their codes. The total is added even when the map
// is empty.
void appendKind(std::vector<Group>& groups, const std::map<Text, Amounts>& byCountry, bool corrections) {
    Amounts total;
    for (const auto& [country, sums] : byCountry) {
        groups.push_back({country, corrections, sums});
        total += sums;
    }
    groups.push_back({"ZZ", corrections, total});
}

}  // namespace

std::vector<Group> groupsOf(const Area& entries) {
    Host& host = entries.host();
    std::map<Text, Amounts> ordinary;
    std::map<Text, Amounts> corrections;
    for (const Record& entry : entries.fromTop()) {
        if (entry[REJESTR] <= 0 || !host.FUNKCJEKSIEGOWE.warunekFP()) continue;
        auto& byCountry = host.FUNKCJEKSIEGOWE.korektaVIIDO() ? corrections : ordinary;
        // Each entry is converted by itself before it is added, so the sums are of euro amounts
        // and not conversions of a sum.
        byCountry[host.KODKRAJU.kod(entry[KRAJ])] += amountsInEuro(entry);
    }

    std::vector<Group> groups;
    appendKind(groups, ordinary, false);
    appendKind(groups, corrections, true);
    return groups;
}

void DRUKUJEWIDENCJEVATIOSSSUMY(Page& page, const Group& group, bool opensKind) {
    const SumCells cells(page);
    const double height = lineHeight(cells.look());
    if (opensKind) page.y -= gapBetweenKinds;

    if (showsLeft(page.part)) cells.caption({1170, page.y, height, 220}, 1180, 200, caption(group));
    cells.totals(page.part, 1390, page.y, height, group.sums.total);
    if (showsRight(page.part)) {
        for (std::size_t rate = 0; rate < rateCount; ++rate) {
            cells.pair({rateX(firstRateX, rate), page.y, height}, group.sums.rates[rate]);
        }
        cells.amount({zeroRatedX, page.y, height}, group.sums.zeroRated);
        cells.amount({exemptX, page.y, height}, group.sums.exempt);
        cells.amount({notSubjectX, page.y, height}, group.sums.notSubject);
    }
    page.y -= height;
}

Section sumsSection(Host& host, const std::vector<Group>& groups) {
    std::vector<Row> lines;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const Group& group = groups[index];
        if (!group.isTotal() && !group.sums.any()) continue;
        const bool opensKind = index > 0 && group.corrections != groups[index - 1].corrections;
        // The closure copies the group because `survey` passes a temporary vector, gone by the
        // time of drawing. At a text height of 34 a line takes 51, or 71 with the gap.
        lines.push_back({lineHeight(Look::of(host)) + (opensKind ? gapBetweenKinds : 0),
                         [group, opensKind](Page& page) { DRUKUJEWIDENCJEVATIOSSSUMY(page, group, opensKind); }});
    }
    return sumsBlock(std::move(lines), 70);
}

}  // namespace selvane::vat::ioss
