#include "host/stand_in.h"

#include <set>

#include "host/objects/logos.h"
#include "host/objects/printer_objects.h"
#include "host/objects/transfer_forms.h"
#include "host/printer/printer_library.h"
#include "host/services/services.h"
#include "host/session/excerpt.h"
#include "host/tables/database.h"
#include "host/windows/scripted_windows.h"
#include "platform/error.h"

namespace selvane::standin {
namespace {

using FileType = std::filesystem::file_type;

/// What is at `path`. Only its absence is an answer; a link in a circle or a folder that cannot be searched is an
/// error that names the path.
FileType typeOf(const std::filesystem::path& path) {
    std::error_code failure;
    const FileType type = std::filesystem::status(path, failure).type();
    // An absent path may be reported as a failure too, so the type is looked at before throwing.
    if (failure && type != FileType::not_found) {
        throw Error("cannot read the data folder " + excerpt(path.string()) + ": " + failure.message());
    }
    return type;
}

bool isFolder(const std::filesystem::path& path) {
    return typeOf(path) == FileType::directory;
}

void openDataFolder(StandIn& standIn, const std::filesystem::path& folder) {
    const FileType type = typeOf(folder);
    if (type == FileType::not_found) throw Error("there is no data folder " + excerpt(folder.string()));
    if (type != FileType::directory) throw Error(excerpt(folder.string()) + " is not a folder");
    standIn.database().addFolder(folder);
    // Unlike the data folder itself, this one may be absent, and a plain file of that name is
    // passed over.
    if (isFolder(folder / "tables")) standIn.database().addFolder(folder / "tables");
    // Joining an empty name adds the closing separator: "data" becomes "data/".
    standIn.host().set(KatalogDanych, Text::fromUtf8Lossy((folder / "").string()));
}

}  // namespace

// The parts get `host` before it is made, and so must not touch it while they are built or destroyed.
struct StandIn::Parts {
    // Reads options, not given, which has been moved from by then. Members are initialised as they
    // are declared, not as they are listed here, so options must stay above the printer.
    Parts(StandInOptions given, Output& output)
        : options(std::move(given)), printer(host, variables, options.script, options.printer, output) {}

    StandInOptions options;
    VariableStore variables;  // Before the printer, which watches the geometry in it.
    Database database;
    FixableClock clock;
    MessageLog messages{options.script, options.messages};
    PrinterLibrary printer;
    StandInPrinterObjects printerObjects{host};
    StandInTransferForms transferForms{host};
    Logos logos{printer, {options.topLogo, options.bottomLogo}};
    Services services{host, options.script, {&database, options.dataFolder / "dictionaries", options.facts}};
    ScriptedWindows windows{host, options.script};

    // Must stay below the parts, since its initialiser calls their methods, such as
    // services.company().
    Host host{Runtime{database, variables, clock, printer.surfaces()},
              Application{services.company(), services.application(), transferForms},
              Lumbrant{printer.printer(), printer.drawing(), printer.headers(), printer.formats(),
                       printer.characterPrinter(), printerObjects},
              Morvik{services.core(), logos, windows},
              Tasvel{database, messages, services.slownie()},
              services.gendrith(),
              Vosmira{services.translator()}};
};

// The callbacks capture this, which stays valid because a StandIn can be neither copied nor moved.
StandIn::StandIn(StandInOptions options, Output& output) : parts_(std::make_unique<Parts>(std::move(options), output)) {
    // A record that another program holds is met by the hand-over of a batch and again by its sending: the user is
    // told once.
    parts_->database.setNotices([this, told = std::set<std::string>()](const Text& notice) mutable {
        // The insertion reports false for bytes that were told before, so the same notice twice
        // makes one message.
        if (told.insert(notice.bytes()).second) parts_->messages.POWIADOMIENIE(notice);
    });
    parts_->database.setRefusedLocks(
        [this](AreaNumber area, const std::string& why) { parts_->printer.lockRefused(area, why); });
    parts_->database.setReleasedLocks([this] { parts_->printer.lockReleased(); });
    parts_->printer.setInFlightNotes(
        {.leftByEarlierRun = [this](
                                 AreaNumber area,
                                 const std::string& document) { return parts_->database.leftInFlight(area, document); },
         .note = [this](AreaNumber area,
                        const std::string& document) { parts_->database.noteInFlight(area, document); }});
    parts_->database.setMailing([this] {
        // Read at each call, so a refusal set or emptied later through printerSetup counts from
        // the next call on.
        if (!parts_->options.printer.mailRefused.empty()) throw Error(parts_->options.printer.mailRefused);
    });
    if (!parts_->options.dataFolder.empty()) openDataFolder(*this, parts_->options.dataFolder);
}

// Defined here because the unique_ptr can delete Parts only where its definition is known.
StandIn::~StandIn() = default;

void StandIn::serveWindows() {
    parts_->windows.serveOpenWindows();
}

Host& StandIn::host() {
    return parts_->host;
}

Database& StandIn::database() {
    return parts_->database;
}

VariableStore& StandIn::variables() {
    return parts_->variables;
}

FixableClock& StandIn::clock() {
    return parts_->clock;
}

MessageLog& StandIn::messages() {
    return parts_->messages;
}

PrinterLibrary& StandIn::printerLibrary() {
    return parts_->printer;
}

Services& StandIn::services() {
    return parts_->services;
}

ScriptedWindows& StandIn::windows() {
    return parts_->windows;
}

Script& StandIn::script() {
    return parts_->options.script;
}

PrinterSetup& StandIn::printerSetup() {
    return parts_->options.printer;
}

}  // namespace selvane::standin
