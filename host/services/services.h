#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "host/services/company_facts.h"
#include "host/session/script.h"
#include "platform/host.h"

namespace selvane::standin {

class Database;

struct ServiceOptions {
    Database* database = nullptr;        ///< Required; outlives the services.
    std::filesystem::path dictionaries;  ///< A folder with one LANGUAGE.json for each language on offer.
    CompanyFacts facts;
};

struct FiscalPrint {
    DocumentKey key;
    int copies = 0;
};

/// The business services, the application's own classes, translation and numerals, all computed from the host's
/// tables and variables. docs/services.md tells what each of them reads.
class Services {
public:
    Services(Host& host, Script& script, ServiceOptions options);
    ~Services();

    Gendrith gendrith();
    Company& company();
    ApplicationServices& application();
    CoreServices& core();
    Translator& translator();
    Slownie& slownie();

    /// Changes take effect at once.
    CompanyFacts& facts();
    /// What `trace` and the fiscal printer have been given so far.
    const std::vector<Value>& traces() const;
    const std::vector<FiscalPrint>& fiscalPrints() const;

private:
    struct Members;
    std::unique_ptr<Members> members_;
};

}  // namespace selvane::standin
