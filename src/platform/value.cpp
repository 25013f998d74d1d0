/*
 * Holds the parts of Value that go beyond a plain read: the emptiness test, equality, the error
 * for a wrong kind, and the printed form. Arrays are handled recursively, since their elements are
 * Values too. Object's defaults refuse any member name, so a derived class answers for those it
 * knows.
 */
#include "platform/value.h"

#include <array>
#include <cstdio>
#include <ostream>

#include "platform/error.h"
#include "platform/numbers.h"

namespace selvane {

std::string shownName(Name name) {
    constexpr std::size_t longest = 80;
    std::string shown;
    for (const char c : name.spelling()) {
        const auto byte = static_cast<unsigned char>(c);
        // Cuts only where a character starts, so a multi-byte one is not split. The limit counts
        // bytes of output, escapes included, and a name of exactly 80 gets no ellipsis.
        const bool startsLetter = (byte & 0xC0) != 0x80;
        if (startsLetter && shown.size() >= longest) return shown + "…";
        if (byte < 0x20 || byte == 0x7F) {
            std::array<char, 8> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\u%04x", byte);
            shown += escaped.data();
        } else {
            shown += c;
        }
    }
    return shown;
}

Value Value::arrayOf(Array elements) {
    Value value;
    // Copies of the value share this one array, which is why array() can hand out a mutable
    // reference from a const value.
    value.held_ = std::make_shared<Array>(std::move(elements));
    return value;
}

void Value::refuse(Kind wanted) const {
    throw Error("expected " + describe(wanted) + ", got " + describe(kind()));
}

Value::Array& Value::array() const {
    return *get<Kind::Array>();
}

const std::shared_ptr<Object>& Value::object() const {
    return get<Kind::Object>();
}

bool Value::isEmpty() const {
    switch (kind()) {
        case Kind::Nil: return true;
        case Kind::Logical: return !logical();
        // An exact test, unlike isZero: 0.004 is not empty.
        case Kind::Number: return number() == 0;
        case Kind::Text: return text().blank();
        case Kind::Date: return date().empty();
        case Kind::Array: return array().empty();
        case Kind::Object: break;
    }
    return false;
}

bool operator==(const Value& a, const Value& b) {
    // Comparing held_ would compare the array pointers, so two arrays with the same elements would
    // differ. Texts compare with their padding: "A" is not "A ".
    if (a.is(Value::Kind::Array) && b.is(Value::Kind::Array)) return a.array() == b.array();
    return a.held_ == b.held_;
}

std::string describe(Value::Kind kind) {
    // The names follow the order of Kind, which in turn must match the order of the variant's
    // alternatives, as kind() is a cast of its index.
    constexpr std::array names{"nil", "a logical", "a number", "a text", "a date", "an array", "an object"};
    return names.at(static_cast<std::size_t>(kind));
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Logical: return out << (value.logical() ? "true" : "false");
        case Value::Kind::Number: return out << STRTRIM(value.number());
        case Value::Kind::Text: return out << '"' << value.text() << '"';
        case Value::Kind::Date: return out << value.date();
        case Value::Kind::Array: break;
        default: return out << describe(value.kind());
    }
    out << '[';
    const char* separator = "";
    for (const Value& element : value.array()) {
        // Elements print through this same operator, so nested arrays work: [1, "a", [nil]].
        out << separator << element;
        separator = ", ";
    }
    return out << ']';
}

Value Object::send(Name message, std::span<Value> /*arguments*/) {
    throw Error("no member or method " + shownName(message));
}

void Object::assign(Name member, const Value& /*value*/) {
    throw Error("no assignable member " + shownName(member));
}

bool Object::isDerivedFrom(Name /*className*/) const {
    return false;
}

}  // namespace selvane
