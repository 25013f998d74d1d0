#include "host/printer/company_card.h"

#include "platform/guards.h"

namespace selvane::standin::lumbrant {
namespace {

Text joinFilled(const Text& first, const Text& separator, const Text& second) {
    return first.empty() || second.empty() ? first + second : first + separator + second;
}

Text labelled(const Text& label, const Text& value) {
    return value.empty() ? Text() : label + value;
}

Text filled(const Record& company, const Field<Text>& field) {
    return company.has(field) ? company[field].trimmed() : Text();
}

Text streetOf(const Record& company) {
    return joinFilled(filled(company, ULICA), " ", joinFilled(filled(company, NRDOMU), "/", filled(company, NRLOKALU)));
}

/// A place without a post office of its own is named before the postcode and the post town.
Text townOf(const Record& company) {
    const Text place = filled(company, MIEJSCOWOS);
    const Text post = filled(company, POCZTA);
    const bool postElsewhere = company.has(DR_POCZTA) && company[DR_POCZTA] && !post.empty() && post != place;
    if (postElsewhere) return joinFilled(place, ", ", joinFilled(filled(company, KOD), " ", post));
    return joinFilled(filled(company, KOD), " ", place);
}

Text taxNumberOf(const Record& company) {
    const Text number = filled(company, NIP);
    return number.empty() ? Text() : joinFilled(filled(company, NIP_KOD), " ", number);
}

}  // namespace

CompanyCard CompanyCard::read(Host& host) {
    const OpenTable company(host, table::FIRMA);
    return {.name = filled(company, NAZWAPELNA),
            .street = streetOf(company),
            .town = townOf(company),
            .taxNumber = labelled("NIP: ", taxNumberOf(company)),
            .statisticalNumber = labelled("REGON: ", filled(company, REGON))};
}

Text CompanyCard::nameOnOneLine() const {
    return name.replaced("#", " ");
}

Text CompanyCard::nameAndTaxNumber() const {
    return joinFilled(nameOnOneLine(), ", ", taxNumber);
}

Text CompanyCard::address() const {
    return joinFilled(street, ", ", town);
}

Text CompanyCard::numbers() const {
    return joinFilled(taxNumber, ", ", statisticalNumber);
}

}  // namespace selvane::standin::lumbrant
