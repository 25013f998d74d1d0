#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/value.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

namespace selvane {

/// A Value that knows where it came from, so that a wrong one is reported as
/// "argument 1:Filtr[5]: expected a date, got a text".
///
///     const Date from = window["Filtr"][5].date();
class Input {
public:
    Input() = default;
    Input(Value value, std::string origin) : value_(std::move(value)), origin_(std::move(origin)) {}

    const Value& value() const { return value_; }
    bool is(Value::Kind kind) const { return value_.is(kind); }
    bool isNil() const { return value_.isNil(); }
    bool isTrue() const { return value_.isTrue(); }
    bool isEmpty() const { return value_.isEmpty(); }

    bool logical() const;
    double number() const;
    /// A number with its fraction cut off.
    int integer() const;
    Text text() const;
    Date date() const;
    /// An array {x, y}.
    Point point() const;

    /// The length of an array.
    int size() const;
    /// An element of an array, counted from 1 as the host does; nil where the array has none.
    Input operator[](int position) const;
    std::vector<Input> elements() const;

    /// A member of an object, or the result of its method without arguments.
    Input operator[](const char* member) const { return call(member, {}); }
    Input call(Name method, Value::Array arguments) const;
    Object& object() const;

    /// Reads any of the types above, an enum (from its number), `std::optional` (from nil), `std::vector`,
    /// `std::shared_ptr` to a kind of Object, or a struct that offers `static T read(const Input&)`.
    template <class T>
    T as() const;

    /// As `as`, with a default for nil.
    template <class T>
    T orElse(T fallback) const {
        return isNil() ? fallback : as<T>();
    }
    Text orElse(const char* fallback) const { return orElse<Text>(fallback); }

    /// Throws an Error that names this input.
    [[noreturn]] void reject(const std::string& reason) const;

    /// As `Input(value, origin).as<T>()`, but a value that is already a sound T, as a stored field nearly always is,
    /// is taken without spelling out where it came from.
    template <class T>
    static T read(Value value, Name origin);

private:
    const Value& expect(Value::Kind kind) const;

    Value value_;
    std::string origin_;
};

template <class T, template <class...> class Template>
inline constexpr bool isInstanceOf = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool isInstanceOf<Template<Arguments...>, Template> = true;

// Inline, and so hidden: each program instantiates it for its own types.
template <class T>
inline T Input::as() const {
    if constexpr (std::is_same_v<T, Input>) {
        return *this;
    } else if constexpr (std::is_same_v<T, Value>) {
        return value_;
    } else if constexpr (std::is_same_v<T, bool>) {
        return logical();
    } else if constexpr (std::is_same_v<T, double>) {
        return number();
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        return static_cast<T>(integer());
    } else if constexpr (std::is_same_v<T, Text>) {
        return text();
    } else if constexpr (std::is_same_v<T, Date>) {
        return date();
    } else if constexpr (std::is_same_v<T, Point>) {
        return point();
    } else if constexpr (isInstanceOf<T, std::optional>) {
        return isNil() ? T() : T(as<typename T::value_type>());
    } else if constexpr (isInstanceOf<T, std::vector>) {
        T all;
        for (const Input& element : elements()) all.push_back(element.as<typename T::value_type>());
        return all;
    } else if constexpr (isInstanceOf<T, std::shared_ptr>) {
        auto typed = std::dynamic_pointer_cast<typename T::element_type>(expect(Value::Kind::Object).object());
        if (!typed) reject("an object of the wrong class");
        return typed;
    } else {
        return T::read(*this);
    }
}

template <class T>
inline T Input::read(Value value, Name origin) {
    if constexpr (std::is_same_v<T, double> || std::is_same_v<T, int> || std::is_enum_v<T>) {
        const double number = value.is(Value::Kind::Number) ? value.number() : std::numeric_limits<double>::quiet_NaN();
        if constexpr (std::is_same_v<T, double>) {
            if (std::isfinite(number)) return number;
        } else if (std::abs(number) < std::numeric_limits<int>::max()) {
            return static_cast<T>(static_cast<int>(number));
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value.is(Value::Kind::Logical)) return value.logical();
    } else if constexpr (std::is_same_v<T, Text>) {
        if (value.is(Value::Kind::Text)) return std::move(value).text();
    } else if constexpr (std::is_same_v<T, Date>) {
        if (value.is(Value::Kind::Date)) return value.date();
    }
    return Input(std::move(value), origin.str()).as<T>();
}

/// The way back: whatever `Input::as` reads, and a struct that offers `Value toValue() const`.
template <class T>
Value toValue(const T& typed) {
    if constexpr (std::is_same_v<T, Input>) {
        return typed.value();
    } else if constexpr (std::is_same_v<T, Point>) {
        return Value::arrayOf({typed.x, typed.y});
    } else if constexpr (isInstanceOf<T, std::optional>) {
        return typed ? toValue(*typed) : Value();
    } else if constexpr (isInstanceOf<T, std::vector>) {
        Value::Array elements;
        for (const auto& element : typed) elements.push_back(toValue<typename T::value_type>(element));
        return Value::arrayOf(std::move(elements));
    } else if constexpr (std::is_convertible_v<T, Value>) {
        return typed;
    } else {
        return typed.toValue();
    }
}

}  // namespace selvane

#pragma GCC visibility pop
