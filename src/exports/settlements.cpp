/*
 * Binds the host's names for settlement registers, statements and letters to their print routines.
 * Most entries pass the routine itself; the interest note and the payment demand go through small
 * adapters, because the host sends a yes-or-no mail flag where those routines expect a
 * LetterOutput.
 */
#include "settlements/settlements.h"
#include "exports/families.h"
#include "settlements/letters/letters.h"

namespace selvane::exports {
namespace {

// Both letters translate their flag here, so that false means print and true means mail in each of
// them.
LetterOutput mailedIf(bool mail) {
    return mail ? LetterOutput::Mail : LetterOutput::Print;
}

// The entry's defaults are nil, nil and false, so a call with only the short name and the rows has
// `mail` false and the note is printed. The MailFailure is handed back unchanged.
MailFailure interestNote(Host& host, const Text& shortName, const std::vector<InterestRow>& rows, bool mail) {
    return DRUKUJROZLICZENIEODSETKI(host, shortName, rows, mailedIf(mail));
}

// The two flags are neighbours of the same type, so exchanging them would still compile: the third
// argument adds the interest column, the fourth chooses mailing. Both default to false in the
// entry.
MailFailure paymentDemand(Host& host, const Text& shortName, const std::vector<DemandRow>& rows, bool interestColumn,
                          bool mail) {
    return DRUKUJROZLICZENIEWEZWANIE(host, shortName, rows, {interestColumn, mailedIf(mail)});
}

}  // namespace

// Defaults are matched by position, nil standing where there is none: the voucher's second
// argument becomes 1 when omitted, the schedule's third becomes 0.
Entries settlementEntries() {
    return {
        printout("DRUKUJROZLICZENIEBANKI", DRUKUJROZLICZENIEBANKI, "Bank register"),
        printout("DRUKUJROZLICZENIEKASA", DRUKUJROZLICZENIEKASA, "Cash register"),
        printout("DRUKUJROZLICZENIEKPKW", DRUKUJROZLICZENIEKPKW, "Voucher (KP or KW) of a cash operation", {nil, 1}),
        printout("DRUKUJROZLICZENIEHISTORIA", DRUKUJROZLICZENIEHISTORIA, "Settlement history of a contractor"),
        printout("DRUKUJROZLICZENIEZESTAWIENIEZAPLAT", DRUKUJROZLICZENIEZESTAWIENIEZAPLAT,
                 "Statement of settlements and their payments"),
        printout("DRUKUJROZLICZENIEZESTAWIENIEZAPLATKLIENTA", DRUKUJROZLICZENIEZESTAWIENIEZAPLATKLIENTA,
                 "Statement of a contractor's payments"),
        printout("DRUKUJROZLICZENIEZESTAWIENIENALEZNOSCI", DRUKUJROZLICZENIEZESTAWIENIENALEZNOSCI,
                 "Statement of receivables or liabilities"),
        printout("DRUKUJROZLICZENIEZESTAWIENIEKOMPENSAT", DRUKUJROZLICZENIEZESTAWIENIEKOMPENSAT,
                 "Statement of offsets"),
        printout("DRUKUJROZLICZENIETERMINARZ", DRUKUJROZLICZENIETERMINARZ, "Payment schedule", {nil, nil, 0}),
        printout("DRUKUJROZLICZENIEKOMPENSATA", DRUKUJROZLICZENIEKOMPENSATA, "Offset of mutual debts"),
        printout("DRUKUJROZLICZENIEPOTWIERDZENIESALDA", DRUKUJROZLICZENIEPOTWIERDZENIESALDA, "Balance confirmation"),
        printout("DRUKUJROZLICZENIEODSETKI", interestNote, "Interest note, printed or mailed", {nil, nil, false}),
        printout("DRUKUJROZLICZENIEWEZWANIE", paymentDemand, "Payment demand, printed or mailed",
                 {nil, nil, false, false}),
    };
}

}  // namespace selvane::exports
