/*
 * Reads amounts, dates and remarks from the current record of the selected area, so the caller
 * must select the area and position it first. Nearly all methods throw an Error when no area is
 * selected; the country of taxation is then merely empty. Fields go through Lenient, so one that
 * the table lacks reads as empty, zero or false.
 */
#include "host/services/book_entries.h"

#include <array>

#include "host/services/backing_fields.h"
#include "host/services/documents.h"

namespace selvane::standin::business {
namespace {

constexpr int advertisingColumn = 12;
constexpr int researchColumn = 17;
constexpr int layoutWithAdvertising = 1;

struct AmountColumn {
    int number;
    Field<double> field;
};
constexpr std::array<AmountColumn, 9> amountColumns{{{7, {"KOL7"}},
                                                     {8, {"KOL8"}},
                                                     {10, {"KOL10"}},
                                                     {11, {"KOL11"}},
                                                     {12, {"KOL12"}},
                                                     {13, {"KOL13"}},
                                                     {14, {"KOL14"}},
                                                     {16, {"KOL16"}},
                                                     {17, {"KOL17"}}}};

/// Columns 9 and 15 total the revenue and the expenses. Research costs repeat what another column holds.
bool countsTowards(std::optional<int> wanted, int column) {
    // Without a wanted column everything counts except column 17, whose amounts would otherwise be
    // added twice.
    if (!wanted) return column != researchColumn;
    if (*wanted == 9) return column == 7 || column == 8;
    if (*wanted == 15) return column >= 12 && column <= 14;
    return column == *wanted;
}

// An absent field and an empty one are treated alike: both give way to the entry's DATA.
Date orEntryDate(const Lenient& entry, const Field<Date>& field) {
    return entry[field].empty() ? entry[DATA] : entry[field];
}

}  // namespace

Text BookEntries::krajOpodatkowaniaPozaPolska() {
    const Text country = Lenient::currentIfAny(host_)[KRAJ_OPOD];
    // The country is returned as the record holds it; the code serves only to recognise Poland,
    // which gives an empty text.
    return host_.KODKRAJU.kod(country) == "PL" ? Text() : country;
}

double BookEntries::WartoscKsiegowa(std::optional<int> column) {
    const Lenient entry = Lenient::current(host_);
    // An entry has one main amount, KWOTA, in the column that KSIEGA names, and may have more in
    // the KOL fields. With KSIEGA 12, KWOTA 100 and KOL13 50, column 12 gives 100, column 13 gives
    // 50 and column 15 gives 150.
    double value = !column || countsTowards(column, entry[KSIEGA]) ? entry[KWOTA] : 0;
    for (const AmountColumn& amount : amountColumns) {
        if (countsTowards(column, amount.number)) value += entry[amount.field];
    }
    return ZAOKRAGLIJ(value);
}

int BookEntries::kolumnaKsiazki(int column, std::optional<int> month) {
    if (column <= advertisingColumn) return column;
    // Columns up to 12 keep their number in every layout. Beyond that, any layout but 1 moves them
    // down by one, so 13 becomes 12 and 17 becomes 16.
    return host_.oFirma.PobierzRodzajPKPiR(toValue(month)) == layoutWithAdvertising ? column : column - 1;
}

Text BookEntries::UWAGI(Name /*table*/) {
    // The qualified name is needed because inside the class UWAGI means the methods, which hide
    // the field. NOTATKI below is qualified for the same reason.
    return Lenient::current(host_)[selvane::UWAGI];
}

Text BookEntries::NOTATKI(Name /*table*/) {
    return Lenient::current(host_)[business::NOTATKI];
}

Text BookEntries::UWAGI(const Text& remarks, const ExchangeRate& rate) {
    if (!host_.WALUTA.obca(rate.currency)) return remarks.trimmed();
    // Blank remarks are dropped by the join, so the note on the rate never starts with a stray
    // separator.
    return joinPresent({remarks, host_.KURSY.zastosowanoKurs(rate)}, "; ");
}

Date BookEntries::dataKsiegowania() {
    return orEntryDate(Lenient::current(host_), DATA_KS);
}

Date BookEntries::dataZdarzeniaGospodarczego() {
    return orEntryDate(Lenient::current(host_), DATA_ZDAR);
}

Date BookEntries::dataUzyskaniaPrzychodu() {
    return orEntryDate(Lenient::current(host_), DATA_UZYSK);
}

Date BookEntries::DataObowiazkuPodatkowego() {
    // There is no fallback to the entry's date here or for the date of receipt, so callers must
    // expect an empty date.
    return Lenient::current(host_)[DATA_OBOW];
}

Date BookEntries::DataOtrzymania() {
    return Lenient::current(host_)[DATA_OTRZ];
}

Date BookEntries::DataSprzedazyDlaEwidencjiSprzedazyVAT(bool orDocumentDate) {
    const Lenient entry = Lenient::current(host_);
    return orDocumentDate ? orEntryDate(entry, DATA_SP) : entry[DATA_SP];
}

bool BookEntries::warunekFP() {
    // The flag is inverted: a record without the FP field reads as false and therefore meets the
    // condition.
    return !Lenient::current(host_)[FP];
}

Text BookEntries::ov() {
    return Lenient::current(host_)[OZNACZENIA];
}

int BookEntries::korektaVIIDORok() {
    return Lenient::current(host_)[KOR_ROK];
}

int BookEntries::korektaVIIDOmiesiac() {
    return Lenient::current(host_)[KOR_MIES];
}

Text BookEntries::pelenNumerDowoduWewnetrznego(int year, int month, int number) {
    return "Dowód wewnętrzny nr " + serialNumber(year, month, number);
}

Text BookEntries::pelenNumerNotyKsiegowej(int year, int month, int number) {
    return serialNumber(year, month, number);
}

}  // namespace selvane::standin::business
