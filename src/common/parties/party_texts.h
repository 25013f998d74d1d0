#pragma once

#include "common/parties/line_cursor.h"
#include "platform/area.h"

// Pieces of text, and lines, that several party blocks share. The blocks' address formats differ on purpose, so each
// composes its own from these.
namespace selvane::parties {

/// The pieces that are not blank, each trimmed.
Text joinFilled(const std::vector<Text>& pieces, const Text& separator);

/// "5/2", from `NRDOMU` and `NRLOKALU`.
Text houseAndFlat(const Record& party);
/// "00-001 Miasto", from `KOD` and `MIEJSCOWOS`.
Text postcodeAndTown(const Record& party);

/// The tax number of the own company or a partner; "" when the settings hide it. It loses its dashes only after a
/// country prefix.
Text ownTaxNumber(const Record& party);
/// The number that the document holds, or else the contractor's, by the same rule for dashes.
Text contractorTaxNumber(Host& host, const Text& shortName, const Text& ofDocument);

/// Permit, waste register and statistical number, as far as the company prints them.
class Registrations {
public:
    explicit Registrations(const Record& party);

    /// "Caption: number" for each of the three in that order, or "" in its place.
    std::vector<Text> labelled(Captions captions) const;

private:
    Host* host_;
    Text permit_;
    Text wasteRegister_;
    Text statisticalNumber_;
};

/// What sets apart the items that share a line.
inline constexpr const char* itemGap = "    ";

/// Every "#" becomes a line feed alone, which is how the names of contractors and senders reach the printer library.
Text withLineFeeds(const Text& name);

/// The name of a party on the seller's side: on one line with `SprzedawcaWJednejLinii`, else broken at each "#".
void printSellerName(LineCursor& lines, const Text& name, const Text& lineBreak = "\r\n");

/// "[short name]", if the user wants it on invoices.
void printShortName(LineCursor& lines, const Text& shortName);

}  // namespace selvane::parties
