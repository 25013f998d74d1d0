#include "settlements/letters/sender.h"

#include "common/multiline.h"
#include "common/parties/party_texts.h"
#include "platform/guards.h"

namespace selvane::settlements {
namespace {

using namespace parties;

/// "62-800 Kalisz, Lipowa 7/3", or "Wólka 12,  05-123 Pułtusk" when the post office is in another town.
Text address(const Record& company) {
    const Text town = company[MIEJSCOWOS].trimmed();
    const Text postOffice = company[POCZTA].trimmed();
    const bool ownPostOffice = postOffice.empty() || postOffice == town;
    const Text locality = ownPostOffice ? postcodeAndTown(company) : town;
    const Text line = joinFilled({locality, company[ULICA]}, ", ") + " " + houseAndFlat(company);
    if (ownPostOffice) return line;

    const Text separated = line.blank() ? line : line + ", ";
    return joinFilled({separated + " " + company[KOD].trimmed(), postOffice}, " ");
}

Text lineIfAny(const Text& label, const Text& value) {
    return value.blank() ? Text() : "\r\n" + label + value.trimmed();
}

Text bankLines(Host& host, const Text& account, AccountLine accountLine) {
    if (account.blank()) return {};
    const Query bank(host, table::KONTAB, {KONTO.is(account)});
    if (!bank.ran()) return {};
    const Text number = accountLine == AccountLine::FromCompany ? account : bank[KONTO];
    return lineIfAny("Bank ", bank[BANK]) + "\r\nKonto " + number.trimmed();
}

}  // namespace

Sender readSender(Host& host, AccountLine accountLine) {
    const OpenTable company(host, table::FIRMA);
    const Text lines = PODZIELHASHEMNALINIE(company[NAZWAPELNA]).trimmed() + "\r\n" + address(company) +
                       lineIfAny("NIP ", company[NIP_KOD] + " " + company[NIP]) + lineIfAny("REGON ", company[REGON]) +
                       bankLines(host, company[KONTO], accountLine);
    return {company[MIEJSCOWOS].trimmed() + ", " + host.DTOCDRUK(host.DATE()), lines, company[KONTO].trimmed()};
}

}  // namespace selvane::settlements
