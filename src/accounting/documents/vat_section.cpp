/*
 * Prints the VAT part of an entry: register, transaction and markings, the table of rates, the
 * gross amount, and the dates with their register months. The printers share page.y. Boxes hang
 * down from it, and a row is often drawn without lowering y past it, so the next step makes up the
 * distance. printVatDates goes further and returns the height that its caller still has to take
 * off. inVatRegister draws nothing.
 */
#include "accounting/documents/entry_window.h"

namespace selvane::documents {
namespace {

constexpr int salesRegister = 1;
constexpr double labelRowHeight = 50;

struct RateTotals {
    double net = 0;
    double vat = 0;
};

void printAmountCell(const Page& page, double x, double amount) {
    page.greyBox({x, page.y - 50}, {x + 250, page.y});
    page.text({x + 10, page.y - 50, 230, 50}, page.host().ZLOTY(amount), rightAligned);
}

// Adds the rate to the totals while printing it. VAT without deduction is shown in its cell but
// kept out of the sum: rows of 100 + 23 and 200 + 46, the second without deduction, total 300 and
// 23.
void printRateRow(const Page& page, const RateRow& rate, RateTotals& totals) {
    page.greyBox({0, page.y - 50}, {500, page.y});
    page.text({10, page.y - 50, 480, 50}, rate.caption);
    printAmountCell(page, 500, rate.net);
    totals.net += rate.net;
    if (!rate.hasVat) return;
    printAmountCell(page, 750, rate.vat);
    if (!rate.withoutDeduction) totals.vat += rate.vat;
}

void printRateTable(Page& page, const EntryWindow& window) {
    page.y -= 50;
    page.greyBox({500, page.y - 50}, {750, page.y});
    page.greyBox({750, page.y - 50}, {1000, page.y});
    page.text({500, page.y - 50, 250, 50}, "Netto", centred);
    page.text({750, page.y - 50, 250, 50}, "VAT", centred);

    RateTotals totals;
    for (const RateRow& rate : window.rateRows()) {
        // A hidden rate is skipped before printRateRow, so it adds nothing to the totals either.
        if (!rate.shown) continue;
        page.y -= 50;
        printRateRow(page, rate, totals);
    }

    // y still stands at the top of the last row, so 80 passes its 50 and leaves a gap of 30 above
    // the total.
    page.y -= 80;
    page.greyBox({0, page.y - 50}, {500, page.y});
    page.text({10, page.y - 50, 480, 50}, "Razem");
    printAmountCell(page, 500, totals.net);
    printAmountCell(page, 750, totals.vat);
}

/// A month that the names do not cover has no name.
Text monthName(Host& host, int month) {
    if (month < 1 || month > 12) return {};
    return host[Miesiace][month].text().trimmed();
}

/// Gives whether it printed anything.
bool printPurchaseLines(Page& page, const EntryWindow& window) {
    Host& host = page.host();
    const Input group = window.vatDateGroup();
    const double deduction = group["oOdliczenieVAT"]["PobierzDana"].number();
    const bool partlyDeducted = !sameAmount(deduction, 100);
    if (partlyDeducted) {
        // y is lowered before each row here, not after it, so it ends at the top of the last row
        // printed; printVatDates counts on that.
        page.y -= 80;
        printLabelRow(page, "% odliczenia VAT", host.ZLOTY(deduction) + " %", 230);
    }
    if (host[Ryczalt] || window.account().bookCode == 0) return partlyDeducted;
    page.y -= 80;
    const bool notCounted = group["oNieZaliczajDoKup"]["PobierzDana"].isTrue();
    printLabelRow(page, "Zaliczenie nieodliczonego VAT do KUP", notCounted ? "Nie" : "Tak", 230);
    return true;
}

}  // namespace

bool inVatRegister(Host& host, const EntryWindow& window) {
    if (!host.oFirma.CzyWVAT(window.eventDate())) return false;
    const Text shown = window.registerText();
    // Only an exact match of the shown text rules a document out, so both strings must stay equal
    // to the window's, letter for letter.
    return shown != "<Wybierz odpowiednie konto księgowe>" && shown != "<Nie podlega VAT>";
}

void printVatHalf(Page& page, const EntryWindow& window) {
    const int vatRegister = window.vatRegister();
    page.text(page.lineBox(0, 2100, 55), "Dokument rejestru VAT");
    page.y -= 100;
    page.text(page.lineBox(0, 2100, 50), "Rejestr " + window.registerText());
    page.y -= 80;
    page.text(page.lineBox(0, 2100, 50), "Transakcja " + window.transactionText());
    if (const Text marking = window.markings(); !marking.empty()) {
        page.y -= 80;
        const Text caption =
            vatRegister == salesRegister ? "Oznaczenie dowodu sprzedaży - " : "Oznaczenie dowodu nabycia - ";
        page.text(page.lineBox(0, 2100, 50), caption + marking);
    }
    if (vatRegister != 0) printRateTable(page, window);
    page.y -= 80;
}

void printGrossLine(Page& page, const EntryWindow& window) {
    Host& host = page.host();
    page.greyBox({750, page.y - 50}, {1000, page.y});
    const bool vatPayer = host.oFirma.CzyWVAT(window.eventDate());
    page.text({510, page.y - 50, 230, 50}, vatPayer ? "Brutto" : "Razem", rightAligned);
    page.text({760, page.y - 50, 230, 50}, host.ZLOTY(window.amount()), rightAligned);
    page.y -= 80;
}

double printVatDates(Page& page, const EntryWindow& window) {
    Host& host = page.host();
    const int vatRegister = window.vatRegister();
    const VatDates dates = VatDates::read(window.vatDateGroup());
    // The sale date depends on the tax point: without one it is not printed, even when it is set.
    if (!dates.taxPoint.empty()) {
        if (!dates.sale.empty() && vatRegister == salesRegister) {
            printLabelRow(page, "Data sprzedaży", DTOC(dates.sale), 1100);
            page.y -= 80;
        }
        printLabelRow(page, "Data obowiązku podatkowego", DTOC(dates.taxPoint), 1100);
        page.y -= 80;
        printLabelRow(page, "Miesiąc zaliczenia do ewidencji sprzedaży", monthName(host, dates.salesMonth), 1100);
        page.y -= 80;
    }
    if (!dates.receipt.empty()) {
        printLabelRow(page, "Data wpływu", DTOC(dates.receipt), 1100);
        page.y -= 80;
        printLabelRow(page, "Miesiąc zaliczenia do ewidencji zakupów", monthName(host, dates.purchaseMonth), 1100);
    }
    // Kept apart from the return, where || would skip the call, and the printing with it, whenever
    // there is a receipt date. The && keeps these rows off registers 0 and 1.
    const bool purchaseLines = vatRegister > salesRegister && printPurchaseLines(page, window);
    // After a receipt or purchase row y is at that row's top, so 50 is left to take off. After the
    // sales dates alone y is already below them, hence 0.
    return !dates.receipt.empty() || purchaseLines ? labelRowHeight : 0;
}

}  // namespace selvane::documents
