#include "host/printer/scripted_printer.h"
#include "host/session/excerpt.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "host/printer/drawing_surfaces.h"
#include "host/printer/page_geometry.h"
#include "host/printer/page_selection.h"
#include "platform/area.h"
#include "platform/error.h"

namespace selvane::standin::lumbrant {
namespace {

/// `WymusWydrukDoPlikuPDF` may name the file. Its folder is not ours to choose, and its extension is the output's.
Text forcedFileName(Host& host) {
    const Value forced = host[WymusWydrukDoPlikuPDF];
    if (!forced.is(Value::Kind::Text)) return {};
    const Text file = forced.text().trimmed().replaced("\\", "/").split("/").back();
    const Text extension = ".pdf";
    return file.lower().endsWith(extension) ? file.left(file.size() - extension.size()) : file;
}

bool isCounting(PrintMode mode) {
    return mode == PrintMode::CountForPrinter || mode == PrintMode::CountForPreview;
}

}  // namespace

ScriptedPrinter::ScriptedPrinter(Host& host, VariableStore& variables, Script& script, const PrinterSetup& setup,
                                 Output& output, PrinterLog& log)
    : host_(host), variables_(variables), script_(script), setup_(setup), output_(output), log_(log) {
    variables.watch(DrukarkaPisz.name);
}

// Choosing the output

void ScriptedPrinter::ZRESETUJDOWYBORUDRUKARKI() {
    run_ = {};
    // Whatever an earlier run left open stays counted in the log.
    document_.reset();
    jobOpen_ = false;
    host_.set(lDrukPDF, false);
    host_.set(oDrukPDF, Value());
    host_.set(DrukarkaPoczatkowa, 1);
    storePageSelection(host_, {});
}

bool ScriptedPrinter::WYBORDRUKARKI(PrinterDialog dialog) {
    log_.dialogs.push_back({run_.name, dialog});
    const PrinterChoice choice = nextAnswer(script_.printerDialogs);
    if (choice.cancel) return false;
    storePageSelection(host_, choice);
    host_.set(DrukarkaPoczatkowa, choice.firstPageNumber);
    const bool pdf = choice.pdf || !host_[WymusWydrukDoPlikuPDF].isEmpty();
    choose(pdf ? Delivery::PdfFile : Delivery::Printer, choice.preview ? PrintMode::Preview : PrintMode::Printer);
    return true;
}

bool ScriptedPrinter::PRZYGOTUJDRUKARKE(const PdfOutput& output) {
    if (output.mail && !setup_.mailRefused.empty()) throw Error(setup_.mailRefused);
    host_.set(nDrukPDFRezultatWyslania, std::nullopt);
    if (!script_.outputReady) return false;
    run_.name = output.name;
    run_.sheetFollowsField = true;
    choose(output.mail ? Delivery::Mail : Delivery::PdfFile, PrintMode::Printer);
    return true;
}

void ScriptedPrinter::choose(Delivery delivery, PrintMode mode) {
    run_.delivery = delivery;
    host_.set(lDrukPDF, delivery != Delivery::Printer);
    host_.set(oDrukPDF, Value());
    host_.set(DrukarkaTrybDrukowania, mode);
}

void ScriptedPrinter::DRUKPYTAJOUPROSZCZENIE() {
    host_.set(DrukarkaUproszczonyNaglowek, nextAnswer(script_.questions, true));
}

void ScriptedPrinter::ZROBPODGLAD(Surface& /*surface*/, const Paper& /*paper*/) {
    const PrintMode mode = host_[DrukarkaTrybDrukowania];
    if (isCounting(mode)) {
        host_.set(StronaMaks, run_.highestPage);
        run_.countedHighest = run_.highestPage;
        run_.givenTotal = run_.highestPage;
        run_.countedStretches = run_.stretches;
        run_.countedPages = run_.pagesBegun;
    }
    endPass();
    if (mode == PrintMode::Preview) ++log_.previews;
    // The user prints from every preview. The mode of a preview yet to come is the printout's to change.
    if (mode != PrintMode::CountForPreview) host_.set(DrukarkaTrybDrukowania, PrintMode::Printer);
}

// The paper

void ScriptedPrinter::DRUKARKAUSTALORIENTACJEPREFEROWANA(Orientation orientation) {
    orientation_ = setup_.orientation.value_or(orientation);
    run_.uprightForSplit = setup_.splitWidePages;
}

void ScriptedPrinter::DRUKARKASETORIENTATION(Orientation orientation) {
    orientation_ = orientation;
    run_.uprightForSplit = false;
}

Size ScriptedPrinter::sheetSize(Orientation orientation) const {
    return orientation == Orientation::Landscape ? Size{setup_.paper.height, setup_.paper.width} : setup_.paper;
}

Paper ScriptedPrinter::DRUKARKAPAPERSIZE() {
    const Size size = sheetSize(run_.uprightForSplit ? Orientation::Portrait : orientation_);
    return {.size = size, .printableFrom = {0, 0}, .printableTo = {size.width, size.height}};
}

bool ScriptedPrinter::PRZYGOTUJPOLEWYDRUKU(const Paper& paper, const PrintField& field) {
    run_.split = setup_.splitWidePages && field.maySplit && field.orientation == Orientation::Landscape;
    if (run_.split) {
        fitFieldOnTwoSheets(host_, paper.size, field.size);
    } else {
        fitFieldOnSheet(host_, sheetSize(run_.sheetFollowsField ? field.orientation : orientation_), field.size);
    }
    return run_.split;
}

// Jobs and documents

void ScriptedPrinter::DRUKROZPOCZNIJ() {
    if (jobOpen_) throw Error("DRUKROZPOCZNIJ: the last print job has not been ended");
    log_.passes.push_back(host_[DrukarkaTrybDrukowania]);
    ++log_.openJobs;
    jobOpen_ = true;
}

void ScriptedPrinter::DRUKZAKONCZ() {
    if (!std::exchange(jobOpen_, false)) return;
    --log_.openJobs;
    restoreRunTotal();
    if (document_) --log_.openDocuments;
    document_.reset();
    host_.set(oDrukPDF, Value());
    host_.set(DrukarkaPisz, true);
}

void ScriptedPrinter::DRUKARKAPOCZATEK(Surface& surface, const Text& name) {
    requireAlive(surface);
    if (!jobOpen_) throw Error("DRUKARKAPOCZATEK: no print job is open");
    if (document_) throw Error("DRUKARKAPOCZATEK: the last document has not been ended");
    const Delivery delivery = host_[DrukarkaTrybDrukowania] == PrintMode::Printer ? run_.delivery : Delivery::None;
    document_ = std::make_unique<Document>(output_, documentName(name), delivery, run_.split);
    ++log_.openDocuments;
    if (run_.delivery != Delivery::Printer) host_.set(oDrukPDF, document_->name());
    beginPage(host_[DrukarkaPoczatkowa], true);
}

Text ScriptedPrinter::documentName(const Text& given) const {
    const Text name = NVL(given, NVL(run_.name, "Wydruk"));
    return run_.delivery == Delivery::PdfFile ? NVL(forcedFileName(host_), name) : name;
}

void ScriptedPrinter::endDocument() {
    // Taken out first, so that a document whose output fails is gone all the same.
    const std::unique_ptr<Document> document = std::move(document_);
    if (!document) return;
    --log_.openDocuments;
    host_.set(DrukarkaPisz, true);
    if (document->delivery() != Delivery::Mail) return document->finish();

    MailMessage message = signedMessage();
    message.fileName = NVL(message.fileName, document->name());
    host_.set(nDrukPDFRezultatWyslania, std::nullopt);
    const MessageLabel label = inFlightLabel(labelOf(*document));
    const SENDMAILREZULTATWYSYLKI result = document->send(message, label);
    host_.set(nDrukPDFRezultatWyslania, result);
    awaitingMark_.reset();
    if (result == SENDMAILREZULTATWYSYLKI::Wyslany) {
        awaitingMark_ = label;
        exceptionsAtDelivery_ = std::uncaught_exceptions();
    }
}

/// While a document is sent its record is the current one, and names it better than the document's name does.
MessageLabel ScriptedPrinter::labelOf(const Document& document) const {
    const Record current(host_, host_.areas.SELECT());
    const Text number = current.has(FAKTURA) ? current[FAKTURA].trimmed() : Text();
    return {.document = NVL(number, document.name()), .recipient = log_.proposedContractor.trimmed()};
}

/// In a run that mails, a document's record is its area's current one while it is sent.
MessageLabel ScriptedPrinter::inFlightLabel(MessageLabel label) const {
    const AreaNumber area = host_.areas.SELECT();
    if (!inFlight_.note || area == 0) return label;
    const std::string document = visible(label.document);
    label.leftInFlight = inFlight_.leftByEarlierRun(area, document);
    label.inFlight = [notes = inFlight_, area, document] { notes.note(area, document); };
    return label;
}

// In a run that mails, a record is locked only to send its document and to store how that ended, and a document
// whose record cannot be locked is not sent at all: the run's report counts it with the messages that failed.
void ScriptedPrinter::lockRefused(AreaNumber area, const std::string& why) {
    if (run_.delivery != Delivery::Mail || host_[DrukarkaTrybDrukowania] != PrintMode::Printer) return;
    const Record locked(host_, area);
    const Text number = locked.has(FAKTURA) ? locked[FAKTURA].trimmed() : Text();
    output_.notSent({.document = NVL(number, run_.name)}, "its record is " + why);
}

// A message is marked while the record lock under which it went out is held: a lock given back as an error unwinds
// the run was given back before the mark was written.
void ScriptedPrinter::lockReleased() {
    if (!awaitingMark_) return;
    if (std::uncaught_exceptions() > exceptionsAtDelivery_) output_.notMarked(*awaitingMark_);
    awaitingMark_.reset();
}

/// The letters to contractors leave the signature's placeholder to the mail side.
MailMessage ScriptedPrinter::signedMessage() const {
    const Text placeholder = "%podpis%";
    MailMessage message = run_.message;
    for (Text* text : {&message.subject, &message.body}) {
        if (text->contains(placeholder)) *text = text->replaced(placeholder, host_.core.mailSignature().value_or(""));
    }
    return message;
}

// Pages

/// `opensDocument`: the total is given again, since the end of a job gave back the run's.
void ScriptedPrinter::beginPage(int pageNumber, bool opensDocument) {
    run_.highestPage = std::max(run_.highestPage, pageNumber);
    if (takeLabel(pageNumber, opensDocument) || opensDocument) giveStretchTotal();
    applyPageSelection(host_, pageNumber);
    document_->turnSheet(pageNumber, {host_[DrukarkaPapierX], host_[DrukarkaPapierY]});
    ++run_.pagesBegun;
    tellPage();
}

bool ScriptedPrinter::takeLabel(int pageNumber, bool opensDocument) {
    // Both sheets of a split page carry one label, so there an equal label goes on with the stretch; elsewhere, or on
    // a document's first page, it begins a copy or a document that follows a one-page one.
    const bool secondSheet = run_.split && !opensDocument;
    const bool startsAgain =
        !run_.lastLabel || pageNumber < *run_.lastLabel || (pageNumber == *run_.lastLabel && !secondSheet);
    if (startsAgain) {
        run_.stretches.push_back(pageNumber);
    } else {
        run_.stretches.back() = std::max(run_.stretches.back(), pageNumber);
    }
    run_.lastLabel = pageNumber;
    return startsAgain;
}

void ScriptedPrinter::tellPage() {
    if (!setup_.onPage) return;
    setup_.onPage({.run = document_->name(),
                   .page = run_.pagesBegun,
                   .total = run_.countedPages,
                   .counting = isCounting(host_[DrukarkaTrybDrukowania])});
}

/// Copies in one job, or documents that number their pages anew, each show the total that the counting pass found for
/// them, not that of the longest. A total that the printout has set itself is its own to keep.
void ScriptedPrinter::giveStretchTotal() {
    const size_t stretch = run_.stretches.size() - 1;
    if (isCounting(host_[DrukarkaTrybDrukowania]) || stretch >= run_.countedStretches.size()) return;
    if (run_.givenTotal != host_[StronaMaks]) return;
    run_.givenTotal = run_.countedStretches[stretch];
    host_.set(StronaMaks, *run_.givenTotal);
}

/// Between jobs and after the run, the total is the run's, as counted.
void ScriptedPrinter::restoreRunTotal() {
    if (!run_.givenTotal || run_.givenTotal != host_[StronaMaks]) return;
    run_.givenTotal = run_.countedHighest;
    host_.set(StronaMaks, run_.countedHighest);
}

void ScriptedPrinter::endPass() {
    run_.highestPage = 0;
    run_.stretches.clear();
    run_.lastLabel.reset();
    run_.pagesBegun = 0;
}

void ScriptedPrinter::DRUKARKANASTEPNASTRONA(Surface& surface, int pageNumber) {
    openDocument(surface);
    ++log_.pageBreaks;
    beginPage(pageNumber, false);
}

void ScriptedPrinter::DRUKARKANOWASTRONA() {
    if (document_) document_->turnSheet(document_->sheet().pageNumber, document_->sheet().size);
}

bool ScriptedPrinter::DRUKARKASTRONAPASUJE(const Text& item, int pageNumber) {
    return itemTakesPage(item, pageNumber);
}

Document& ScriptedPrinter::openDocument(Surface& surface) {
    requireAlive(surface);
    if (!document_) throw Error("nothing can be printed before DRUKARKAPOCZATEK has opened a document");
    return *document_;
}

Document* ScriptedPrinter::documentToDrawOn(Surface& surface) {
    Document& document = openDocument(surface);
    return document.delivery() != Delivery::None && writes() ? &document : nullptr;
}

bool ScriptedPrinter::writes() {
    if (!writes_ || writesReadAfter_ != variables_.watchedSets()) {
        writes_ = host_.variables.get(DrukarkaPisz.name).isTrue();
        writesReadAfter_ = variables_.watchedSets();
    }
    return *writes_;
}

}  // namespace selvane::standin::lumbrant
