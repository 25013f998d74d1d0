/*
 * Prints internal receipts and issues, transfers and opening balances, which share one layout and
 * differ in their title. DRUKUJMRWPW reads the lines of the current document once, and both the
 * item table and the total work from them. Items are printed first, then the notes, the total and
 * the signatures. Gross figures are derived from net ones by withVat, which wraps a function that
 * yields a net amount.
 */
#include <algorithm>

#include "common/document_query.h"
#include "common/pricing.h"
#include "layout/continued_text.h"
#include "platform/guards.h"
#include "warehouse/documents/shared/blocks.h"
#include "warehouse/documents/shared/item_table.h"
#include "warehouse/documents/shared/pages.h"

namespace selvane {
namespace {

using namespace warehouse_documents;

// A transfer outranks the opening balance, and that outranks the issue flag, which then has no
// effect on the title.
Text titleOf(InternalKind kind) {
    if (kind.transfer) return kind.issue ? "Przesunięcie do innego magazynu" : "Przesunięcie z innego magazynu";
    if (kind.openingBalance) return "Bilans Otwarcia";
    return kind.issue ? "Rozchód Wewnętrzny" : "Przychód Wewnętrzny";
}

bool hasFullName(Host& host, const Text& shortName) {
    const NeededQuery contractor(host, table::KLIENT, {NAZWA_SKR.is(shortName)});
    return !contractor[NAZWA_PEL].blank();
}

// The contractor is printed only if the lookup finds a full name, but it is proposed to the
// printer either way.
void printHeader(Page& page, const Record& document, InternalKind kind) {
    Host& host = page.host();
    const double belowSeller = printLetterhead(page, {.title = titleOf(kind)});
    printTitleField(page, 170, "Nr dokumentu:", host.FUNKCJEMAGAZYNU.NumerDokumentu().trimmed());
    printTitleField(page, 220, "Data wystawienia:", host.DTOCDRUK(document[DATA_DOK]));
    // y falls down the page, so the minimum is the lower of the two blocks. With y at 2800 and the
    // seller ending at 2600, it is the smaller of 2580 and 2550.
    page.y = std::min(page.y - 220, belowSeller - 50);

    const Text contractor = document[NAZWA_SKR];
    host.printer.PROPONOWANYKONTRAHENTWYDRUKU(contractor);
    if (hasFullName(host, contractor)) printContractor(page, {.shortName = contractor});
    page.y -= 75;
}

/// Stock moves at its net price, without any discount.
double netValue(const Line& line) {
    return lineValue(line.price, line.quantity);
}

/// Nothing for a company that pays no VAT.
LineAmount withVat(Host& host, Date date, LineAmount net) {
    // The empty function stands for "no gross amount", so a caller must test it before calling it.
    if (!host.oFirma.CzyWVAT(date)) return {};
    // Rounding comes after the VAT is added, and a gross value grows from the net value, not from
    // the rounded gross price. At 23% and two decimal places, 10 pieces at 0.33 have a gross price
    // of 0.41 but a gross value of 4.06, not 4.10. The function refers to the host, which must
    // outlive it.
    return [&host, date, net = std::move(net)](const Line& line) {
        const double percent = host.FUNKCJEMAGAZYNU.stawkaVATwartosc(line.rateCode, {.date = date});
        return ZAOKRAGLIJ(net(line) * (100 + percent) / 100, host[MagazynIMPP]);
    };
}

std::vector<ItemColumn> columns(Host& host, Date date) {
    // The plain captions are enough while there is one price. Once the gross columns appear, the
    // net ones have to say that they are net.
    const bool gross = host[lRWPWDrukujBrutto];
    return {
        textColumn("Mag", 100, &Line::warehouse),
        textColumn("Indeks", 325, &Line::index).ruledIf(host[MagazynINDEXWOsobnejKolumnie]),
        nameColumn("Nazwa towaru", 600, &Line::name),
        quantityColumn(host, 200),
        unitColumn(200),
        priceColumn(host, gross ? "Cena netto" : "Cena", 300, &Line::price),
        priceColumn(host, "Cena brutto", 300, withVat(host, date, &Line::price)).onlyIf(gross),
        valueColumn(host, gross ? "Wartość netto" : "Wartość", 300, netValue),
        valueColumn(host, "Wartość brutto", 300, withVat(host, date, netValue)).onlyIf(gross),
    };
}

/// The lines hang 5 below y, clear of the rule above them.
Section notes(const Record& document) {
    const Text text = document.host().application.DekodujNotatki(document[OPIS].trimmed(), 1).first;
    return [lines = continuedText(text, {.width = 2100, .height = 40}, 90)](Page& page) {
        page.y -= 5;
        const Progress progress = lines(page);
        // Undone whether or not the notes are finished, so that the 5 isn't lost again each time
        // they are continued.
        page.y += 5;
        return progress;
    };
}

// The sum is taken now and only the finished total is captured, so drawing needs neither the
// document nor its lines. The signatures stand 400 below y, and the threshold of 450 leaves 50
// beneath them.
Section totalAndSignatures(const Record& document, const std::vector<Line>& lines) {
    double sum = 0;
    for (const Line& line : lines) sum += netValue(line);
    return startedAbove(450, [total = Total::of(document.host(), sum, document[WALUTA])](Page& page) {
        printTotal(page, page.y - 100, total, 50);
        printSignatures(page, page.y - 400, IssuerSigns::Right);
    });
}

}  // namespace

void DRUKUJMRWPW(Host& host, InternalKind kind) {
    host.application.kopiuj();
    printCurrentDocument(host, [&](Page& page, const Record& document) {
        // Declared before the table and the pages, so it outlives both.
        const std::vector<Line> lines = readLines(host, table::OBROTYT, document.key());
        ItemTable items(host, columns(host, document[DATA_DOK]), lines, {.threshold = 70});
        DocumentPages pages(page, [&](Page& top) { printHeader(top, document, kind); });
        pages.print({items.section()});
        pages.print({notes(document), totalAndSignatures(document, lines)}, ruleAcross);
    });
}

}  // namespace selvane
