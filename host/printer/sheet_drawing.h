/*
 * Draws in the coordinates of the printout's field and hands the open document items that carry
 * their place on the paper too. An item goes to the document that the printer gives for drawing,
 * and is dropped when it gives none. Calls that return a height or a line count work it out either
 * way, so a counting pass gets the same figures as the printing pass. Places are converted through
 * the kept geometry, which is asked again for each item.
 */
#pragma once

#include "host/printer/page_geometry.h"
#include "host/printer/scripted_printer.h"
#include "host/printer/typesetter.h"

namespace selvane::standin::lumbrant {

/// Turns the drawing calls into the items of the open document's sheet.
class SheetDrawing : public Drawing {
public:
    // The host, the printer and the fonts are held by reference and must outlive this object.
    SheetDrawing(Host& host, VariableStore& variables, ScriptedPrinter& printer, Fonts& fonts)
        : host_(host), printer_(printer), fonts_(fonts), typesetter_(fonts), geometry_(variables) {}

    void DRUKUJTEKST(Surface& surface, TextBox box, const Text& text, TextStyle style) override;
    void DRUKUJTEKSTA(Surface& surface, TextBox box, const Text& text, TextStyle style) override;
    bool DRUKUJTEKSTAMIESCI(Surface& surface, TextBox box, const Text& text) override;
    void DRUKUJTEKSTAILES(Surface& surface, TextBox box, const Text& text, Wrapping wrapping, int lines) override;
    double DRUKUJTEKSTWIELKOSC(Surface& surface, double height, const Text& text) override;
    double DRUKUJTEKSTACALE(Surface& surface, TextBox box, const Text& text, Wrapping wrapping) override;
    double DRUKUJTEKSTACALEW(Surface& surface, TextBox box, const Text& text, Wrapping wrapping) override;
    double DRUKUJTEKSTCALYWWIELULINIACH(Surface& surface, TextBox box, const Text& text, Wrapping wrapping) override;
    double DRUKUJTEKSTCALYWWIELULINIACHW(Surface& surface, TextBox box, const Text& text, Wrapping wrapping) override;
    // To carry a text on to the next page, give back the `linesDone` of the last result, starting
    // from 0, until `finished` is true.
    TextProgress DRUKUJTEKSTCALYODLINII(Surface& surface, TextBox box, const Text& text, Wrapping wrapping,
                                        int linesDone, double lowestY) override;
    double DRUKUJTEKSTYDWA(Surface& surface, TextBox box, const LabelledValue& pair) override;
    void DRUKUJTEKSTDZIEL(double splitX, SheetPart part, Surface& surface, TextBox box, const Text& text) override;

    void DRUKUJLINIA(Surface& surface, Point from, Point to) override;
    void DRUKUJPROST(Surface& surface, Point corner, Point opposite) override;
    void DRUKUJPROSTR(Surface& surface, Point corner, Point opposite) override;
    void DRUKUJPROSTG(Surface& surface, Point corner, Point opposite) override;
    void DRUKUJPROSTW(Surface& surface, Point corner, Point opposite, Colour colour) override;
    void DRUKARKALINIAPOZIOMA(Surface& surface, double y, double fromX, double toX, Stroke stroke) override;
    void DRUKARKALINIAPIONOWA(Surface& surface, double x, double fromY, double toY) override;
    void DRUKARKALINIAPIONOWASTART(Surface& surface, double y) override;
    // Draws from the y that DRUKARKALINIAPIONOWASTART last left in the open document, and draws
    // nothing if there is none.
    void DRUKARKALINIAPIONOWAKONIEC(Surface& surface, double y, double x) override;
    void QRCODE_PRINT(Surface& surface, Point lowerLeft, Size size, const Text& payload) override;

    // Unlike the calls above, this takes a place on the paper, from which the place in the field
    // is worked back.
    void addImage(Surface& surface, Rect paper, const Text& label, std::shared_ptr<const Bitmap> bitmap);

private:
    void drawText(Surface& surface, Paragraph::Line line, TextStyle style, double squeeze = 1);
    void drawShortened(Surface& surface, Paragraph::Line line, TextStyle style, double squeeze = 1);
    void drawLine(Surface& surface, Segment line, Stroke stroke);
    void drawFrame(Surface& surface, const Rect& frame, std::optional<Colour> fill);
    void drawBox(Surface& surface, BoxItem box);

    Host& host_;
    ScriptedPrinter& printer_;
    Fonts& fonts_;
    Typesetter typesetter_;
    KeptGeometry geometry_;
};

}  // namespace selvane::standin::lumbrant
