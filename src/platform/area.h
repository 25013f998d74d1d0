#pragma once

#include <functional>

#include "platform/document_key.h"
#include "platform/fields.h"
#include "platform/host.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

namespace selvane {

/// The current record of a work area. It is a view: it follows the area as that moves.
/// With area 0 it stands for a record that could not be looked up, and every field is empty.
class Record {
public:
    Record(Host& host, AreaNumber area) : host_(&host), area_(area) {}

    /// `row[WARTOSC_D]`. Texts come padded, as they are stored.
    template <class T>
    T operator[](const Field<T>& field) const {
        if (area_ == 0) return T();
        Value value = areas().FIELDGET(area_, field.name);
        try {
            return Input::read<T>(std::move(value), field.name);
        } catch (const Error&) {
            // Read again, for an error that names the table and the record as well as the field.
            return Input(areas().FIELDGET(area_, field.name), areas().placeOfField(area_, field.name)).as<T>();
        }
    }

    template <class T>
    bool has(const Field<T>& field) const {
        return area_ != 0 && areas().FIELDPOS(area_, field.name) > 0;
    }

    /// The document's own key, and the key of the document that it corrects.
    DocumentKey key() const;
    DocumentKey correctedKey() const;

    Host& host() const { return *host_; }
    AreaNumber number() const { return area_; }

protected:
    WorkAreas& areas() const { return host_->areas; }

private:
    Host* host_;
    AreaNumber area_;
};

/// A handle of a work area. Moving does not select it: business services need `select` first.
class Area : public Record {
public:
    using Record::Record;

    /// The selected area. Throws Error when there is none.
    static Area selected(Host& host);

    void select() const { areas().DBSELECTAREA(number()); }
    bool atEnd() const { return number() == 0 || areas().Eof(number()); }
    bool beforeStart() const { return areas().Bof(number()); }
    int position() const { return areas().RECNO(number()); }
    void goTo(int position) const { areas().DBGOTO(number(), position); }
    void goTop() const { areas().DBGOTOP(number()); }
    void skip(int records = 1) const { areas().DBSKIP(number(), records); }
    bool seek(const Value& key) const { return areas().DBSEEK(number(), key); }

    /// Whether the area shows any record. It is left where it was.
    bool hasRecords() const;
    /// Whether any record that the area shows passes `test`, for a question whose answer does not hang on the order:
    /// the records are met in the order of their file, which the host reads in turn. The area is left where it was.
    bool anyInFileOrder(const std::function<bool(const Record&)>& test) const;

    /// `for (const Record& row : area.fromTop())` walks the area to its end.
    struct Walk;
    Walk fromTop() const;
    Walk fromHere() const;
};

struct Area::Walk {
    struct End {};

    Walk begin() const { return *this; }
    static End end() { return {}; }
    const Record& operator*() const { return area; }
    void operator++() const { area.skip(); }
    bool operator==(End /*end*/) const { return area.atEnd(); }

    Area area;
};

/// The conditions that find a document, or its lines or payments.
std::vector<Condition> byKey(const DocumentKey& key);

}  // namespace selvane

#pragma GCC visibility pop
