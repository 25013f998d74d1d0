/*
 * Collects what the printing of one accounting note needs into an AccountingNote. read copies the
 * note's own fields first, as the later steps draw on them: the currency decides foreign,
 * shortName finds the contractor, and month and number select the item rows.
 */
#include "accounting/notes/accounting_note.h"
#include "common/document_query.h"

namespace selvane::notes {
namespace {

BankLines bankOf(Host& host, const Text& account) {
    const NeededQuery bank(host, table::KONTAB, {KONTO.is(account)});
    return {.bank = bank[BANK], .swift = bank[SWIFT], .account = account};
}

bool recipientOf(Host& host, const Text& shortName) {
    // A blank name ends here, before the printer is given a contractor and before the query runs.
    if (shortName.blank()) return false;
    host.printer.PROPONOWANYKONTRAHENTWYDRUKU(shortName);
    const NeededQuery contractor(host, table::KLIENT, {NAZWA_SKR.is(shortName)});
    return !contractor[O_NAZWA].blank();
}

/// In the order in which the query delivers them.
std::vector<NoteItem> itemsOf(Host& host, int month, int number) {
    std::vector<NoteItem> items;
    // The year is the host's RokKsiegowy, not a field of the note, so that setting decides which
    // year's items are found.
    const NeededQuery lines(host, table::NKST, {ROK.is(host[RokKsiegowy]), MIESIAC.is(month), NUMER.is(number)});
    for (const Record& line : lines.fromHere()) items.push_back({line[NAZWA], line[OPIS], line[CENA]});
    return items;
}

}  // namespace

AccountingNote AccountingNote::read(const Record& note) {
    Host& host = note.host();
    AccountingNote read{.number = note[NUMER],
                        .month = note[MIESIAC],
                        .date = note[DATA],
                        .dueDate = note[TERMIN_P],
                        .remarks = note[UWAGI],
                        .shortName = note[NAZWA_SKR],
                        .credit = note[NOTA],
                        .rate = ExchangeRate{note[WALUTA], note[KURS], note[TABELA], note[TABELA_D]}};
    read.foreign = host.WALUTA.obca(read.rate.currency);
    read.bankLines = bankOf(host, note[KONTO]);
    read.hasRecipient = recipientOf(host, read.shortName);
    read.items = itemsOf(host, read.month, read.number);
    return read;
}

}  // namespace selvane::notes
