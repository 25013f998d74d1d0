/*
 * Builds the texts that several party blocks share and prints the two kinds of name line that
 * depend on settings. A missing value becomes an empty text, which joinFilled, optionalLine and
 * row then leave out, so callers need few checks of their own.
 */
#include "common/parties/party_texts.h"

#include "common/multiline.h"

namespace selvane::parties {

Text joinFilled(const std::vector<Text>& pieces, const Text& separator) {
    std::vector<Text> filled;
    for (const Text& piece : pieces) {
        if (!piece.blank()) filled.push_back(piece.trimmed());
    }
    return AJOIN(filled, separator);
}

Text houseAndFlat(const Record& party) {
    const Text house = party[NRDOMU].trimmed();
    const Text flat = party[NRLOKALU].trimmed();
    // A flat without a house number still gets its slash: "" and "2" give "/2".
    return flat.empty() ? house : house + "/" + flat;
}

Text postcodeAndTown(const Record& party) {
    return joinFilled({party[KOD], party[MIEJSCOWOS]}, " ");
}

Text ownTaxNumber(const Record& party) {
    if (party.host()[lFakturaUkryjNIPFirmyNaWydruku]) return {};
    if (party[NIP_KOD].blank()) return party[NIP];
    // With the prefix "PL", "123-456-78-90" becomes "PL 1234567890"; without a prefix it keeps its
    // dashes.
    return party[NIP_KOD] + " " + party[NIP].replaced("-", "");
}

Text contractorTaxNumber(Host& host, const Text& shortName, const Text& ofDocument) {
    // The document's number is returned untouched, dashes included.
    if (!ofDocument.blank()) return ofDocument;
    if (host.KONTRAHENT.nipKod(shortName).blank()) return host.KONTRAHENT.nipBezKodu(shortName);
    return host.KONTRAHENT.nip(shortName).replaced("-", "");
}

// The settings are read once, here: a number that they switch off is stored as empty and so never
// gets a caption. Only the host is kept by pointer, so it must outlive this object, while the
// record need not.
Registrations::Registrations(const Record& party)
    : host_(&party.host()),
      permit_(party.host()[MagazynZezwolenie] ? party[ZEZWOLENIE] : Text()),
      wasteRegister_(party[BDO]),
      statisticalNumber_(party.host()[MagazynRegon] ? party[REGON] : Text()) {}

std::vector<Text> Registrations::labelled(Captions captions) const {
    return {labelledValue(*host_, captions, "Zezwolenie", permit_),
            labelledValue(*host_, captions, "BDO", wasteRegister_),
            labelledValue(*host_, captions, "REGON", statisticalNumber_)};
}

Text withLineFeeds(const Text& name) {
    return name.replaced("#", "\n");
}

void printSellerName(LineCursor& lines, const Text& name, const Text& lineBreak) {
    if (lines.host()[SprzedawcaWJednejLinii]) {
        lines.line(onOneLine(name));
    } else {
        lines.paragraph(name.replaced("#", lineBreak));
    }
}

void printShortName(LineCursor& lines, const Text& shortName) {
    if (lines.host()[NaFADrukujSkroconaNazwe]) lines.line("[" + shortName.trimmed() + "]");
}

}  // namespace selvane::parties
