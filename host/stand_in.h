#pragma once

#include <filesystem>
#include <memory>

#include "host/page/output.h"
#include "host/services/company_facts.h"
#include "host/session/clock.h"
#include "host/session/message_log.h"
#include "host/session/script.h"
#include "host/session/variable_store.h"
#include "platform/host.h"

namespace selvane::standin {

class Database;
class PrinterLibrary;
class ScriptedWindows;
class Services;

struct StandInOptions {
    /// DBF or JSON tables, in the folder itself or in its "tables"; footers; "dictionaries". Empty for none.
    std::filesystem::path dataFolder;
    CompanyFacts facts;
    Script script;
    PrinterSetup printer;
    std::filesystem::path topLogo;
    std::filesystem::path bottomLogo;
    std::ostream* messages = nullptr;  ///< Gets a line for each message box.
};

/// The whole stand-in host. `output` must outlive it.
class StandIn {
public:
    StandIn(StandInOptions options, Output& output);
    ~StandIn();

    Host& host();
    /// The application's event loop: answers the windows that a call has left open.
    void serveWindows();

    Database& database();
    VariableStore& variables();
    FixableClock& clock();
    MessageLog& messages();
    PrinterLibrary& printerLibrary();
    Services& services();
    ScriptedWindows& windows();
    /// The answers that have not been used yet. Changes to either take effect at once.
    Script& script();
    PrinterSetup& printerSetup();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace selvane::standin
