#include "accounting/notes/accounting_note.h"
#include "common/parties/buyer.h"

namespace selvane::notes {
namespace {

/// The contractor's column: 1000 wide at x 1050, in lines of 50.
BlockPlace contractorColumn(const Page& page) {
    return {.x = 1050, .y = page.y, .width = 1000, .lineHeight = 50};
}

void printParties(Page& page, const AccountingNote& note) {
    Host& host = page.host();
    const double top = host[DrukarkaPY];
    // Both captions rest on the top edge of the field.
    page.text({0, top, 1000, 70}, host.TXTTRANSLATE("Wystawca:"));
    page.text({1050, top, 1000, 70}, host.TXTTRANSLATE(note.hasRecipient ? "Nabywca:" : "Odbiorca:"));
    page.y = top - 30;
    // The issuer's height does not move y: what follows keeps to the contractor's column.
    host.headers.DRUKUJFIRME(page.surface(), {0, page.y + 18}, 1000, 50);
    page.y -= DRUKUJMKONTRAHENT(page, contractorColumn(page), {.shortName = note.shortName});
    if (!note.hasRecipient) return;
    page.y -= 100;
    page.text({1050, page.y, 1000, 70}, host.TXTTRANSLATE("Odbiorca:"));
    page.y += 70 - 30;
    page.y -= DRUKUJMKONTRAHENTODBIORCA(page, contractorColumn(page), {.shortName = note.shortName});
}

void printDateLine(Page& page, const Text& caption, Date date) {
    Host& host = page.host();
    page.text({0, page.y - 85, 1800, 55}, host.TXTTRANSLATE(caption), rightAligned);
    page.text({1850, page.y - 85, 250, 60}, host.DTOCDRUK(date), bold);
    page.y -= 60;
}

/// The title and " nr:" are translated together, the number never.
Text titleOf(Host& host, const AccountingNote& note) {
    const Text kind = host[note.credit ? cDrukarkaNotaKsiegowaUznaniowa : cDrukarkaNotaKsiegowaObciazeniowa];
    return host.TXTTRANSLATE(kind.trimmed() + " nr:") + " " +
           host.FUNKCJEKSIEGOWE.pelenNumerNotyKsiegowej(host[RokKsiegowy], note.month, note.number);
}

}  // namespace

void printHeaderBlocks(Page& page, const AccountingNote& note) {
    printParties(page, note);
    page.y -= 30;
    printDateLine(page, "Data:", note.date);
    if (!note.credit && !note.dueDate.empty()) printDateLine(page, "Termin płatności:", note.dueDate);
    page.y -= 60;
    page.text({0, page.y - 85, 2100, 80}, titleOf(page.host(), note), centred);
    page.y -= 170;
}

}  // namespace selvane::notes
