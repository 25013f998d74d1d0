#pragma once

#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/date.h"
#include "platform/name.h"
#include "platform/text.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

namespace selvane {

class Object;

/// A dynamic value of the host. It belongs at the edges (arguments, variables, host objects): read it with `Input`.
/// Arrays and objects are shared, so a change made through one copy shows in all.
class Value {
public:
    enum class Kind { Nil, Logical, Number, Text, Date, Array, Object };
    using Array = std::vector<Value>;

    Value() = default;
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    Value(T scalar) {
        if constexpr (std::is_same_v<T, bool>) {
            held_ = scalar;
        } else {
            held_ = static_cast<double>(scalar);
        }
    }
    Value(Text text) : held_(std::move(text)) {}
    Value(const char* utf8) : Value(Text(utf8)) {}
    Value(Date date) : held_(date) {}
    template <class T>
        requires std::is_base_of_v<Object, T>
    Value(std::shared_ptr<T> object) {
        if (object) held_ = std::shared_ptr<Object>(std::move(object));
    }
    static Value arrayOf(Array elements);

    // Out of line, so that the variant's machinery is compiled once.
    // Inline, as every field read makes and drops a value.
    Value(const Value&) = default;
    Value(Value&&) noexcept = default;
    Value& operator=(const Value&) = default;
    Value& operator=(Value&&) noexcept = default;
    ~Value() = default;

    Kind kind() const { return static_cast<Kind>(held_.index()); }
    bool is(Kind wanted) const { return kind() == wanted; }
    bool isNil() const { return is(Kind::Nil); }
    /// Exactly the logical true; every other value, of any kind, counts as false.
    bool isTrue() const { return is(Kind::Logical) && logical(); }
    /// Nil, false, 0, a blank text, the empty date or an array without elements.
    bool isEmpty() const;

    /// Each throws Error when the value is of another kind.
    bool logical() const;
    double number() const;
    const Text& text() const&;
    /// The text itself, taken out of a value that is not needed any more.
    Text text() &&;
    Date date() const;
    Array& array() const;
    const std::shared_ptr<Object>& object() const;

    /// Arrays are equal by their elements, objects by identity.
    friend bool operator==(const Value& a, const Value& b);

private:
    template <Kind wanted>
    const auto& get() const {
        const auto* held = std::get_if<static_cast<std::size_t>(wanted)>(&held_);
        if (held == nullptr) refuse(wanted);
        return *held;
    }
    [[noreturn]] void refuse(Kind wanted) const;

    std::variant<std::monostate, bool, double, Text, Date, std::shared_ptr<Array>, std::shared_ptr<Object>> held_;
};

// Inline, for the fields of every record are read through them.
inline bool Value::logical() const {
    return get<Kind::Logical>();
}
inline double Value::number() const {
    return get<Kind::Number>();
}
inline const Text& Value::text() const& {
    return get<Kind::Text>();
}
inline Text Value::text() && {
    get<Kind::Text>();
    return std::move(*std::get_if<Text>(&held_));
}
inline Date Value::date() const {
    return get<Kind::Date>();
}

bool operator==(const Value& a, const Value& b);

/// "a number", "nil": for error messages.
std::string describe(Value::Kind kind);
std::ostream& operator<<(std::ostream& out, const Value& value);

/// An object whose members and methods are reached by name: the host's windows and settings, and our exported classes.
class Object {
public:
    virtual ~Object() = default;

    /// Reads a member or calls a method; the caller need not know which it is. A method may change the arguments
    /// that it takes by reference. Throws Error for an unknown name.
    virtual Value send(Name message, std::span<Value> arguments);
    /// Throws Error for an unknown or read-only member.
    virtual void assign(Name member, const Value& value);
    /// True for the object's own class and all that it inherits from.
    virtual bool isDerivedFrom(Name className) const;
};

}  // namespace selvane

#pragma GCC visibility pop
