/*
 * Builds the parts of the printer library, wires them together and passes each call on to the part
 * that answers it. The parts share one log and one set of fonts.
 */
#include "host/printer/printer_library.h"

#include "host/printer/company_headers.h"
#include "host/printer/drawing_surfaces.h"
#include "host/printer/polish_formats.h"
#include "host/printer/sheet_drawing.h"
#include "host/printer/text_printer.h"

namespace selvane::standin {

struct PrinterLibrary::Parts {
    Parts(Host& host, VariableStore& variables, Script& script, const PrinterSetup& setup, Output& output)
        : printer(host, variables, script, setup, output, log),
          surfaces(fonts),
          drawing(host, variables, printer, *fonts),
          headers(host),
          formats(host, setup),
          characterPrinter(script, output, log) {}

    // Members are constructed in the order declared here, whatever the initializer list says. The
    // log and the fonts must therefore stand before the parts that are given them, and the printer
    // before the drawing.
    PrinterLog log;
    std::shared_ptr<Fonts> fonts = std::make_shared<Fonts>();
    lumbrant::ScriptedPrinter printer;
    lumbrant::DrawingSurfaces surfaces;
    lumbrant::SheetDrawing drawing;
    lumbrant::CompanyHeaders headers;
    lumbrant::PolishFormats formats;
    lumbrant::TextPrinter characterPrinter;
};

PrinterLibrary::PrinterLibrary(Host& host, VariableStore& variables, Script& script, const PrinterSetup& setup,
                               Output& output)
    : parts_(std::make_unique<Parts>(host, variables, script, setup, output)) {}

PrinterLibrary::~PrinterLibrary() = default;

void PrinterLibrary::lockRefused(AreaNumber area, const std::string& why) {
    parts_->printer.lockRefused(area, why);
}

// Must be called while the error is still unwinding the run: the printer compares the number of
// uncaught exceptions with that at delivery to tell whether the mark was lost.
void PrinterLibrary::lockReleased() {
    parts_->printer.lockReleased();
}

// Set both functions or neither, since the printer tests only `note` before it uses the two.
void PrinterLibrary::setInFlightNotes(InFlightNotes notes) {
    parts_->printer.setInFlightNotes(std::move(notes));
}

Printer& PrinterLibrary::printer() {
    return parts_->printer;
}

Surfaces& PrinterLibrary::surfaces() {
    return parts_->surfaces;
}

Drawing& PrinterLibrary::drawing() {
    return parts_->drawing;
}

PageHeaders& PrinterLibrary::headers() {
    return parts_->headers;
}

Formats& PrinterLibrary::formats() {
    return parts_->formats;
}

CharacterPrinter& PrinterLibrary::characterPrinter() {
    return parts_->characterPrinter;
}

void PrinterLibrary::addImage(Surface& surface, Rect paper, const Text& label, std::shared_ptr<const Bitmap> bitmap) {
    parts_->drawing.addImage(surface, paper, label, std::move(bitmap));
}

const PrinterLog& PrinterLibrary::log() const {
    return parts_->log;
}

}  // namespace selvane::standin
