/*
 * Builds the whole set of business services for one host and hands them out through their
 * interfaces. The constructor creates them together in Members, which also owns the options, and
 * the accessors return those same objects at every call. The services refer to one another and to
 * the shared facts, so they live and end together.
 */
#include "host/services/services.h"

#include "host/services/application_classes.h"
#include "host/services/book_entries.h"
#include "host/services/contractors.h"
#include "host/services/core.h"
#include "host/services/country_codes.h"
#include "host/services/currencies.h"
#include "host/services/documents.h"
#include "host/services/letters.h"
#include "host/services/lump_sum.h"
#include "host/services/numbering.h"
#include "host/services/own_company.h"
#include "host/services/quarters.h"
#include "host/services/registers.h"
#include "host/services/settlements.h"
#include "host/translation/dictionary_translator.h"
#include "host/translation/numerals.h"

namespace selvane::standin {

// Members are initialized in the order they are declared and destroyed in reverse. `options` must
// come before the services that read it, `rates` before `documents`, and `translator` before
// `numerals`.
struct Services::Members {
    Host& host;
    Script& script;
    // Owns the facts that many services below hold by reference, so Members must stay at one
    // address once built.
    ServiceOptions options;

    business::Contractors contractors{host, *options.database};
    business::VatRates rates{host, *options.database};
    business::Documents documents{host, *options.database, rates};
    business::BookEntries entries{host, options.facts};
    business::Settlements settlements{host};
    // Needs neither host nor facts.
    business::Currencies currencies;
    business::Registers registers{options.facts};
    business::CountryCodes countries;
    business::Quarters quarters;
    business::Numbering numbering{host};
    business::Letters letters{options.facts};
    business::LumpSum lumpSum{options.facts};
    business::OwnCompany company{host, options.facts};
    business::ApplicationClasses application{host, *options.database, options.facts};
    business::Core core{options.facts};
    DictionaryTranslator translator{host, script, options.dictionaries};
    Numerals numerals{translator};
};

Services::Services(Host& host, Script& script, ServiceOptions options) {
    // Checked before Members is built, because its initializers dereference the pointer.
    if (options.database == nullptr) throw Error("the services need a database");
    // Only these three are given; the initializers in Members build the rest from them. The object
    // sits on the heap, so its inner references do not depend on where Services itself is.
    members_.reset(new Members{.host = host, .script = script, .options = std::move(options)});
}

// Defined after Members, so the full type is known where it is destroyed.
Services::~Services() = default;

Gendrith Services::gendrith() {
    // `currencies` appears twice, since one object implements both interfaces.
    return {.KONTRAHENT = members_->contractors,
            .FUNKCJEMAGAZYNU = members_->documents,
            .FUNKCJEKSIEGOWE = members_->entries,
            .FUNKCJEROZLICZENIA = members_->settlements,
            .WALUTA = members_->currencies,
            .KURSY = members_->currencies,
            .STAWKIVAT = members_->rates,
            .EWIDENCJE = members_->registers,
            .KODKRAJU = members_->countries,
            .ROZLICZENIEKWARTALNE = members_->quarters,
            .NUMERFAKTURY = members_->numbering,
            .SZABLONY = members_->letters,
            .lumpSum = members_->lumpSum};
}

// The reference is good for as long as this Services object lives, as with the accessors below.
Company& Services::company() {
    return members_->company;
}

ApplicationServices& Services::application() {
    return members_->application;
}

CoreServices& Services::core() {
    return members_->core;
}

Translator& Services::translator() {
    return members_->translator;
}

Slownie& Services::slownie() {
    return members_->numerals;
}

// Not const: the registers, letters, lump-sum rates, company and core services read this same
// object, so a change made here shows in their next answers.
CompanyFacts& Services::facts() {
    return members_->options.facts;
}

// Gives the application service's own list, not a copy.
const std::vector<Value>& Services::traces() const {
    return members_->application.traces();
}

const std::vector<FiscalPrint>& Services::fiscalPrints() const {
    return members_->application.fiscalPrints();
}

}  // namespace selvane::standin
