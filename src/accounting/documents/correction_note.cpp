/*
 * Prints the note that corrects an invoice, as an original and a duplicate, in the language chosen
 * for the run. The entry point reads the current record into a CorrectionNote, so the note's own
 * values no longer depend on which record is current. CopyPrinter then works from top to bottom:
 * its steps take the y to start from, and those that vary in height give back the y where they
 * ended. printCopies() compares the end of a copy with half the page to place the second one.
 */
#include "accounting/documents/documents.h"
#include "common/document_query.h"
#include "common/parties/buyer.h"
#include "layout/print_run.h"
#include "layout/signature.h"

namespace selvane::documents {
namespace {

// With rightFrameX this makes two frames, 0 to 1000 and 1100 to 2100, with a gap of 100.
constexpr double frameWidth = 1000;
constexpr double rightFrameX = 1100;

/// The note as it stands in the current record of the notes' area.
struct CorrectionNote {
    int number = 0;
    Date issued;
    Text seller;
    Text recipient;
    Text buyer;
    bool ofCorrectingInvoice = false;
    Text invoice;
    Date invoiceDate;
    Date deliveryDate;
    // Makes deliveryText() print the month and year of deliveryDate instead of the full date.
    bool deliveryMonth = false;
    Text corrected;
    Text correct;

    static CorrectionNote read(const Record& note) {
        // Read first, because it also stands in for a missing recipient or buyer.
        const Text seller = note[NAZWA_SKR];
        return {.number = note[NUMER],
                .issued = note[DATA],
                .seller = seller,
                .recipient = NVL(note[ODBIORCA], seller),
                .buyer = NVL(note[NABYWCA], seller),
                .ofCorrectingInvoice = note[KOREKTA],
                .invoice = note[FAKTURA].trimmed(),
                .invoiceDate = note[DATA_F],
                .deliveryDate = note[DATA_SP],
                .deliveryMonth = note[MIESIAC.as<bool>()],
                .corrected = note[TRESC_KOR].trimmed(),
                .correct = note[TRESC_PR].trimmed()};
    }
};

/// Whether the recipient's own block gives way to its recipient data.
bool hasRecipientData(Host& host, const Text& recipient) {
    // Declared before the query, so it is destroyed after it and has the last word on the
    // selection.
    const SelectionGuard selection(host);
    host.printer.PROPONOWANYKONTRAHENTWYDRUKU(recipient);
    const NeededQuery contractor(host, table::KLIENT, {NAZWA_SKR.is(recipient)});
    return !contractor[O_NAZWA].blank();
}

enum class Copy { Original, Duplicate };

// Holds references to the page and the note, so both must outlive it. The y values pass through
// arguments and results, not through page.y.
class CopyPrinter {
public:
    CopyPrinter(Page& page, const CorrectionNote& note, bool recipientData)
        : page_(page), host_(page.host()), note_(note), recipientData_(recipientData) {}

    /// Prints a copy from its top, and gives the y where it ends.
    double print(double top, Copy copy) const {
        printTitle(top - 15);
        double y = printParties(top - 115) - 50;
        y = printCopyCaption(y, copy);
        printInvoiceLine(y);
        const double contentTop = printBuyerAndSeller(y - 115) - 40;
        return printSignatures(printContent(contentTop) - 220);
    }

private:
    Text tr(const Text& text) const { return host_.TXTTRANSLATE(text); }

    void printCaptions(double y, const Text& left, const Text& right) const {
        page_.text({0, y, frameWidth, 45}, tr(left), {.align = Align::Centre, .bold = true});
        page_.text({rightFrameX, y, frameWidth, 45}, tr(right), {.align = Align::Centre, .bold = true});
    }

    void printFrames(double bottom, double top) const {
        page_.box({0, bottom}, {frameWidth, top});
        page_.box({rightFrameX, bottom}, {rightFrameX + frameWidth, top});
    }

    void printTitle(double y) const {
        page_.text({0, y - 55, 400, 55}, tr("Nota korygująca nr:"), rightAligned);
        page_.text({420, y - 57, 250, 60}, STRTRIM(note_.number), bold);
        page_.text({1400, y - 55, 400, 55}, tr("Data wystawienia:"), rightAligned);
        page_.text({1820, y - 57, 250, 60}, host_.DTOCDRUK(note_.issued), bold);
    }

    /// The issuer and the recipient; gives the frames' bottom.
    double printParties(double top) const {
        printCaptions(top - 45, "Wystawca", "Odbiorca");
        const BlockPlace issuer{.x = 25, .y = top - 40, .width = 950, .lineHeight = 45};
        const double issuerHeight =
            DRUKUJMKONTRAHENTRR(page_, issuer, {.captions = Captions::Translated, .twoLineAddress = true});
        const BlockPlace recipient{.x = 1125, .y = top - 40, .width = 950, .lineHeight = 45};
        const ContractorBlock block{.shortName = note_.recipient, .titleRule = true};
        // The flag was settled once by hasRecipientData(), so both copies use the same kind of
        // block.
        const double recipientHeight = recipientData_ ? DRUKUJMKONTRAHENTODBIORCA(page_, recipient, block)
                                                      : DRUKUJMKONTRAHENT(page_, recipient, block);
        // The taller block sets the bottom of both frames: with top 2000 and heights 300 and 360
        // it is 2000 - 80 - 360 = 1560. The blocks start 40 below the top, and the other 40 is the
        // margin beneath.
        const double bottom = top - 80 - std::max(issuerHeight, recipientHeight);
        printFrames(bottom, top);
        return bottom;
    }

    double printCopyCaption(double y, Copy copy) const {
        // With the setting off the copies carry no caption, and the y comes back unchanged, so no
        // gap is left.
        if (!host_[DrukarkaNotyKorygujaceOryginalKopia]) return y;
        const Text caption = copy == Copy::Original ? "Oryginał" : "Kopia";
        page_.text({0, y - 55, 2100, 55}, tr(caption), {.align = Align::Centre, .bold = true});
        return y - 80;
    }

    /// A delivery month stands as its name and year; without a date there is neither.
    Text deliveryText() const {
        if (!note_.deliveryMonth) return DTOC(note_.deliveryDate);
        // Must precede the lookup below, as an empty date has no month to index with.
        if (note_.deliveryDate.empty()) return {};
        const Text month = host_[Miesiace][note_.deliveryDate.month()].text();
        return tr(month) + " " + STRTRIM(note_.deliveryDate.year());
    }

    void printInvoiceLine(double y) const {
        std::vector<Text> pieces{tr("Nota dotyczy faktury")};
        if (note_.ofCorrectingInvoice) pieces.push_back(tr("korygującej"));
        for (const Text& piece : {tr("nr"), note_.invoice, tr("z dnia"), DTOC(note_.invoiceDate),
                                  tr("z datą dostawy/zakończenia usługi"), deliveryText()}) {
            pieces.push_back(piece);
        }
        // A missing delivery month leaves an empty last piece, which would end the joined line
        // with a space.
        if (pieces.back().empty()) pieces.pop_back();
        page_.text({25, y - 15 - 50, 2050, 50}, AJOIN(pieces, " "));
    }

    double printBuyerAndSeller(double top) const {
        printCaptions(top - 60, "Nabywca", "Sprzedawca");
        const auto party = [&](double x, const Text& shortName) {
            const BlockPlace place{.x = x, .y = top - 55, .width = 950, .lineHeight = 45};
            return DRUKUJMKONTRAHENT(page_, place, {.shortName = shortName, .titleRule = true});
        };
        // The two calls draw the blocks as well as measure them. C++ does not fix their order
        // here, so neither may rely on the other.
        const double bottom = top - 95 - std::max(party(25, note_.buyer), party(1125, note_.seller));
        printFrames(bottom, top);
        return bottom;
    }

    /// Both columns end under the longer text.
    double printContent(double top) const {
        printCaptions(top - 55, "Treść korygowana", "Treść prawidłowa");
        // Equal y values make the box a line, here under the captions.
        page_.box({25, top - 70}, {975, top - 70});
        page_.box({1125, top - 70}, {2075, top - 70});
        const Wrapping wrapping{.step = 45};
        const double left = page_.paragraph({25, top - 135, 950, 45}, note_.corrected, wrapping);
        const double right = page_.paragraph({1125, top - 135, 950, 45}, note_.correct, wrapping);
        const double bottom = top - 110 - std::max(left, right);
        printFrames(bottom, top);
        return bottom;
    }

    // The rules and texts stand above y, so y itself is the lower end of the copy.
    double printSignatures(double y) const {
        page_.box({100, y + 50}, {700, y + 50});
        page_.box({1400, y + 50}, {2000, y + 50});
        const Text person = tr("Czytelny podpis lub imię, nazwisko i podpis osoby");
        page_.text({120, y + 25, 560, 20}, person, centred);
        page_.text({120, y + 5, 560, 20}, tr("upoważnionej do potwierdzenia noty korygującej"), centred);
        page_.text({1420, y + 25, 560, 20}, person, centred);
        page_.text({1420, y + 5, 560, 20}, tr("upoważnionej do wystawienia noty korygującej"), centred);
        return y;
    }

    Page& page_;
    Host& host_;
    const CorrectionNote& note_;
    bool recipientData_;
};

/// Both copies share a page, under a cut rule, when the first takes no more than its upper half.
void printCopies(Page& page, const CorrectionNote& note, bool recipientData) {
    const double top = page.host()[DrukarkaPY];
    const CopyPrinter printer(page, note, recipientData);
    bool newPage = false;
    for (const Copy copy : {Copy::Original, Copy::Duplicate}) {
        if (newPage) {
            // Comes before page.next(), while the first copy's page is still the current one.
            PODPISZDRUKMAGAZYNU(page, page.y - 25);
            page.next();
        }
        const double end = printer.print(page.y, copy);
        // y falls down the page, so an end below the middle calls for a new page. With top 2800,
        // an end at 1500 gives 3000, and the second copy starts at 1400 with the rule at 1425; an
        // end at 1200 gives 2400, and the second copy goes to a new page.
        newPage = end * 2 < top;
        page.y = newPage ? top : top / 2;
        if (!newPage) page.box({0, page.y + 25}, {2100, page.y + 25});
    }
}

}  // namespace

void DRUKUJNOTEKORYGUJACA(Host& host, const ListWindow& window) {
    const SelectionGuard callersArea(host);
    // A declined choice ends here, before anything is printed.
    if (!host.translator.TXTSELECTLANGUAGE()) return;
    // Lives until the function returns, as tr() is called throughout the printing.
    const Translation translation(host);
    const Area notes = window.area(host);
    printsUnlessUnqueried(host, "nota korygująca nr " + STRTRIM(notes[NUMER]), [&] {
        printRun(host, {.name = "Nota korygująca"}, [&](Page& page) {
            notes.select();
            // Destroyed at the end of this block, after the second notes.select() has made the
            // notes' area current again.
            const RecordGuard record(notes);
            const CorrectionNote note = CorrectionNote::read(notes);
            const bool recipientData = hasRecipientData(host, note.recipient);
            printCopies(page, note, recipientData);
            notes.select();
        });
    });
}

}  // namespace selvane::documents
