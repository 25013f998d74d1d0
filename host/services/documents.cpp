/*
 * Answers questions about warehouse documents: their numbers, flags, captions, values and keys.
 * Methods without a document key read the current record, while those given one query OBROTYD for
 * the header or OBROTYT for the lines. Net value is built in steps: `valuesByRateCode` sums the
 * lines by VAT code, `rateContextOf` supplies what the rates depend on, and
 * `wartoscDokumentuNetto` takes the tax out of each sum. Missing data mostly ends in an empty text
 * or a zero, not in an error.
 */
#include "host/services/documents.h"

#include <map>

#include "host/services/backing_fields.h"
#include "host/services/transactions.h"
#include "host/tables/database.h"
#include "platform/guards.h"

namespace selvane::standin::business {
namespace {

double lineValue(double quantity, double price, double discount, int priceDecimals) {
    return ZAOKRAGLIJ(quantity * ZAOKRAGLIJ(price * (100 - discount) / 100, priceDecimals));
}

/// A correction's line holds the change of quantity, so its worth is the line as it is less the line as it was.
std::map<int, double> valuesByRateCode(Host& host, const DocumentKey& key) {
    const int decimals = host[MagazynIMPP];
    const bool correction = key.symbol.startsWith("K");
    std::map<int, double> values;
    const Query lines(host, table::OBROTYT, byKey(key));
    for (const Record& record : lines.fromHere()) {
        const Lenient line(record);
        // With 10 pieces before and a change of -2, the new state is 8 pieces; at an unchanged
        // price of 5 the line is worth 40 - 50 = -10.
        const double before = correction ? line[ILOSC_RZ] : 0;
        const double discount = line[correction ? RABAT_RZ : RABAT];
        values[line[STAWKAVAT]] += lineValue(before + line[ILOSC], line[CENA], discount, decimals);
        // The old worth is taken off under the old VAT code, so a correction that only changes the
        // rate moves the value from one code to the other.
        if (correction) values[line[STAWKA_RZ]] -= lineValue(before, line[CENA_RZ], discount, decimals);
    }
    return values;
}

// 4 prints no caption and 3 marks even the first copy as a copy; other settings give the original.
Text firstCopyCaption(const Input& setting) {
    constexpr int copyOnly = 3;
    constexpr int noCaption = 4;
    if (setting.value() == Value(noCaption)) return {};
    return setting.value() == Value(copyOnly) ? "Kopia" : "Oryginał";
}

}  // namespace

Text serialNumber(int year, int month, int number) {
    return joinPresent({STRTRIM(number), month == 0 ? Text() : STRZERO(month, 2), STRTRIM(year)}, "/");
}

Text Documents::PelenNumer(const DocumentKey& key) {
    return joinPresent({key.symbol, serialNumber(key.year, key.month, key.number)}, "/");
}

Text Documents::NumerDokumentu() {
    const DocumentKey key = Lenient::current(host_).key();
    // A key equal to a default one means there is no document to number.
    return key == DocumentKey() ? Text() : PelenNumer(key);
}

Text Documents::numerDokumentuKorekta() {
    const DocumentKey key = Lenient::current(host_).correctedKey();
    return key == DocumentKey() ? Text() : PelenNumer(key);
}

Text Documents::NumerFaktury() {
    const Lenient document = Lenient::current(host_);
    // With LPARA set, the PARAGON number stands in for a missing FAKTURA number.
    return document[LPARA] ? NVL(document[FAKTURA], document[PARAGON]) : document[FAKTURA];
}

Text Documents::NumerParagonu() {
    return Lenient::current(host_)[PARAGON];
}

Date Documents::DataParagonu() {
    const Lenient document = Lenient::current(host_);
    // The reverse of `NumerFaktury`: an empty receipt date is taken from the invoice, but only
    // with LPARA set.
    return document[DATA_PARA].empty() && document[LPARA] ? document[DATA_FAKT] : document[DATA_PARA];
}

bool Documents::fakturaMarza() {
    return !Lenient::current(host_)[FAKTURAT].blank();
}

bool Documents::samofakturowanie() {
    return Lenient::current(host_)[SAMOFAKT];
}

bool Documents::odwrotneObciazenie() {
    return Lenient::current(host_)[TYP_FAKT] == transaction::reverseCharge;
}

bool Documents::pozaTerytoriumKraju() {
    return isTaxedAbroad(Lenient::current(host_)[TYP_FAKT]);
}

bool Documents::mechanizmPodzielonejPlatnosci() {
    return Lenient::current(host_)[MPP];
}

Text Documents::POWOD_K() {
    return Lenient::current(host_)[POWOD_KOR];
}

std::vector<Text> Documents::gtu() {
    std::vector<Text> marks;
    for (const Text& mark : Lenient::current(host_)[GTU].split(",")) {
        // Skips the gaps that doubled or trailing commas leave.
        if (!mark.blank()) marks.push_back(mark.trimmed());
    }
    return marks;
}

double Documents::funduszPromocji(const std::optional<DocumentKey>& key) {
    if (!key) return Lenient::current(host_)[FUNDUSZ];
    const Query document(host_, table::OBROTYD, byKey(*key));
    return Lenient(document)[FUNDUSZ];
}

CopyCaption Documents::oryginalKopia(int copies) {
    // With LPARA set there is no caption and at most one copy; a request for 0 stays 0.
    if (Lenient::current(host_)[LPARA]) return {.copies = std::min(copies, 1)};
    return {.caption = firstCopyCaption(host_[DrukowanaFakturaOryginalKopia]), .copies = copies};
}

bool Documents::drukujInformacjeORabacie(const DocumentKey& key) {
    const Query lines(host_, table::OBROTYT, byKey(key));
    for (const Record& record : lines.fromHere()) {
        const Lenient line(record);
        // One discount on either side of a correction is enough, so the search ends at the first.
        if (line[RABAT] != 0 || line[RABAT_RZ] != 0) return true;
    }
    return false;
}

double Documents::wartoscDokumentuNetto(const DocumentKey& key, bool grossPrices) {
    const RateContext context = grossPrices ? rateContextOf(key) : RateContext();
    double net = 0;
    for (const auto& [code, value] : valuesByRateCode(host_, key)) {
        const double rate = grossPrices ? rates_.percent(code, context) : 0;
        // Tax is taken out of the sum for a VAT code, not line by line: 123 at 23% holds 123 * 23
        // / 123 = 23 of tax and leaves 100. Net prices use a rate of 0, which takes nothing off.
        net += value - ZAOKRAGLIJ(value * rate / (100 + rate));
    }
    return ZAOKRAGLIJ(net);
}

RateContext Documents::rateContextOf(const DocumentKey& key) {
    const Query record(host_, table::OBROTYD, byKey(key));
    if (!record.found()) return {};
    const Lenient document(record);
    return {.date = document[DATA_DOK], .transactionType = document[TYP_FAKT], .country = host_.KONTRAHENT.kraj()};
}

Text Documents::przedstawicielHandlowy(const Text& code) {
    // The table is checked first, so that no query goes to one the database does not have; the
    // code itself is then the answer.
    if (code.blank() || !database_.hasTable(representativesTable)) return code.trimmed();
    const Query record(host_, representativesTable, {PRZED_HAND.is(code)});
    const Lenient person(record);
    return NVL(joinPresent({person[IMIE], person[NAZWISKO]}, " "), code.trimmed());
}

Text Documents::OPIS(Name /*table*/) {
    // Inside the class the bare name means the method, so the field has to be qualified.
    return Lenient::current(host_)[selvane::OPIS];
}

Text Documents::OPIS_RZ() {
    return Lenient::current(host_)[business::OPIS_RZ];
}

double Documents::stawkaVATwartosc(int code, const RateContext& context) {
    return rates_.percent(code, context);
}

Text Documents::stawkaVAT(int code, const RateContext& context) {
    return rates_.caption(code, context);
}

Text Documents::stawkaVATdruk(int code, const RateContext& context) {
    // These two codes are answered before `rates_` is asked, as print has its own abbreviations
    // for them.
    if (code == exemptCode) return "zw.";
    if (code == notSubjectCode) return context.transactionType == transaction::reverseCharge ? "o.o." : "np.";
    return rates_.caption(code, context);
}

double Documents::konwertujCeneNettoBrutto(double grossPrice, int code, Date date) {
    // 123 gross at 23% gives 100. The result has as many decimals as `valuesByRateCode` uses for
    // prices, and the rate depends on the date alone.
    return ZAOKRAGLIJ(grossPrice * 100 / (100 + rates_.percent(code, {.date = date})), host_[MagazynIMPP]);
}

Text Documents::kluczDokumentu(const DocumentKey& key) {
    // The order is year, symbol, month, number, unlike the printed number, which starts with the
    // symbol and ends with the year.
    return database_.key(table::ZAPLAT, {key.year, key.symbol, key.month, key.number});
}

Text Documents::kluczSzablonu(const Text& templateName) {
    return database_.key(table::SzablonT, {templateName});
}

Text Documents::kluczProdukcji(const Text& warehouse, const Text& index) {
    return database_.key(table::Produkt, {warehouse, index});
}

}  // namespace selvane::standin::business
