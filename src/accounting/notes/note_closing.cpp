/*
 * Prints what follows the item table of an accounting note. printSums draws at once on the given
 * page in a set order: total row, amount in figures and in words, then the bank details, each step
 * lowering page.y for the next. closingSections draws nothing itself; it returns sections that
 * draw when they are run, the remarks first, if there are any, and the signatures last.
 */
#include "accounting/notes/accounting_note.h"
#include "common/number_texts.h"
#include "layout/continued_text.h"

namespace selvane::notes {
namespace {

constexpr double amountLine = 50;

/// The words stay Polish; the figures are plain numbers with a decimal point.
std::vector<Text> amountLines(Host& host, const AccountingNote& note, double total) {
    const Text inFigures = host.TXTTRANSLATE("razem:") + " " + decimalText(total, 2);
    const Text inWords = host.TXTTRANSLATE("słownie:") + " ";
    if (!note.foreign) return {inFigures + " PLN", inWords + DRUKSLOWNIE(host, ZAOKRAGLIJ(total), {"PLN"})};

    // The name is trimmed for printing only; the conversion below gets the currency as the note
    // holds it.
    const Text currency = note.rate.currency.trimmed();
    // The conversion gives whole grosze, and a figure of grosze keeps both of its decimals: "1024.20".
    const double pln = host.KURSY.przelicz(total, note.rate.rate, note.rate.currency);
    // A foreign note takes three lines: the rate applied, the figures and the words, the last two
    // with their PLN value in brackets.
    return {host.KURSY.zastosowanoKurs(note.rate), inFigures + " " + currency + " (" + decimalText(pln, 2) + " PLN)",
            inWords + DRUKSLOWNIE(host, ZAOKRAGLIJ(total), {currency}) + " (" +
                DRUKSLOWNIE(host, ZAOKRAGLIJ(pln), {"PLN"}) + ")"};
}

std::vector<Text> bankLines(Host& host, const AccountingNote& note) {
    // Without lines printLines draws nothing for a credit note, though printSums still leaves its
    // gaps of 10 and 20.
    if (note.credit) return {};
    std::vector<Text> lines;
    const auto add = [&](const char* caption, const Text& value) {
        if (!value.blank()) lines.push_back((host.TXTTRANSLATE(caption) + ": " + value.trimmed()).trimmed());
    };
    add("Bank", note.bankLines.bank);
    add("Swift", note.bankLines.swift);
    add("Konto", note.bankLines.account);
    return lines;
}

void printTotalRow(Page& page, double total) {
    const double y = page.y;
    page.greyBox({1600, y - 45}, {1850, y});
    page.text({1605, y - 45, 240, 45}, page.host().TXTTRANSLATE("Razem"), bold);
    page.greyBox({1850, y - 45}, {2100, y});
    page.text({1855, y - 45, 240, 45}, decimalText(total, 2), {.align = Align::Right, .bold = true});
    page.y -= 50;
}

void printLines(Page& page, const std::vector<Text>& lines) {
    for (const Text& line : lines) page.printLine(0, 1600, amountLine, line);
}

/// Remarks that do not fit under the table go to the next page, and on from there if they are longer than a page.
Section remarks(Host& host, const Text& remarks) {
    // The closure is mutable because it can run on several pages: rest keeps the place reached in
    // the text, and captioned stops the caption from being repeated. host is held by reference and
    // must outlive the section.
    return [&host, remarks, rest = ContinuedText(remarks.trimmed(), {.x = 0, .width = 2100, .height = 45}),
            captioned = false](Page& page) mutable {
        if (!captioned) {
            const double height = page.paragraphHeight({0, 0, 2100, 45}, remarks.trimmed());
            if (!page.hasRoomFor(55 + height)) return Progress::NeedsPage;
            page.printLine(0, 2100, 55, host.TXTTRANSLATE("Uwagi:"));
            page.markUsed();
            captioned = true;
        }
        const Progress progress = rest.print(page, 0);
        if (progress == Progress::Done) page.y -= 45;
        return progress;
    };
}

void printSignatures(Page& page) {
    Host& host = page.host();
    page.y -= 170;
    const double y = page.y;
    page.text({0, y + 40, 1025, 40}, host[cDrukarkaPodpis], centred);
    page.text({0, y, 1025, 40}, host.TXTTRANSLATE("(podpis)"), centred);
    page.line({200, y + 40}, {825, y + 40});
    page.text({1075, y, 1025, 40}, host.TXTTRANSLATE("(pozycja księgowania)"), centred);
    page.line({1275, y + 40}, {1900, y + 40});
}

}  // namespace

void printSums(Page& page, const AccountingNote& note, double total) {
    Host& host = page.host();
    printTotalRow(page, total);
    printLines(page, amountLines(host, note, total));
    page.y -= 10;
    printLines(page, bankLines(host, note));
    page.y -= 20;
}

std::vector<Section> closingSections(Host& host, const AccountingNote& note) {
    std::vector<Section> sections;
    if (!note.remarks.blank()) sections.push_back(remarks(host, note.remarks));
    // printSignatures starts by dropping 170, so y has to be above that: from y 200 the captions
    // stand at 30, while 170 would put them at 0.
    sections.push_back(keptWhole([](const Page& page) { return page.y > 170; }, printSignatures));
    return sections;
}

}  // namespace selvane::notes
