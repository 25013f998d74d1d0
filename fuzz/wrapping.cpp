// A text wrapped into lines: by the typesetter of the printer library, in a box of the printout's field, and by
// the character printer, in columns.
// The input: the box's width in two bytes (the first 32 units and less are no width at all), its height and the
// step in one byte each, the alignment, the condensing, the character printer's width, and the text in code page 852.

#include <cstdint>

#include "host/printer/text_printer.h"
#include "host/printer/typesetter.h"
#include "host/session/script.h"

namespace {

using namespace selvane;
using namespace selvane::standin::lumbrant;

constexpr std::size_t preambleSize = 7;

struct Parameters {
    TextBox box;
    Wrapping wrapping;
    double squeeze = 1;
    int columns = 0;
};

Parameters parametersOf(const std::uint8_t* data) {
    const double width = ((data[0] << 8) | data[1]) - 32.0;
    const auto align = static_cast<Align>(data[4] % 5);
    return {.box = {0, 2000, width, static_cast<double>(data[2])},
            .wrapping = {.step = static_cast<double>(data[3]), .style = {.align = align, .bold = (data[4] & 8) != 0}},
            .squeeze = 0.5 + data[5] / 510.0,
            .columns = data[6] - 16};
}

void typeset(standin::Fonts& fonts, const Parameters& parameters, const Text& text) {
    const Typesetter typesetter(fonts);
    const double squeeze = typesetter.squeezeFor(parameters.box, text, parameters.wrapping, 3);
    Paragraph paragraph(fonts, parameters.box, text, parameters.wrapping, squeeze * parameters.squeeze);
    while (!paragraph.done()) {
        const Paragraph::Line line = paragraph.next();
        if (!withoutLeadingSpace(line.text).empty()) {
            typesetter.set(PageGeometry{}, line.box, line.text, parameters.wrapping.style, squeeze);
        }
    }
    typesetter.shortened(parameters.box, text.bytes(), parameters.wrapping.style);
    typesetter.fits(parameters.box, text.bytes());
}

void printInColumns(const Parameters& parameters, const Text& text) {
    static const standin::Script script;
    static struct : standin::Output {
        std::unique_ptr<standin::DocumentSink> open(const Text&, standin::Destination) override { return nullptr; }
        std::unique_ptr<standin::MailSink> openMail(const Text& /*name*/) override { return nullptr; }
        void printText(const Text&, const standin::TextPages&) override {}
    } output;
    static standin::PrinterLog log;
    TextPrinter printer(script, output, log);
    printer.IGLOWATEKST(text, parameters.columns, parameters.wrapping.style.align);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < preambleSize) return -1;
    static standin::Fonts fonts;
    const Parameters parameters = parametersOf(data);
    const Text text =
        Text::fromBytes(std::string(reinterpret_cast<const char*>(data) + preambleSize, size - preambleSize));
    typeset(fonts, parameters, text);
    printInColumns(parameters, text);
    return 0;
}
