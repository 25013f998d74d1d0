/*
 * Makes the sender's block, its place and date and its account from the record of the own company,
 * adding the bank's name from `KONTAB`.
 */
#include "settlements/letters/sender.h"

#include "common/document_query.h"
#include "common/multiline.h"
#include "common/parties/sender.h"

namespace selvane::settlements {
namespace {

// The line break belongs to the line, so a blank value leaves no empty line behind: "123" gives a
// break and "REGON 123".
Text lineIfAny(const Text& label, const Text& value) {
    return value.blank() ? Text() : "\r\n" + label + value.trimmed();
}

Text bankLines(Host& host, const Text& account, AccountLine accountLine) {
    if (account.blank()) return {};
    const NeededQuery bank(host, table::KONTAB, {KONTO.is(account)});
    const Text number = accountLine == AccountLine::FromCompany ? account : bank[KONTO];
    return lineIfAny("Bank ", bank[BANK]) + "\r\nKonto " + number.trimmed();
}

}  // namespace

Sender readSender(Host& host, AccountLine accountLine) {
    const OpenTable company(host, table::FIRMA);
    const Text lines = PODZIELHASHEMNALINIE(company[NAZWAPELNA]).trimmed() + "\r\n" + senderAddress(company, ",  ") +
                       lineIfAny("NIP ", company[NIP_KOD] + " " + company[NIP]) + lineIfAny("REGON ", company[REGON]) +
                       bankLines(host, company[KONTO], accountLine);
    // The account is trimmed because `builtInClosing` tests it for being empty.
    return {company[MIEJSCOWOS].trimmed() + ", " + host.DTOCDRUK(host.DATE()), lines, company[KONTO].trimmed()};
}

}  // namespace selvane::settlements
