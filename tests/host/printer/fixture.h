#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <nlohmann/json.hpp>

#include "host/printer/printer_library.h"
#include "host/stand_in.h"
#include "host/tables/database.h"

namespace selvane::test {

/// Shows every sheet as it arrives, also those of a document that is never finished.
struct RecordingOutput : standin::Output {
    struct Recording {
        Text name;
        standin::Destination destination = standin::Destination::Printer;
        std::vector<standin::Sheet> sheets;
        bool finished = false;
    };

    struct File : standin::DocumentSink {
        explicit File(Recording& into) : recording(into) {}
        void add(const standin::Sheet& sheet) override { recording.sheets.push_back(sheet); }
        void finish() override { recording.finished = true; }
        // Refers into RecordingOutput::documents, so a sink must not be used once that deque has
        // been cleared.
        Recording& recording;
    };

    /// Like the real one, it fails a message without sheets.
    struct Outbox : standin::MailSink {
        explicit Outbox(std::vector<MailMessage>& into) : messages(into) {}
        void add(const standin::Sheet& /*sheet*/) override { hasSheets = true; }
        SENDMAILREZULTATWYSYLKI send(const MailMessage& message, const standin::MessageLabel& /*label*/) override {
            if (!hasSheets) return SENDMAILREZULTATWYSYLKI::Blad;
            messages.push_back(message);
            return SENDMAILREZULTATWYSYLKI::Wyslany;
        }
        std::vector<MailMessage>& messages;
        // Set by the first sheet and not cleared by send(), so one sheet is enough for several
        // messages from the same sink.
        bool hasSheets = false;
    };

    std::unique_ptr<standin::DocumentSink> open(const Text& name, standin::Destination destination) override {
        return std::make_unique<File>(documents.emplace_back(Recording{name, destination}));
    }
    std::unique_ptr<standin::MailSink> openMail(const Text& /*name*/) override {
        return std::make_unique<Outbox>(messages);
    }
    void printText(const Text& /*name*/, const standin::TextPages& pages) override { textJobs.push_back(pages); }

    // A deque, because adding at its end leaves references to earlier elements valid: with a
    // vector, opening a second document could leave the first File dangling.
    std::deque<Recording> documents;
    std::vector<MailMessage> messages;
    std::vector<standin::TextPages> textJobs;
};

/// Drives the run protocol by hand, so that these tests do not lean on the layout toolkit.
class PrinterFixture : public testing::Test {
protected:
    static constexpr PrintField wideField{Orientation::Landscape, {2960, 2110}, true};

    PrinterFixture() { setCompanyName("Młyn Wodny#Sp. z o.o."); }

    void setCompanyName(const Text& name) {
        auto company = nlohmann::json::parse(R"({"ULICA": "Polna", "NRDOMU": "7", "NRLOKALU": "2", "KOD": "05-500",
            "MIEJSCOWOS": "Zalesie", "POCZTA": "Piaseczno", "DR_POCZTA": true, "NIP_KOD": "PL", "NIP": "1234563218"})");
        // Set as a JSON value rather than spliced into the literal above, so a name with quotes or
        // backslashes stays intact.
        company["NAZWAPELNA"] = name.utf8();
        standIn.database().addTable("FIRMA", nlohmann::json::array({company}));
    }

    // Calls drawPages once for each pass, so it must be repeatable: three times with both counting
    // and preview, once with neither. If the printer choice returns false, nothing is drawn at
    // all.
    void run(const PrintField& field, const std::function<void()>& drawPages) {
        host.set(DrukarkaTrybDrukowania, PrintMode::Preview);
        host.set(StronaMaks, 0);
        printer.ZRESETUJDOWYBORUDRUKARKI();
        printer.DRUKARKAUSTALORIENTACJEPREFEROWANA(field.orientation);
        if (!printer.WYBORDRUKARKI({})) return;

        // Read only after the choice of printer, which may have changed the mode set above, and
        // kept because the counting pass overwrites the mode.
        const bool preview = host[DrukarkaTrybDrukowania] == PrintMode::Preview;
        if (host[StronaMaksLicz]) {
            host.set(DrukarkaTrybDrukowania, preview ? PrintMode::CountForPreview : PrintMode::CountForPrinter);
            host.set(StronaMaksLiczTeraz, true);
            pass(field, drawPages);
            host.set(StronaMaksLiczTeraz, false);
        }
        if (host[DrukarkaTrybDrukowania] == PrintMode::CountForPreview) {
            host.set(DrukarkaTrybDrukowania, PrintMode::Preview);
        }
        if (preview) pass(field, drawPages);
        pass(field, drawPages);
    }

    // The mode is looked at only after the job is closed, and the comparison relies on the order
    // of PrintMode: values above Printer go on to ZROBPODGLAD.
    void pass(const PrintField& field, const std::function<void()>& drawPages) {
        beginJob(field);
        printer.DRUKARKAPOCZATEK(surface());
        drawPages();
        printer.DRUKARKAKONIEC(surface());
        printer.DRUKZAKONCZ();
        if (host[DrukarkaTrybDrukowania] > PrintMode::Printer) printer.ZROBPODGLAD(surface(), {});
    }

    // Makes a new surface for every pass, of the paper size that the printer reports at that
    // moment.
    void beginJob(const PrintField& field) {
        const Paper paper = printer.DRUKARKAPAPERSIZE();
        printer.PRZYGOTUJPOLEWYDRUKU(paper, field);
        printer.DRUKROZPOCZNIJ();
        host.set(PrzestrzenDruku, host.surfaces.create(host[Drukarka], paper));
    }

    // Belongs inside a drawPages callback, where beginJob() has already set the surface.
    void breakPage(int pageNumber) {
        printer.DRUKARKANASTEPNASTRONA(surface(), pageNumber);
        printer.DRUKARKANOWASTRONA();
    }

    /// The sheet of a one-page run; an empty one when nothing was drawn.
    standin::Sheet draw(const std::function<void()>& drawPage) {
        // Without this, a run that draws nothing would return the sheet of an earlier one.
        output.documents.clear();
        run({}, drawPage);
        return output.documents.empty() ? standin::Sheet() : sheets().at(0);
    }

    void write(const Text& text) { drawing.DRUKUJTEKST(surface(), {0, 1000, 0, 40}, text, {}); }
    // Looked up at each call, since every pass has its own surface; a callback should not keep the
    // reference for the next pass.
    Surface& surface() { return *host[PrzestrzenDruku]; }
    /// Those of the latest document.
    const std::vector<standin::Sheet>& sheets() const {
        // With no documents the index wraps round to a huge value and at() throws, where back()
        // would be undefined.
        return output.documents.at(output.documents.size() - 1).sheets;
    }

    static std::vector<Text> textsOf(const standin::Sheet& sheet) {
        std::vector<Text> texts;
        for (const standin::TextItem& item : sheet.texts) texts.push_back(item.text);
        return texts;
    }

    // Declared before standIn, which is given a reference to it, and so destroyed after it. The
    // references below are bound from standIn and host in turn, so this order has to stay.
    RecordingOutput output;
    standin::StandIn standIn{{}, output};
    Host& host = standIn.host();
    standin::Script& script = standIn.script();
    standin::PrinterSetup& setup = standIn.printerSetup();
    standin::PrinterLibrary& library = standIn.printerLibrary();
    selvane::Printer& printer = host.printer;
    Drawing& drawing = host.drawing;
};

}  // namespace selvane::test
