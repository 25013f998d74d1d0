/*
 * Prints a letter's addressee where the host's settings put it, followed on request by the
 * contractor's recipient. The contractor is looked up in `KLIENT`, the settings become a Placement
 * inside the field, and the shared contractor blocks draw there. Those blocks' results are used as
 * heights and taken off y.
 */
#include "contractors/address_block.h"

#include <algorithm>

#include "common/document_query.h"
#include "common/parties/buyer.h"

namespace selvane {
namespace {

constexpr double narrowestMillimetres = 50;
constexpr double recipientGap = 20;

struct Placement {
    double x = 0;
    double top = 0;  ///< The block starts no higher.
    double width = 2100;
    double leastHeight = 0;
};

Size fromMillimetres(Host& host, double across, double down) {
    return inField(host, Size{across * 10, down * 10});
}

/// The user's box is narrowed, and then moved left, until it lies within the field.
Placement placement(Host& host) {
    const Size offset = fromMillimetres(host, host[FormatAdresuKontrahentaX], host[FormatAdresuKontrahentaY]);
    const double top = host[DrukarkaPY] - offset.height;
    // With the option at 0 only the vertical offset counts, and the rest keeps the defaults of
    // Placement.
    if (host[FormatAdresuKontrahenta] == 0) return {.top = top};

    const Size box = fromMillimetres(host, host[FormatAdresuKontrahentaSz], host[FormatAdresuKontrahentaWy]);
    const double fieldWidth = host[DrukarkaPX];
    const double narrowest = fromMillimetres(host, narrowestMillimetres, 0).width;
    // An offset near or beyond the right edge leaves little or negative room, hence the lower
    // bound. If 50 mm make 500, a field of 2000, an offset of 1800 and a box of 900 give width
    // 500, which is then moved to x 1500.
    const double width = std::max(std::min(box.width, fieldWidth - offset.width), narrowest);
    if (offset.width + width <= fieldWidth) return {offset.width, top, width, box.height};

    // A field narrower than the minimum gives x 0 and the field's whole width.
    const double x = std::max(0.0, fieldWidth - width);
    return {x, top, fieldWidth - x, box.height};
}

struct Addressee {
    Text taxNumber;
    bool lacksRecipient = false;
};

Addressee lookUp(Host& host, const Text& shortName) {
    const NeededQuery contractor(host, table::KLIENT, {NAZWA_SKR.is(shortName)});
    // The trim drops the leading blank when there is no `NIP_KOD`.
    return {(contractor[NIP_KOD] + " " + contractor[NIP].replaced("-", "")).trimmed(), contractor[O_NAZWA].blank()};
}

}  // namespace

double DRUKUJADRESKONTRAHENTAWGOPCJI(Host& host, double y, const AddressBlock& block) {
    host.printer.PROPONOWANYKONTRAHENTWYDRUKU(block.shortName);
    const Addressee addressee = lookUp(host, block.shortName);
    const bool withRecipient = block.recipient && !addressee.lacksRecipient;
    const Placement box = placement(host);
    const Canvas canvas(host);

    ContractorBlock party{.shortName = block.shortName,
                          .taxNumber = addressee.taxNumber,
                          .shortNameLine = true,
                          .taxNumbers = block.taxNumber};
    if (withRecipient) party.title = block.caption;
    y = std::min(y, box.top);
    // The least height applies to the contractor alone; a recipient starts below it, after the
    // gap.
    y -= std::max(box.leastHeight, DRUKUJMKONTRAHENT(canvas, {box.x, y, box.width}, party));
    if (!withRecipient) return y;

    party.title = "Odbiorca";
    y -= recipientGap;
    return y - DRUKUJMKONTRAHENTODBIORCA(canvas, {box.x, y, box.width}, party);
}

}  // namespace selvane
