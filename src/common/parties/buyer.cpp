/*
 * Prints the unframed blocks of a document's other party: a contractor, its recipient of goods, or
 * the own company in the contractor's place. Each block runs one LineCursor from the top down:
 * drawTitle only draws, the caller then skips the title's line, and the texts follow. The cursor's
 * height at the end is the result, so whatever takes room has to go through the cursor. The two
 * contractor blocks also pass the short name to the printer before they look the contractor up.
 */
#include "common/parties/buyer.h"

#include "common/document_query.h"
#include "common/multiline.h"
#include "common/parties/frame.h"
#include "common/parties/party_texts.h"

namespace selvane {
namespace {

using namespace parties;

/// What the block takes from `KLIENT` itself; the rest comes from `KONTRAHENT`.
struct Contractor {
    Text country;
    Text personalNumber;
    Registrations registrations;
};

// An empty result means that KLIENT has no such short name, which the caller answers with the
// short name alone. The fields are gathered into one value, so printing does not depend on the
// query, which ends with this function.
std::optional<Contractor> findContractor(Host& host, const Text& shortName) {
    const NeededQuery contractor(host, table::KLIENT, {NAZWA_SKR.is(shortName)});
    if (!contractor.found()) return {};
    return Contractor{contractor[KRAJ].trimmed(), contractor[PESEL], Registrations(contractor)};
}

TitleRule ruleOf(const ContractorBlock& block) {
    return block.titleRule ? TitleRule::With : TitleRule::Without;
}

// One line serves both numbers: PESEL stands in only when neither the document nor the contractor
// has a tax number. If that is blank too, the result is "" and the caller's optionalLine takes no
// room.
Text taxNumberLine(const LineCursor& lines, const Contractor& contractor, const ContractorBlock& block) {
    const Text taxNumber = contractorTaxNumber(lines.host(), block.shortName, block.taxNumber);
    return taxNumber.blank() ? lines.labelled("PESEL", contractor.personalNumber) : lines.labelled("NIP", taxNumber);
}

void printContractor(LineCursor& lines, const Contractor& contractor, const ContractorBlock& block) {
    Host& host = lines.host();
    lines.paragraph(withLineFeeds(DRUKUJPOBIERZNAZWEKONTRAHENTA(host, block.shortName)));
    lines.optionalLine(host.KONTRAHENT.ulica(block.shortName));
    lines.optionalLine(host.KONTRAHENT.kodIMiejscowosc(block.shortName));
    // The country goes straight to TXTTRANSLATE instead of lines.caption, because the latter would
    // leave it as it is in a block with Captions::AsGiven.
    if (!contractor.country.empty()) lines.line(host.TXTTRANSLATE(contractor.country));
    if (block.taxNumbers) lines.optionalLine(taxNumberLine(lines, contractor, block));
    for (const Text& number : contractor.registrations.labelled(Captions::Translated)) lines.optionalLine(number);
    if (block.shortNameLine) printShortName(lines, block.shortName);
}

Text street(const Record& company) {
    return joinFilled({company[ULICA], houseAndFlat(company)}, " ");
}

/// Without commas: "00-001 Miasto Ulica 5/2", or "Wólka 12 05-123 Pułtusk" with a separate post office.
Text oneLineAddress(const Record& company) {
    // Without a separate post office the postcode belongs to the town and leads the line. With
    // one, it belongs to the post office and moves to the end beside it.
    if (!company[DR_POCZTA]) return joinFilled({postcodeAndTown(company), street(company)}, " ");
    const Text locality = joinFilled({company[MIEJSCOWOS], street(company)}, " ");
    return locality + " " + company[KOD].trimmed() + " " + company[POCZTA].trimmed();
}

void printOwnAddress(LineCursor& lines, const Record& company, const CompanyAsBuyerBlock& block) {
    // The street takes its line even when blank, unlike the line after it, which vanishes when it
    // has no text.
    if (block.twoLineAddress) lines.line(street(company));
    lines.optionalLine(block.twoLineAddress ? postcodeAndTown(company) : oneLineAddress(company));
}

}  // namespace

Text DRUKUJPOBIERZNAZWEKONTRAHENTA(Host& host, const Text& shortName) {
    Kontrahent& contractors = host.KONTRAHENT;
    // Compares the contractor's usual name with its full one to learn which form is in use. The
    // second request then asks for that same form with its line breaks kept, so the breaks never
    // change which name is printed.
    const bool shownInFull = contractors.nazwa(shortName) == contractors.nazwa(shortName, {.full = true});
    return contractors.nazwa(shortName, {.full = shownInFull, .keepLineBreaks = true});
}

double DRUKUJMKONTRAHENT(const Canvas& canvas, BlockPlace place, const ContractorBlock& block) {
    Host& host = canvas.host();
    LineCursor lines(canvas, place, block.captions);
    const Text title = lines.caption(block.title).trimmed();
    drawTitle(lines, title, ruleOf(block));
    // An empty title without the rule leaves the cursor at the top, so the name starts at place.y.
    // With the rule, the line is taken even for an empty title.
    if (block.titleRule || !title.empty()) lines.skip(place.lineHeight);

    // Comes before the lookup, so the printer gets the short name even when KLIENT does not have
    // it.
    host.printer.PROPONOWANYKONTRAHENTWYDRUKU(block.shortName);
    if (const auto contractor = findContractor(host, block.shortName)) {
        printContractor(lines, *contractor, block);
    } else {
        lines.freeText(block.shortName);
    }
    return lines.height();
}

double DRUKUJMKONTRAHENTODBIORCA(const Canvas& canvas, BlockPlace place, const ContractorBlock& block) {
    Host& host = canvas.host();
    host.printer.PROPONOWANYKONTRAHENTWYDRUKU(block.shortName);
    const NeededQuery contractor(host, table::KLIENT, {NAZWA_SKR.is(block.shortName)});
    // Leaves before anything is drawn, so the caller can subtract the result unconditionally. A
    // contractor that is not found reads as empty and ends here too.
    if (contractor[O_NAZWA].blank()) return 0;

    LineCursor lines(canvas, place, block.captions);
    lines.skip(place.lineHeight / 2);
    drawTitle(lines, lines.caption(block.title), ruleOf(block));
    // Together with the gap above, the title accounts for one and a half lines of the height: 75
    // at a line height of 50.
    lines.skip(place.lineHeight);
    lines.paragraph(withLineFeeds(contractor[O_NAZWA]));
    const Text town = joinFilled({contractor[O_KOD], contractor[O_MIASTO]}, " ");
    lines.optionalLine(joinFilled({town, contractor[O_ADRES]}, ", "));
    return lines.height();
}

double DRUKUJMKONTRAHENTRR(const Canvas& canvas, BlockPlace place, const CompanyAsBuyerBlock& block) {
    const OpenTable company(canvas.host(), table::FIRMA);
    LineCursor lines(canvas, place, block.captions);
    drawTitle(lines, lines.caption(block.title), TitleRule::With);
    lines.skip(place.lineHeight);

    lines.paragraph(PODZIELHASHEMNALINIE(company[NAZWAPELNA]));
    printOwnAddress(lines, company, block);
    lines.optionalLine(lines.labelled("NIP", ownTaxNumber(company)));
    const Text registrations = joinFilled(Registrations(company).labelled(block.captions), itemGap);
    // KRS and the registrations share one line. Blank ones drop out along with their gap, and if
    // all are blank the line is not printed.
    lines.optionalLine(joinFilled({lines.labelled("KRS", company[KRS]), registrations}, itemGap));
    if (block.shortNameLine) printShortName(lines, block.shortName);
    return lines.height();
}

}  // namespace selvane
