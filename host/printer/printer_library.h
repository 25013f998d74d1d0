#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/page/output.h"
#include "host/session/script.h"
#include "host/session/variable_store.h"
#include "platform/host.h"

namespace selvane::standin {

/// A printer dialog that was shown.
/// What a run that mails notes of the message in flight beside its table's mail lock, the record being the current one
/// of the area; `Database` keeps them.
struct InFlightNotes {
    /// Where an earlier run noted the message of `document` in flight, and ended before it marked it.
    std::function<std::optional<std::string>(AreaNumber area, const std::string& document)> leftByEarlierRun;
    std::function<void(AreaNumber area, const std::string& document)> note;
};

struct DialogShown {
    Text name;  ///< The print name proposed at the time.
    PrinterDialog dialog;
};

/// What the printer library has been asked to do, over all runs.
struct PrinterLog {
    std::vector<DialogShown> dialogs;
    Text proposedContractor;        ///< The latest, as it was given.
    std::vector<PrintMode> passes;  ///< The mode of every job opened, in order.
    int previews = 0;
    int pageBreaks = 0;     ///< Also those after which nothing is drawn, and which so make no sheet.
    int openJobs = 0;       ///< Begun and never ended; a character printer's job is one too.
    int openDocuments = 0;  ///< Begun, and neither ended nor thrown away with their job.
};

/// The stand-in for Lumbrant, apart from its objects. It keeps references to all that it is given.
class PrinterLibrary {
public:
    /// `variables` are the host's.
    PrinterLibrary(Host& host, VariableStore& variables, Script& script, const PrinterSetup& setup, Output& output);
    ~PrinterLibrary();

    Printer& printer();
    Surfaces& surfaces();
    Drawing& drawing();
    PageHeaders& headers();
    Formats& formats();
    CharacterPrinter& characterPrinter();

    /// Draws a picture into a box on the paper, in 0.1 mm.
    void addImage(Surface& surface, Rect paper, const Text& label, std::shared_ptr<const Bitmap> bitmap);

    const PrinterLog& log() const;

    /// The host could not lock the record of the area, for the reason that `why` gives.
    void lockRefused(AreaNumber area, const std::string& why);
    /// The host has given a record lock back. A message that went out under it, given back as an error unwinds the run,
    /// is one whose mark was not written.
    void lockReleased();
    /// See `InFlightNotes`.
    void setInFlightNotes(InFlightNotes notes);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace selvane::standin
