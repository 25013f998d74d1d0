// One page of text with bare Cairo: the least that a process writing a PDF must cost.
#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: bare_page OUT.pdf\n", stderr);
        return 2;
    }
    cairo_surface_t* surface = cairo_pdf_surface_create(argv[1], 595, 842);
    cairo_t* context = cairo_create(surface);
    cairo_select_font_face(context, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, 9);
    for (int line = 0; line < 60; ++line) {
        cairo_move_to(context, 40, 60 + line * 12);
        cairo_show_text(context, "Faktura VAT nr FA/1/03/2026, pozycja towarowa, ilość, cena, wartość netto");
    }
    cairo_destroy(context);
    cairo_surface_finish(surface);
    const int failed = cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return failed;
}
