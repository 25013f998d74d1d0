#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/geometry.h"
#include "platform/value.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

// The host runtime: work areas, global variables, the clock and the drawing surface.
// Here and in the other interfaces a call that cannot be carried out throws Error.
namespace selvane {

/// The number of a work area; 0 stands for none.
using AreaNumber = int;

/// Cursors over the host's tables. An area may be filtered and ordered; deleted records never show.
/// Every call but `SELECT` throws for an area that is not open.
class WorkAreas {
public:
    virtual ~WorkAreas() = default;

    /// The selected area, whose current record the business services read.
    virtual AreaNumber SELECT() = 0;
    /// Selecting 0 leaves no area selected.
    virtual void DBSELECTAREA(AreaNumber area) = 0;

    /// The physical number of the current record; at the end of the area `LASTREC` + 1.
    virtual int RECNO(AreaNumber area) = 0;
    /// The physical number of records, whatever the filter.
    virtual int LASTREC(AreaNumber area) = 0;
    /// Goes to a physical record; a number that is none goes to the end.
    virtual void DBGOTO(AreaNumber area, int record) = 0;
    virtual void DBGOTOP(AreaNumber area) = 0;
    /// Forwards it stops at the end. Backwards it stops on the first record and makes `Bof` true.
    virtual void DBSKIP(AreaNumber area, int records) = 0;
    virtual bool Eof(AreaNumber area) = 0;
    virtual bool Bof(AreaNumber area) = 0;
    /// Goes to the first record whose key in the current order matches (for a text: starts with) `key`,
    /// or to the end.
    virtual bool DBSEEK(AreaNumber area, const Value& key) = 0;
    /// Chooses an index, counted from 1; 0 is the physical order.
    virtual void ORDSETFOCUS(AreaNumber area, int order) = 0;
    /// From now on, while `inFileOrder`, the area walks the records that it shows in the order of their file rather
    /// than in its own; where it stands is left to the next move. A question whose answer does not hang on the order
    /// then reads the file in turn. A host that has no cheaper way may keep the area's own order.
    virtual void walkInFileOrder(AreaNumber /*area*/, bool /*inFileOrder*/) {}

    /// The position of a field, counted from 1; 0 when the table has no such field.
    virtual int FIELDPOS(AreaNumber area, Name field) = 0;
    /// A field of the current record, a text padded to its width. At the end of the area every field is empty.
    virtual Value FIELDGET(AreaNumber area, Name field) = 0;
    /// Writes a field of the current record, which must be locked.
    virtual void FIELDPUT(AreaNumber area, Name field, const Value& value) = 0;

    /// How an error names a field of the current record, such as "…/OBROTYT.dbf, record 3, field LPARA": a host that
    /// knows more than the field's name says it. Only a field that holds the wrong kind of value asks.
    virtual std::string placeOfField(AreaNumber /*area*/, Name field) { return field.str(); }
};

/// The host's global variables. Printouts use the typed names of "platform/variables.h".
class Variables {
public:
    virtual ~Variables() = default;

    /// Nil for a variable that does not exist.
    virtual Value get(Name variable) = 0;
    virtual void set(Name variable, const Value& value) = 0;
    /// A count that grows with every `set` of any variable, so that what was read of one may be kept until it does;
    /// nothing from a host that does not count, whose variables are read again each time.
    virtual std::optional<std::uint64_t> setsSoFar() { return std::nullopt; }
};

class Clock {
public:
    virtual ~Clock() = default;

    virtual Date DATE() = 0;
    /// hh:mm:ss
    virtual Text TIME() = 0;
};

/// A sheet in its present orientation, in 0.1 mm.
struct Paper {
    Size size;
    Point printableFrom;  ///< The lower-left corner of what the device can print.
    Point printableTo;    ///< The upper-right corner.
};

struct Font {
    Text family;
    double height = 0;  ///< In 0.1 mm, as is the width.
    double width = 0;
    int characterSet = 0;
};

/// What one pass draws on, in 0.1 mm. It lives in `PrzestrzenDruku`, and every drawing call takes it.
class Surface : public Object {
public:
    /// The width of a text in a given font, in 0.1 mm.
    virtual double textWidth(const Font& font, const Text& text) = 0;
    /// Releases the device. Destroying twice is harmless; drawing afterwards is an error.
    virtual void destroy() = 0;
};

class Surfaces {
public:
    virtual ~Surfaces() = default;

    /// `device` is the value of `UrzadzenieDoPodgladu` or `Drukarka`.
    virtual std::shared_ptr<Surface> create(const Value& device, const Paper& paper) = 0;
};

struct Runtime {
    WorkAreas& areas;
    Variables& variables;
    Clock& clock;
    Surfaces& surfaces;
};

}  // namespace selvane

#pragma GCC visibility pop
