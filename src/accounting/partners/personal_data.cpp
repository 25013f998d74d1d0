/*
 * Prints the opening block of the sheet: who the partner is, where he lives and how his income tax
 * is settled. The text is built as lines of labelled fields, and `printLine` sets a line and moves
 * y down past it. Lines that depend on the data are left out without a gap, so the depth of the
 * block varies.
 */
#include "accounting/partners/sheet_blocks.h"

namespace selvane::partners {
namespace {

constexpr double lineDrop = 40;

/// A label and its value, both standing on y.
struct DataField {
    double labelX = 0;
    Text label;
    double valueX = 0;
    double valueWidth = 0;
    Text value;
    double labelWidth = 190;
};

void printLine(Page& page, const std::vector<DataField>& fields) {
    for (const DataField& field : fields) {
        page.text({field.labelX, page.y, field.labelWidth, 31}, field.label);
        page.text({field.valueX, page.y, field.valueWidth, 41}, field.value);
    }
    // Lowered once for the whole line, after its last field, because all the fields share one y.
    page.y -= lineDrop;
}

/// A text with any character other than a blank.
bool filled(const Text& text) {
    return !text.trimmed().empty();
}

Text address(const Record& partner) {
    return partner.host().KONTRAHENT.zbudujAdres(
        {partner[ULICA], partner[NRDOMU], partner[NRLOKALU], partner[KOD], partner[MIEJSCOWOS], partner[KRAJ]});
}

void printIdentity(Page& page, const Record& partner) {
    printLine(page, {{10, "Data urodzenia:", 200, 300, DTOC(partner[DATAURODZE])},
                     {540, "NIP:", 700, 400, partner[NIP_KOD].trimmed() + partner[NIP].trimmed()},
                     {1110, "PESEL:", 1200, 400, partner[PESEL].trimmed()}});
    printLine(page, {{10, "Kraj:", 200, 300, partner[KRAJ].trimmed()},
                     {540, "Województwo:", 700, 400, partner[WOJEWODZTW].trimmed()},
                     {1110, "Powiat:", 1200, 400, partner[POWIAT].trimmed()},
                     {1610, "Gmina:", 1700, 400, partner[GMINA].trimmed()}});
    std::vector<DataField> addressLine{{10, "Adres:", 200, 1500, address(partner)}};
    // The post office joins the address line rather than taking its own, so it does not change the
    // depth.
    if (filled(partner[POCZTA])) addressLine.push_back({1610, "Poczta:", 1700, 400, partner[POCZTA].trimmed()});
    printLine(page, addressLine);
    printLine(page, {{10, "Urząd Skarbowy:", 200, 700, partner[URZADSKARB].trimmed()}});
    // One of the two is enough for the line, and then both labels are printed, the other with an
    // empty value.
    if (filled(partner[BANK]) || filled(partner[KONTO])) {
        printLine(page, {{10, "Bank:", 200, 640, partner[BANK].trimmed(), 2100},
                         {860, "Konto:", 940, 500, partner[KONTO].trimmed()}});
    }
}

/// A firm taxed by lump sum settles no income tax for its partners.
void printIncomeTax(Page& page, const Record& partner) {
    if (page.host()[Ryczalt]) return;
    if (partner[POD_LIN]) {
        page.text({10, page.y, 900, 31},
                  "W PIT-5 tylko najem. Działalność gospodarcza rozliczana według podatku liniowego PIT-5L");
        page.y -= lineDrop;
    }
    page.text({10, page.y, 700, 31}, "Rozliczenie podatku dochodowego:");
    // Only 0 stands for monthly; a partner with any other value is shown as quarterly.
    page.text({480, page.y, 190, 41}, partner[POD_OKRES] == 0 ? "Miesięczne" : "Kwartalne");
    page.y -= lineDrop;
}

}  // namespace

void printPersonalData(Page& page, const Record& partner) {
    printIdentity(page, partner);
    printIncomeTax(page, partner);
    // With this gap the block takes from 240, for a lump-sum firm and no bank line, to 360, with
    // the bank line and both lines on tax.
    page.y -= 80;
}

}  // namespace selvane::partners
