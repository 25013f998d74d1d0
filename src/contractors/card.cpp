/*
 * Prints one contractor's card: a labelled entry for each group of filled fields, then the
 * remarks. entries picks what is filled, and printCard wraps each entry in a Section and hands
 * them to a PageFlow, which prints the heading through head. The remarks go through the same flow
 * paragraph by paragraph, and the shared inRemarks flag tells head whether a new page must repeat
 * their label.
 */
#include <algorithm>
#include <utility>

#include "contractors/contractors.h"
#include "layout/continued_text.h"
#include "layout/print_run.h"

namespace selvane {
namespace {

const Text title = "Karta kontrahenta";
constexpr double width = 2110;
constexpr double threshold = 200;
constexpr double sectionGap = 10;
constexpr TextColumn valueColumn{.x = 100, .width = 2010, .height = 40};

/// A value as it is printed, and as it is tested for being filled: before its "#" become blanks.
struct Shown {
    Text shown;
    Text tested;

    // Implicit, so that a plain Text in a list of values serves as both. `shown` is declared first
    // and therefore copied before `text` is moved from; swapping the members would break that.
    Shown(Text text) : shown(text), tested(std::move(text)) {}  // NOLINT(google-explicit-constructor)
    Shown(Text text, Text beforeBreaks) : shown(std::move(text)), tested(std::move(beforeBreaks)) {}
};

/// A label over its values. Blank values are left out, and an entry without any is not printed.
struct Entry {
    Text label;
    std::vector<Text> values;
    bool wrapped = false;
};

Text unbroken(const Text& text) {
    return text.replaced("#", " ");
}

/// On one line, though a stored "#" alone still counts as something filled in.
Shown oneLine(const Text& text) {
    return {unbroken(text), text};
}

// A caption alone would count as filled and print "Telefon: " with nothing behind it, so a blank
// value stays blank.
Text captioned(const Text& caption, const Text& value) {
    return value.blank() ? Text() : caption + value;
}

// A number of 0 means nothing to print: the blank result makes add drop the value.
Text unlessZero(double number, const Text& shown) {
    return number == 0 ? Text() : shown;
}

Text identityCard(const Record& contractor) {
    const Text number = contractor[DOWOD];
    const Date issued = contractor[DOWOD_DATA];
    const Text issuer = contractor[DOWOD_ORG];
    // Any one of the three parts is enough to print the line; only when all are missing does the
    // entry vanish.
    return number.blank() && issued.empty() && issuer.blank() ? Text() : number + " " + DTOC(issued) + " " + issuer;
}

std::vector<Entry> entries(Host& host, const Record& contractor) {
    // Two empty fields leave a lone space, which still counts as blank in add.
    const auto pair = [&](Field<Text> first, Field<Text> second) {
        return contractor[first] + " " + contractor[second];
    };
    const auto line = [&](Field<Text> field) { return oneLine(contractor[field]); };
    std::vector<Entry> all;
    // The test looks at `tested` but stores `shown`. An entry left without values is dropped, so
    // its label is never printed alone.
    const auto add = [&](const Text& label, const std::vector<Shown>& values, bool wrapped = false) {
        Entry entry{.label = label, .wrapped = wrapped};
        for (const Shown& value : values) {
            if (!value.tested.blank()) entry.values.push_back(value.shown);
        }
        if (!entry.values.empty()) all.push_back(std::move(entry));
    };
    // The text goes in with its "#" untouched, unlike the values that pass through oneLine.
    const auto addWrapped = [&](const Text& label, Field<Text> field) { add(label, {contractor[field]}, true); };

    add("Adres:", {line(ADRES), oneLine(pair(KOD, MIASTO)), line(KRAJ)});
    add("Adres do korespondencji:", {line(K_NAZWA), line(K_ADRES), oneLine(pair(K_KOD, K_MIASTO)), line(K_KRAJ)});
    add("NIP:", {pair(NIP_KOD, NIP)});
    add("REGON:", {contractor[REGON]});
    add("PESEL:", {contractor[PESEL]});
    add("Nr. zezwolenia:", {contractor[ZEZWOLENIE]});
    addWrapped("Domyślny opis zdarzenia gospodarczego:", ZDARZENIE);
    add("Dane kontaktowe:", {captioned("Telefon: ", contractor[TELEFON]), captioned("Email: ", contractor[EMAIL])});
    add("Bank/konto:", {contractor[BANK].trimmed() + " " + contractor[KONTO].trimmed()});
    add("Dowód osobisty Numer/data wydania/Wydany przez:", {identityCard(contractor)});
    add("Dane odbiorcy:", {contractor[O_NAZWA], contractor[O_ADRES], pair(O_KOD, O_MIASTO)});
    add("Osoba upoważniona do odbioru faktur:", {contractor[OSOBA_FAKT]});
    addWrapped("Przedstawiciel handlowy opiekujący się Kontrahentem:", PRZED_HAND);
    add("Udzielany rabat przy sprzedaży:", {unlessZero(contractor[RABAT], decimalText(contractor[RABAT], 2))});
    add("Preferowana cena sprzedaży:", {unlessZero(contractor[PREF_CENA], host.ZLOTY(contractor[PREF_CENA]))});
    add("Domyślna forma płatności:", {contractor[ZAPLATA].trimmed()});
    add("Domyślna forma transportu:", {contractor[TRANSPORT].trimmed()});
    add("Liczba km do kontrahenta:", {unlessZero(contractor[KM], decimalText(contractor[KM], 0))});
    return all;
}

void printHeading(Page& page, const Text& heading, const Record& contractor, double gap) {
    page.text({0, page.y - 40, width, 80}, heading, {.align = Align::Centre, .bold = true});
    // The gap is applied twice, above and below the names: 10 each time on the card's first page,
    // 0 on the following ones.
    page.y -= 100 + gap;
    page.printLine(0, width, 50, contractor[NAZWA_SKR]);
    page.printLine(0, width, 60, unbroken(contractor[NAZWA_PEL]));
    page.y -= gap;
}

void printLabel(Page& page, const Text& label) {
    page.printLine(0, width, 35, label, bold);
}

void printEntry(Page& page, const Entry& entry) {
    printLabel(page, entry.label);
    for (const Text& value : entry.values) {
        // The box is taken anew for each value, since the one before has moved y.
        const TextBox box = page.lineBox(valueColumn.x, valueColumn.width, valueColumn.height);
        if (entry.wrapped) {
            // A short or empty result still takes a full line of 40, so values cannot overlap.
            page.y -= std::max(box.height, page.wrapped(box, value));
        } else {
            page.printLine(box.x, box.width, box.height, value);
        }
    }
    page.y -= sectionGap;
}

Section aboveThreshold(Draw draw) {
    // The condition knows only the page's y, not the height of what is about to be drawn.
    return keptWhole([](const Page& page) { return page.isAbove(threshold); }, std::move(draw));
}

/// A paragraph that starts above the threshold goes on to the very foot of the field, and from there to the next page.
Section remarksParagraph(const Text& paragraph) {
    if (!paragraph.blank()) return continuedText(paragraph, valueColumn, 0);
    // An empty paragraph draws nothing but takes a line of 40, which keeps the blank lines of the
    // remarks.
    return always([](Page& page) { page.y -= valueColumn.height; });
}

void printCard(Page& page, const Record& contractor) {
    bool inRemarks = false;
    // Remembered at the start, so that telling the first page from the rest does not rely on its
    // number being 1.
    const int firstPage = page.number;
    const auto head = [&](Page& top) {
        if (top.number == firstPage) return printHeading(top, title, contractor, sectionGap);
        printHeading(top, "Karta kontrahenta - ciąg dalszy", contractor, 0);
        // While the entries are printed the flag is false, so a page break among them brings no
        // remarks label.
        if (inRemarks) printLabel(top, "Dodatkowe dane o kontrahencie - ciąg dalszy:");
    };

    PageFlow flow(page, {.head = head});
    std::vector<Section> sections;
    for (const Entry& entry : entries(page.host(), contractor)) {
        // The entry is captured by value: the vector being looped over is a temporary that is gone
        // when the sections are drawn below.
        sections.push_back(aboveThreshold([entry](Page& at) { printEntry(at, entry); }));
    }
    flow.print(std::move(sections));
    if (contractor[OPIS].blank()) return;

    // Windows line ends are reduced first, so that no "\r" stays at the end of a paragraph.
    for (const Text& paragraph : contractor[OPIS].replaced("\r\n", "\n").split("\n")) {
        const auto start = [&](Page& at) {
            // The section precedes every paragraph, but only the first prints the label. The flag
            // is set at that moment and not earlier; otherwise a page break just before it would
            // put the continuation label ahead of the label itself.
            if (!std::exchange(inRemarks, true)) printLabel(at, "Dodatkowe dane o kontrahencie:");
        };
        flow.print({aboveThreshold(start), remarksParagraph(paragraph)});
    }
}

}  // namespace

void DRUKUJKONTRAHENTA(Host& host, const ListWindow& window) {
    // Carried between the two callbacks below: the printer's orientation is read before the set-up
    // and put back after a pass.
    Orientation chosen = Orientation::Portrait;
    const RunOptions options{.name = title,
                             .beforeSetUp = [&] { chosen = host.printer.DRUKARKAGETORIENTATION(); },
                             .afterPass = [&] { host.printer.DRUKARKASETORIENTATION(chosen); }};
    printRun(host, options, [&](Page& page) {
        const ListedArea contractor(window.area(host));
        printCard(page, contractor);
    });
}

}  // namespace selvane
