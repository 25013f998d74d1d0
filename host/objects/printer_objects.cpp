/*
 * Creates tables and print runs bound to one host, and draws a form field as a label and a value
 * side by side in one box. Drawing a field needs a running pass, since the Pen throws without one.
 */
#include "host/objects/printer_objects.h"

#include <algorithm>

#include "host/objects/printout.h"
#include "host/objects/table/table.h"

namespace selvane::standin {
namespace {

/// A value that is not told where to start follows its label, but keeps half of the field.
double valueStart(const Pen& pen, const FormField& field, const Rect& box) {
    if (field.valueX) return std::clamp(*field.valueX, box.left, box.right);
    if (field.label.empty()) return box.left;
    if (field.value.empty()) return box.right;
    // In a box 200 wide, a label measuring 60 starts the value 60 in; one measuring 150 is held to
    // 100.
    return box.left + std::min(pen.textWidth(field.textHeight, field.label + "  "), box.width() / 2);
}

}  // namespace

std::unique_ptr<DRUKARKATABELA> StandInPrinterObjects::newTable() {
    return std::make_unique<PrintedTable>(host_);
}

std::unique_ptr<WYDRUK> StandInPrinterObjects::newPrintout(const Text& title) {
    return std::make_unique<Printout>(host_, title);
}

void StandInPrinterObjects::ProstePole(const FormField& field) {
    const Pen pen(host_);
    const Rect box = Rect::between(field.lowerLeft, field.upperRight);
    const Rect value{valueStart(pen, field, box), box.bottom, box.right, box.top};
    // Begins one inset early because the pen indents by as much, which brings the label's text
    // room back to the box's left edge.
    const Rect label{box.left - Pen::inset, box.bottom, value.left, box.top};
    pen.linesInMiddle(label, field.textHeight, {field.label}, {.bold = field.boldLabel});
    pen.linesInMiddle(value, field.textHeight, {field.value}, {.bold = field.boldValue});
    if (field.framed && value.width() > 0) pen.frame(value);
}

}  // namespace selvane::standin
