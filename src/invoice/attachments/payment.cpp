/*
 * Works out what is still to be paid on a sales document and packs it into the text of a
 * bank-transfer QR code. STWORZKODQRPRZELEWU works on the document selected at the time of the
 * call; it picks the payee, stops at a blank account, and hands payee, amount and number to
 * payloadOf. That cleans and cuts the values to fit their fields before joining them.
 */
#include "invoice/attachments/payment.h"

#include <algorithm>

#include "common/document_query.h"
#include "common/multiline.h"

namespace selvane {
namespace {

// The banks' limits on the fields of the code. Each further digit of the amount is taken from the name.
constexpr std::size_t amountDigits = 6;
constexpr std::size_t longestName = 44;
constexpr std::size_t longestTitle = 32;
constexpr const char* separator = "|";

struct Payee {
    Text taxNumber;
    Text name;
    Text account;
};

// Turns a failed read into an empty value, which leaves the fallback to the caller.
std::optional<double> readable(const Record& document, const Field<double>& amount) {
    try {
        return document[amount];
    } catch (const Error&) {
        return std::nullopt;
    }
}

Payee contractorAsPayee(Host& host, const Text& shortName) {
    const NeededQuery contractor(host, table::KLIENT, {NAZWA_SKR.is(shortName)});
    return {contractor[NIP], contractor[NAZWA_PEL], contractor[KONTO]};
}

Payee companyAsPayee(const Record& document) {
    const OpenTable company(document.host(), table::FIRMA);
    return {company[NIP], company[NAZWAPELNA], NVL(document[KONTO], company[KONTO])};
}

Text without(Text text, std::initializer_list<const char*> unwanted) {
    for (const char* character : unwanted) text = text.replaced(character, "");
    return text;
}

// Strips the formatted amount to bare digits and pads it to six: "12,50" becomes "1250", then
// "001250". The min keeps the unsigned subtraction from wrapping when there are more than six
// digits.
Text inGrosze(Host& host, double amount) {
    const Text digits = without(host.ZLOTY(amount), {" ", ",", "."});
    return Text("0").repeated(amountDigits - std::min(digits.size(), amountDigits)) + digits;
}

Text title(const Text& invoiceNumber) {
    const Text full = "Płatność za fakturę " + invoiceNumber;
    return without(full.size() > longestTitle ? "Płatność za " + invoiceNumber : full, {separator}).left(longestTitle);
}

Text payloadOf(const Payee& payee, const Text& amount, const Text& invoiceNumber) {
    const Text account = without(payee.account, {" ", "-", separator});
    // A leading "PL" moves into a field of its own, and mid then skips it in the account; without
    // it mid(0) keeps the account whole.
    const Text country = account.startsWith("PL") ? "PL" : "";
    // inGrosze gives at least six digits, so the first subtraction cannot wrap. An amount of 8
    // digits leaves 44 - 2 = 42 characters for the name.
    const std::size_t nameRoom = longestName - std::min(amount.size() - amountDigits, longestName);
    const Text name = without(onOneLine(payee.name).left(nameRoom), {separator});
    const Text taxNumber = without(payee.taxNumber.trimmed(), {"-", separator});
    // A line break or a NUL would end the code's line, or its text, for the bank's reader.
    return withoutControlCharacters(AJOIN(
        {taxNumber, country, account.mid(country.size()), amount, name, title(invoiceNumber), "", "", ""}, separator));
}

}  // namespace

double WARTOSCPRZELEWU(const Record& document) {
    const std::optional<double> gross = readable(document, WARTOSC_F);
    // An unreadable WARTOSC_F ends in 0 at once, so WARTOSC_Z alone cannot make the result
    // negative.
    return gross ? *gross - readable(document, WARTOSC_Z).value_or(0) : 0;
}

double WARTOSCPRZELEWUVAT(const Record& document) {
    const std::optional<double> gross = readable(document, WARTOSC_F);
    const std::optional<double> net = readable(document, WARTOSC_D);
    return gross && net ? *gross - *net : 0;
}

Text STWORZKODQRPRZELEWU(Host& host, const std::optional<Text>& paidContractor) {
    const Area document = Area::selected(host);
    const Payee payee = paidContractor ? contractorAsPayee(host, *paidContractor) : companyAsPayee(document);
    if (payee.account.blank()) return {};

    const Text amount = inGrosze(host, WARTOSCPRZELEWU(document));
    Text payload = payloadOf(payee, amount, host.FUNKCJEMAGAZYNU.NumerFaktury().trimmed());
    host.application.trace("QR:" + payload);
    return payload;
}

}  // namespace selvane
