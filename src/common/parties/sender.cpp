/*
 * Prints the own company's name and address as the sender on an envelope, with its logo on
 * request. A LineCursor carries y down from the given place. The logo comes after the text because
 * it is placed and sized by the y and height the cursor has then.
 */
#include "common/parties/sender.h"

#include "common/multiline.h"
#include "common/parties/frame.h"
#include "common/parties/party_texts.h"
#include "platform/guards.h"

namespace selvane {
namespace {

using namespace parties;

void drawLogo(const LineCursor& lines, double blockX) {
    // With the block at x 400 the logo gets 400 - 10 - 30 = 360 across, so 10 stay free before the
    // text.
    constexpr double left = 30;
    Host& host = lines.host();
    host.WYBORLOGA.drukuj(lines.canvas().surface(), onPaper(host, Point{left, lines.y()}),
                          onPaper(host, Size{blockX - 10 - left, lines.height() - 5}));
}

}  // namespace

Text senderAddress(const Record& company, const Text& beforePostcode) {
    const Text town = company[MIEJSCOWOS].trimmed();
    const Text postOffice = company[POCZTA].trimmed();
    // An empty post office counts as the town's own, so the postcode then stands before the town.
    const bool ownPostOffice = postOffice.empty() || postOffice == town;
    const Text locality = ownPostOffice ? postcodeAndTown(company) : town;
    Text address = joinFilled({locality, company[ULICA]}, ", ") + " " + houseAndFlat(company);
    if (ownPostOffice) return address;
    const Text post = joinFilled({company[KOD], postOffice}, " ");
    // Without a postcode the post office follows a plain comma, whatever `beforePostcode` is.
    return address.blank() ? post : address + (company[KOD].blank() ? ", " : beforePostcode) + post;
}

double DRUKUJFIRMEK(const Canvas& canvas, BlockPlace place, SenderBlock block) {
    const OpenTable company(canvas.host(), table::FIRMA);
    LineCursor lines(canvas, insetArea(place), Captions::AsGiven);
    if (block.wrapName) {
        lines.paragraph(withLineFeeds(company[NAZWAPELNA]));
    } else {
        lines.line(onOneLine(company[NAZWAPELNA]));
    }
    lines.line(senderAddress(company));
    if (block.logo) drawLogo(lines, place.x);
    return lines.y();
}

}  // namespace selvane
