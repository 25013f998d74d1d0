#pragma once

#include "layout/continued_text.h"
#include "warehouse/documents/documents.h"

namespace selvane::warehouse_documents {

/// A text that runs on over pages goes no lower than this, which leaves room for a table's sums.
inline constexpr double lowestNoteY = 185;

/// A free text under the item table, in lines of 40 from the left edge. An empty one takes a line.
class Note {
public:
    struct Widths {
        double measured = 1150;
        double printed = measured;
    };

    Note(const Canvas& canvas, Text text, Widths widths);
    Note(const Canvas& canvas, Text text) : Note(canvas, std::move(text), Widths{}) {}

    double height() const { return height_; }
    /// Prints it whole if it ends on the field, and otherwise as much of the rest as the page takes.
    Progress print(Page& page);
    /// A section that waits for the next page unless `fits`, and is divided only when it is taller than a page.
    Section section(std::function<bool(const Page&)> fits) const;

private:
    Text text_;
    double width_;
    double height_;
    ContinuedText rest_;
};

/// The notes and the reason of the current document, an issue note or a receipt.
struct Remarks {
    Notes notes;
    Text reason;

    static Remarks read(const Record& document, DocumentForm form);
};

/// The left column of a summary: a note, if there is one, and the reason for a correction under its caption.
class SideNotes {
public:
    SideNotes(const Canvas& canvas, std::optional<Note> note, const Text& reason);

    /// The section of both columns, which begin 50 below y. It needs `room` beside the reason's, and at least what
    /// either column takes. `summary` must do nothing but draw.
    Section beside(Draw summary, double room) const;

private:
    std::vector<Note> notes_;
    double noteHeight_ = 0;
    double reasonHeight_ = 0;
};

}  // namespace selvane::warehouse_documents
