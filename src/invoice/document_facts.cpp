/*
 * Works out facts about a sales document from its record, the settings and a few table lookups,
 * and hands them back as plain values. The functions keep no state between calls and do not depend
 * on an order of calls. Those that need another table build a query from a key; the check for
 * services runs one more query for each line it looks at.
 */
#include "invoice/document_facts.h"

#include <algorithm>

#include "common/document_query.h"

namespace selvane {

DocumentKind kindOf(const Record& document) {
    // The symbol is read and trimmed once, and one symbol may set several flags: "KFA" makes both
    // correction and standalone true.
    const auto isOneOf = [symbol = document[SYMBOL].trimmed()](std::initializer_list<Text> symbols) {
        return std::ranges::find(symbols, symbol) != symbols.end();
    };
    // Worked out ahead because fromPurchase needs it too: "FW" with a filled FAKTURA_D sets both
    // flags, "FA" with one sets neither.
    const bool internal = isOneOf({"FW", "KFW"});
    return {
        .receipt = document[LPARA],
        .correction = isOneOf({"KFW", "KWZ", "KFA", "KRR", "KFZ"}),
        .standalone = isOneOf({"FA", "KFA"}),
        .advance = isOneOf({"FZ", "KFZ"}),
        .proForma = isOneOf({"FP"}),
        .farmer = isOneOf({"RR", "KRR"}),
        .internal = internal,
        .fromPurchase = internal && !document[FAKTURA_D].blank(),
        .margin = document.host().FUNKCJEMAGAZYNU.fakturaMarza(),
    };
}

Text monthAndYear(Host& host, Date date) {
    if (date.empty()) return {};
    return host.TXTTRANSLATE(host[Miesiace][date.month()].text()).trimmed() + " " + STRTRIM(date.year());
}

Date saleDay(const Record& document) {
    return document[DATA_DOST].empty() ? document[DATA_DOK] : document[DATA_DOST];
}

// Stops at the first line whose looked-up record has TOWAR set. A document without lines gives
// true.
bool sellsOnlyServices(const Record& document) {
    const NeededQuery lines(document.host(), table::OBROTYT, byKey(document.key()));
    for (const Record& line : lines.fromHere()) {
        const NeededQuery goods(document.host(), table::TOWAR, {MAGAZYN.is(line[MAGAZYN]), INDEX.is(line[INDEX])});
        if (goods[TOWAR]) return false;
    }
    return true;
}

BankAccount bankAccount(Host& host, const Text& number) {
    // A blank number is answered without a query.
    if (number.blank()) return {};
    const NeededQuery account(host, table::KONTAB, {KONTO.is(number)});
    return {.number = number, .bank = account[BANK].trimmed(), .swift = account[SWIFT].trimmed()};
}

Text accountLine(Host& host, const Text& caption, const BankAccount& account) {
    // The outer trim drops the blank left over when one part is empty: number "12" without a bank
    // gives "12", not "12 ".
    const Text line =
        host.TXTTRANSLATE(caption) + ": " + (account.number.trimmed() + " " + account.bank.trimmed()).trimmed();
    return account.swift.blank() ? line : line + ", " + host.TXTTRANSLATE("swift") + ": " + account.swift;
}

CopyMarking copyMarking(const Host& host) {
    const Value setting = host[DrukowanaFakturaOryginalKopia].value();
    // The values tried are 2, 3 and 4, so 1 and 7 alike reach the last return.
    for (const CopyMarking marking : {CopyMarking::Original, CopyMarking::Copy, CopyMarking::None}) {
        if (setting == Value(marking)) return marking;
    }
    return CopyMarking::OriginalAndCopy;
}

}  // namespace selvane
