#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/printer/document.h"
#include "host/printer/printer_library.h"
#include "host/session/variable_store.h"

namespace selvane::standin::lumbrant {

/// The run protocol, with the script in the user's place. It is strict about the order of calls, so that a printout
/// that would lose a page on a real printer fails here.
class ScriptedPrinter : public Printer {
public:
    /// `variables` must be those of `host`.
    ScriptedPrinter(Host& host, VariableStore& variables, Script& script, const PrinterSetup& setup, Output& output,
                    PrinterLog& log);

    void ZRESETUJDOWYBORUDRUKARKI() override;
    void DRUKARKAUSTALORIENTACJEPREFEROWANA(Orientation orientation) override;
    Orientation DRUKARKAGETORIENTATION() override { return orientation_; }
    void DRUKARKASETORIENTATION(Orientation orientation) override;
    void PROPONOWANANAZWAWYDRUKU(const Text& name) override { run_.name = name; }
    void PROPONOWANYKONTRAHENTWYDRUKU(const Text& shortName) override { log_.proposedContractor = shortName; }
    bool WYBORDRUKARKI(PrinterDialog dialog) override;
    bool PRZYGOTUJDRUKARKE(const PdfOutput& output) override;
    void DRUKPYTAJOUPROSZCZENIE() override;

    Paper DRUKARKAPAPERSIZE() override;
    bool PRZYGOTUJPOLEWYDRUKU(const Paper& paper, const PrintField& field) override;

    void DRUKROZPOCZNIJ() override;
    void DRUKZAKONCZ() override;
    void DRUKARKAPOCZATEK(Surface& surface, const Text& name) override;
    void DRUKARKAKONIEC(Surface& /*surface*/) override { endDocument(); }
    void DRUKARKAKONIECTYLKOWYSLIJ() override { endDocument(); }
    void DRUKWYSLIJ(const MailMessage& message) override { run_.message = message; }
    /// See `PrinterLibrary::lockRefused`.
    void lockRefused(AreaNumber area, const std::string& why);
    /// See `PrinterLibrary::lockReleased`.
    void lockReleased();
    void setInFlightNotes(InFlightNotes notes) { inFlight_ = std::move(notes); }

    void DRUKARKANASTEPNASTRONA(Surface& surface, int pageNumber) override;
    void DRUKARKANOWASTRONA() override;
    bool DRUKARKASTRONAPASUJE(const Text& item, int pageNumber) override;
    void ZROBPODGLAD(Surface& surface, const Paper& paper) override;

    /// Throws Error when the surface is dead or no document is open.
    Document& openDocument(Surface& surface);
    /// The same, but null while nothing would reach the paper: in a preview or counting pass, or on a page left out.
    Document* documentToDrawOn(Surface& surface);

private:
    MessageLabel inFlightLabel(MessageLabel label) const;
    /// What `ZRESETUJDOWYBORUDRUKARKI` forgets.
    struct Run {
        Text name;
        Delivery delivery = Delivery::Printer;
        MailMessage message;
        bool uprightForSplit = false;    ///< The paper is given in portrait, in case the field may be split.
        bool sheetFollowsField = false;  ///< The sheet is turned the way the field lies.
        bool split = false;
        int highestPage = 0;
        /// The highest label of each stretch of pages, a stretch starting where the labels start again. Those of the
        /// pass under way, and those that the last counting pass found, which the passes after it show as totals.
        std::vector<int> stretches;
        std::vector<int> countedStretches;
        int countedHighest = 0;
        std::optional<int> lastLabel;  ///< Of the pass under way.
        int pagesBegun = 0;            ///< In the pass under way.
        int countedPages = 0;          ///< In the last counting pass.
        /// The total last given by this library. Any other value of `StronaMaks` is the printout's own, and stays.
        std::optional<int> givenTotal;
    };

    void choose(Delivery delivery, PrintMode mode);
    Size sheetSize(Orientation orientation) const;
    Text documentName(const Text& given) const;
    MailMessage signedMessage() const;
    MessageLabel labelOf(const Document& document) const;
    void beginPage(int pageNumber, bool opensDocument);
    /// Counts the page's label into the stretches of pages; whether it begins one.
    bool takeLabel(int pageNumber, bool opensDocument);
    /// Tells the setup's watcher, where it has one, of the page begun.
    void tellPage();
    void giveStretchTotal();
    void restoreRunTotal();
    void endPass();
    void endDocument();
    /// `DrukarkaPisz`. Every item drawn asks for it, so it is read again only after a watched variable is set.
    bool writes();

    Host& host_;
    const VariableStore& variables_;
    std::optional<bool> writes_;
    std::uint64_t writesReadAfter_ = 0;  ///< The count of the watched sets when `writes_` was read.
    Script& script_;
    const PrinterSetup& setup_;
    Output& output_;
    PrinterLog& log_;
    Orientation orientation_ = Orientation::Portrait;
    Run run_;
    bool jobOpen_ = false;
    std::unique_ptr<Document> document_;
    /// The message that went out last, until the lock under which it went is given back, and so its mark written.
    std::optional<MessageLabel> awaitingMark_;
    InFlightNotes inFlight_;
    int exceptionsAtDelivery_ = 0;
};

}  // namespace selvane::standin::lumbrant
