#pragma once

#include "common/parties/block.h"

// The unframed blocks of a document's other party. Each returns THE HEIGHT that it used.
//
//     y -= DRUKUJMKONTRAHENT(canvas, {.x = 0, .y = y, .width = 2100}, {.shortName = buyer, .title = "Nabywca"});
namespace selvane {

struct ContractorBlock {
    Text shortName;
    Text title;
    Text taxNumber;  ///< The document's own, which holds over the contractor's.
    /// Governs the title, "NIP" and "PESEL"; the country and the other captions are always translated.
    Captions captions = Captions::AsGiven;
    bool shortNameLine = false;  ///< Ends with "[short name]", if `NaFADrukujSkroconaNazwe` asks for that too.
    bool titleRule = false;      ///< A rule on both sides of the title.
    bool taxNumbers = true;      ///< The line with the NIP or PESEL.
};

/// A contractor of `KLIENT`; one that is not there is printed as its short name alone.
/// An empty title without the rule takes no room.
double DRUKUJMKONTRAHENT(const Canvas& canvas, BlockPlace place, const ContractorBlock& block);

/// The contractor's recipient of goods, after a gap of half a line; without one nothing is printed and the height is 0.
/// Reads only the short name, title, captions and rule. The title takes a line even when it is empty.
double DRUKUJMKONTRAHENTODBIORCA(const Canvas& canvas, BlockPlace place, const ContractorBlock& block);

struct CompanyAsBuyerBlock {
    Text shortName;  ///< For the short-name line only.
    Text title;      ///< Always on a line of its own, with the rule.
    Captions captions = Captions::AsGiven;
    bool shortNameLine = false;
    bool twoLineAddress = false;  ///< The street on one line, postcode and town on the next.
};

/// The own company in the contractor's place: the buyer of a farmer purchase invoice, the issuer of a correction note.
double DRUKUJMKONTRAHENTRR(const Canvas& canvas, BlockPlace place, const CompanyAsBuyerBlock& block);

/// A contractor's name as the blocks print it, with its "#" line breaks.
Text DRUKUJPOBIERZNAZWEKONTRAHENTA(Host& host, const Text& shortName);

}  // namespace selvane
