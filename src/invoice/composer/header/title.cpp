/*
 * Draws the right column of the header: first the title with the document's number, then the dates
 * and the documents referred to. Whether the number fits on the title's last line is found by
 * measuring, and decides where the references begin. `printTitle` therefore has to run before
 * `printReferences`, which counts from the y that it leaves. The wording depends on the document's
 * kind and on whether the seller paid VAT on the tax date.
 */
#include <cmath>

#include "common/annotations.h"
#include "common/document_names.h"
#include "common/header_lines.h"
#include "common/multiline.h"
#include "invoice/composer/header/header.h"

namespace selvane::composer {
namespace {

constexpr TextStyle numberStyle{.align = Align::Right, .bold = true};

TextBox titleBox(double lowerEdge, double height) {
    return {1400, lowerEdge, 700, height};
}

// The ending agrees with the name that the document has on its tax date; an ending "a" gives
// "wewnętrzna" or "zaliczkowa". Internal goes before pro forma, and pro forma before advance.
// Other kinds give an empty text.
Text kindWord(const Document& document) {
    const DocumentKind& kind = document.kind;
    const Text ending = DRUKMFAKTURANAZWAFAKTURYLITERKAOSTATNIA(document.host(), document.taxDate);
    if (kind.internal) return "wewnętrzn" + ending;
    if (kind.proForma) return "pro form" + ending;
    return kind.advance ? "zaliczkow" + ending : Text();
}

/// Untranslated. The dictionaries hold these texts to the blank.
Text titleOf(const Document& document) {
    Host& host = document.host();
    const DocumentKind& kind = document.kind;
    // The user's own name for internal invoices wins over all the wording below, whatever the
    // seller's VAT status.
    if (const Text own = host[FakturaWewnetrznaNazwa].trimmed(); kind.internal && !own.empty()) {
        return own + (kind.correction ? " korygując" + DRUKMLITERKAOSTATNIAODNAZWY(own) : Text()) + " nr";
    }
    if (document.soldByVatPayer()) {
        // The two blanks before "nr" belong to the text that is looked up, so closing them up
        // would miss the translation.
        if (kind.farmer) return kind.correction ? "Faktura korygująca VAT RR  nr" : "Faktura VAT RR nr";
        // Trimmed before the ending is added, so that an empty kind word gives "Faktura nr" with a
        // single blank. An advance correction becomes "Faktura zaliczkowa korygująca nr".
        return ("Faktura " + kindWord(document)).trimmed() + (kind.correction ? " korygująca nr" : " nr");
    }
    const Text name = DRUKMFAKTURANAZWAFAKTURY(host, GrammaticalCase::Nominative, document.taxDate);
    if (!kind.correction) return (name + " " + kindWord(document)).trimmed();
    return name + " korygując" + DRUKMFAKTURANAZWAFAKTURYLITERKAOSTATNIA(host, document.taxDate) + " nr";
}

// Both headings say whether the number fits on their last line.

bool printReceiptHeading(const Page& page, const Document& document, const Text& number) {
    const Text caption = page.host().TXTTRANSLATE("Paragon nr:");
    const TextBox firstLine = titleBox(page.y - 62, 60);
    page.text(firstLine, page.host().TXTTRANSLATE(document.transaction() + " detaliczna"), bold);
    page.text(titleBox(page.y - 122, 60), caption, bold);
    // One line of 60 means that the number fits after the caption, whose lower edge at 122 below y
    // is also where `printTitle` then puts the number.
    return page.paragraphHeight(firstLine, PODZIELHASHEMNALINIE(caption) + " " + number, {.style = bold}) == 60;
}

/// A title of several lines grows upwards.
bool printInvoiceHeading(const Page& page, const Document& document, const Text& number) {
    const Text title = PODZIELHASHEMNALINIE(page.host().TXTTRANSLATE(titleOf(document)) + ":");
    const Wrapping lines{.step = 70, .style = bold};
    const auto heightOf = [&](const Text& text) {
        return page.paragraphHeight(titleBox(page.y - 62, 80), text, lines);
    };
    const double height = heightOf(title);
    // Each further line adds a step of 70 to the height and so raises the first line by 70, which
    // keeps the last line where a title of one line stands.
    page.paragraph(titleBox(page.y - 184 + height, 80), title, lines);
    // An extra line would change the height by a whole step, so a difference under 5 is only
    // rounding.
    return std::abs(heightOf(title + " " + number) - height) < 5;
}

// Writes the references one under another with a y of its own, since the page is not changed. Each
// part lowers that y, so the order of the calls in `print` is the order on paper.
class References {
public:
    References(const Page& page, const Document& document)
        : page_(page), host_(page.host()), document_(document), kind_(document.kind), y_(page.y - 230) {}

    double print() {
        const Record& record = document_.record;
        printAnnotations();
        line(kind_.receipt ? "Data paragonu" : invoiceDateLabel(), host_.DTOCDRUK(record[DATA_FAKT]));
        // A purchase has its date printed by `printPurchase` instead, after the invoice on which
        // it is based.
        if (!kind_.fromPurchase) printSale();
        if (const Text order = record[NR_ZAM_K].trimmed(); !order.empty()) line("Nr zamówienia kontrahenta", order);
        if (kind_.correction) printCorrected();
        if (kind_.fromPurchase) printPurchase();
        if (!record[PARAGON].blank()) printReceipt();
        return y_;
    }

private:
    void printAnnotations() {
        for (const Text& annotation : USTALDODATKOWYOPISNAFAKTURE(host_)) {
            page_.text(titleBox(y_, 50), host_.TXTTRANSLATE(annotation));
            y_ -= 45;
        }
        // Applied even without annotations, so the first line then starts 205 below the page's y
        // instead of 230. Two annotations take 90 and give back 25.
        y_ += 25;
    }

    void printSale() {
        if (showsSaleDate()) line(saleDateLabel(), document_.saleDate);
        if (host_[WydrukInfoWZ] && !kind_.standalone && !kind_.farmer && !kind_.advance) {
            line("Na podstawie", host_.FUNKCJEMAGAZYNU.NumerDokumentu().trimmed());
        }
    }

    void printCorrected() {
        const CorrectedInvoice& corrected = document_.corrected;
        const Text name = DRUKMFAKTURANAZWAFAKTURY(host_, GrammaticalCase::Genitive, document_.taxDate);
        // The colon is part of the text to translate, hence the empty ending. The name is in the
        // genitive and follows the tax date, which is that of the corrected document when it was
        // found.
        line("Do " + name + " nr:", corrected.number, "");
        line(invoiceDateLabel(), corrected.date);
        if (!kind_.fromPurchase) line(saleDateLabel(), corrected.saleDate);
    }

    void printPurchase() {
        const Text caption = PODZIELHASHEMNALINIE(host_.TXTTRANSLATE("Na podstawie faktury") + ":");
        const Text number = document_.record[FAKTURA_D].trimmed();
        const TextBox firstLine = titleBox(y_ - 50, 50);
        const auto heightOf = [&](const Text& text) { return page_.paragraphHeight(firstLine, text, {.style = bold}); };
        page_.paragraph(firstLine, caption);
        // If adding the number does not make the caption higher, the number shares its row;
        // otherwise it takes the next one. Both are measured in bold, the style in which the
        // number is drawn.
        y_ -= heightOf(caption) == heightOf(caption + " " + number) ? 50 : 100;
        page_.text(titleBox(y_, 50), number, numberStyle);
        line(saleDateLabel(), document_.saleDate);
    }

    void printReceipt() {
        const Record& record = document_.record;
        line(record[LFISK] ? "Na podstawie paragonu fiskalnego" : "Na podstawie paragonu", record[PARAGON].trimmed(),
             ": ");
        if (!record[DATA_PARA].empty()) line("z dnia", host_.DTOCDRUK(record[DATA_PARA]), "");
    }

    bool showsSaleDate() const {
        // Compares the dates as printed, so with dating by month two different days of one month
        // count as equal and the line is left out.
        if (kind_.correction && document_.corrected.saleDate == document_.saleDate) return false;
        // An advance invoice on which nothing has been paid has no day of receipt to show.
        return !kind_.proForma && !(kind_.advance && isZero(document_.record[WARTOSC_Z]));
    }

    Text invoiceDateLabel() const {
        return !document_.soldByVatPayer() && host_[DrukujRachunekZamiastFaktura] ? "Data rachunku" : "Data faktury";
    }

    // The first match wins: a purchase label goes before the advance one, and the setting for the
    // plain sale date overrides the wording for distance sales.
    Text saleDateLabel() const {
        if (kind_.farmer || document_.issuedByBuyer()) return "Data nabycia";
        if (kind_.advance) return "Data otrzymania zaliczki";
        if (host_[DrukujDataSprzedazy]) return "Data sprzedaży";
        const int type = document_.record[TYP_FAKT];
        const bool distanceSale = type == host_.core.wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc() ||
                                  type == host_.core.sprzedazNaOdlegloscTowarowImportowanych();
        return distanceSale ? "Data zaakceptowania#płatności" : "Data zakończenia dostawy#lub wykonania usługi";
    }

    /// The ending is added after the translation.
    void line(const Text& label, const Text& value, const Text& ending = ":") {
        y_ = DRUKUJMFAKTURETEKSTNAGLOWKAMNIEJSZY(page_, y_, host_.TXTTRANSLATE(label) + ending, value);
    }

    const Page& page_;
    Host& host_;
    const Document& document_;
    const DocumentKind& kind_;
    double y_;
};

}  // namespace

void printTitle(Page& page, const Document& document) {
    const Text number = page.host().FUNKCJEMAGAZYNU.NumerFaktury().trimmed();
    // The heading is drawn first because its measurement decides the number's row: 122 below y on
    // the title's last line, or 192 on a line of its own.
    const bool besideTitle = document.kind.receipt ? printReceiptHeading(page, document, number)
                                                   : printInvoiceHeading(page, document, number);
    page.text(titleBox(page.y - (besideTitle ? 122 : 192), 80), number, numberStyle);
    // Gives back the row that the number did not need. The references, which start 230 below y,
    // then begin 170 below the original one.
    if (besideTitle) page.y += 60;
}

double printReferences(const Page& page, const Document& document) {
    return References(page, document).print();
}

}  // namespace selvane::composer
