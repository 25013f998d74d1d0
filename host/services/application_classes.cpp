/*
 * Answers an application's requests from state it shares but does not own: the host's variables,
 * the database and the company facts. Where a table, field or code is absent, the lookups mostly
 * fall back to a plain default instead of failing, but insurance XML that cannot be parsed raises
 * an Error. The value of an asset is built in two steps, as the inventory value starts from the
 * full initial value.
 */
#include "host/services/application_classes.h"

#include <pugixml.hpp>

#include "host/services/backing_fields.h"
#include "host/tables/database.h"
#include "platform/guards.h"

namespace selvane::standin::business {
namespace {

constexpr const char* notesSeparator = "||";
/// A long batch traces every page of every pass; the latest lines are the ones that tell what went wrong.
constexpr std::size_t mostTraces = 10000;

}  // namespace

void ApplicationClasses::kopiuj() {
    const Input workingCopy(host_.variables.get(owner::settings), owner::settings.str());
    workingCopy.call("kopiuj", {host_.variables.get(owner::savedSettings)});
}

void ApplicationClasses::trace(const Value& line) {
    // At 10000 lines the oldest 5000 go in one step, so the list never grows past 10000 and the
    // shift of the remaining lines comes once in 5000 calls.
    if (traces_.size() == mostTraces) traces_.erase(traces_.begin(), traces_.begin() + mostTraces / 2);
    traces_.push_back(line);
}

void ApplicationClasses::odznaczKontrahentow() {
    if (database_.hasField(table::KLIENT, ZAZNACZONY.name)) database_.replaceAll(table::KLIENT, ZAZNACZONY.name, false);
}

AreaNumber ApplicationClasses::otworz(Date from, Date to, int bookRegister) {
    const auto wanted = [=](const StoredRow& entry) {
        // Register 0 takes entries of every register, even from a table without the register
        // field. With any other number such a table yields no entries.
        const bool inRegister = bookRegister == 0 || (entry.has(EWIDENCJA.name) && entry[EWIDENCJA] == bookRegister);
        return inRegister && from <= entry[DATA] && entry[DATA] <= to;
    };
    // The dates are found in the order's keys, so that only the entries of the period are read.
    return database_.open(bookTable,
                          {.filter = wanted, .sortBy = {DATA.name.str()}, .within = {{DATA.name.str(), from, to}}});
}

double ApplicationClasses::wartoscPoczatkowaPelna(const Text& inventoryNumber, double initialValue) {
    if (!database_.hasTable(assetDocumentsTable)) return initialValue;
    double value = initialValue;
    const Query documents(host_, assetDocumentsTable, {NR_INWEN.is(inventoryNumber)});
    // A document whose table lacks the field adds 0. An initial 10000 with changes of 500 and -200
    // gives 10300, rounded only once the sum is complete.
    for (const Record& document : documents.fromHere()) value += Lenient(document)[ZM_WINWEN];
    return ZAOKRAGLIJ(value);
}

double ApplicationClasses::wartoscInwentarzowa(const Text& inventoryNumber, double initialValue, double writtenOff) {
    return ZAOKRAGLIJ(wartoscPoczatkowaPelna(inventoryNumber, initialValue) - writtenOff);
}

Notes ApplicationClasses::DekodujNotatki(const Text& notes, int mode) {
    const Text separator = notesSeparator;
    // Only mode 2 splits, and only at the first separator: "a||b||c" gives "a" and "b||c". Other
    // modes keep a single text, with a line break in place of each separator.
    if (mode != 2) return {.first = notes.replaced(separator, "\r\n")};
    const std::size_t cut = notes.find(separator);
    if (cut == Text::npos) return {.first = notes};
    return {.first = notes.left(cut), .second = notes.mid(cut + separator.size())};
}

Text ApplicationClasses::pobierzOpis(const Text& code) {
    const Text scheme = code.trimmed().upper();
    if (scheme == "T") return "procedura marży dla biur podróży";
    if (scheme == "U") return "procedura marży - towary używane";
    if (scheme == "S") return "procedura marży - dzieła sztuki";
    if (scheme == "K") return "procedura marży - przedmioty kolekcjonerskie i antyki";
    return scheme.blank() ? "" : "procedura marży";
}

Text ApplicationClasses::ZdekodujKodUrzedu(const Text& code) {
    // A code that is not listed comes back trimmed, so the caller still has something to show.
    const auto office = facts_.taxOffices.find(code.trimmed());
    return office == facts_.taxOffices.end() ? code.trimmed() : office->second;
}

std::array<double, 12> ApplicationClasses::ubezpieczenieSpoleczneDoOdliczenia(const PartnerInsurance& partner) {
    std::array<double, 12> amounts{};
    if (partner.xml.blank()) return amounts;
    const std::string xml = partner.xml.utf8();
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8)) {
        throw Error("ZUS_WSP of " + partner.cNazwisko.trimmed().utf8() + ": not well-formed XML");
    }
    for (const pugi::xml_node paid : document.child("ZUS").children("Skladka")) {
        const int month = paid.attribute("miesiac").as_int();
        // An entry without a year counts for the partner's own year, while one without a month
        // reads as 0 and is passed over. The range check also keeps the index below within 0 to
        // 11.
        if (paid.attribute("rok").as_int(partner.nRok) != partner.nRok || month < 1 || month > 12) continue;
        // Entries for the same month add up; month 3 goes to index 2.
        amounts.at(month - 1) += VAL(Text::fromUtf8Lossy(paid.attribute("spoleczne").value()));
    }
    return amounts;
}

}  // namespace selvane::standin::business
