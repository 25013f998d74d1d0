/*
 * Checks a value's kind as it is read and throws an Error that starts with where the value came
 * from. Indexing and calls yield new inputs with a longer origin, such as "x[2]:name", so a
 * failure deep inside still names its place.
 */
#include "platform/input.h"

#include <cmath>
#include <limits>

#include "platform/error.h"

namespace selvane {

using Kind = Value::Kind;

void Input::reject(const std::string& reason) const {
    throw Error(origin_ + ": " + reason);
}

const Value& Input::expect(Kind kind) const {
    if (!is(kind)) reject("expected " + describe(kind) + ", got " + describe(value_.kind()));
    return value_;
}

bool Input::logical() const {
    return expect(Kind::Logical).logical();
}

double Input::number() const {
    const double number = expect(Kind::Number).number();
    if (!std::isfinite(number)) reject("the number is not finite");
    return number;
}

int Input::integer() const {
    // The largest int itself is refused too, on either side of zero; fractions are cut towards
    // zero, so -2.7 gives -2.
    if (std::abs(number()) >= std::numeric_limits<int>::max()) reject("the number is too large");
    return static_cast<int>(number());
}

Text Input::text() const {
    return expect(Kind::Text).text();
}

Date Input::date() const {
    return expect(Kind::Date).date();
}

Point Input::point() const {
    return {(*this)[1].number(), (*this)[2].number()};
}

int Input::size() const {
    return static_cast<int>(expect(Kind::Array).array().size());
}

Input Input::operator[](int position) const {
    // Positions count from 1. One outside the array gives an empty value, not an error, but size()
    // is asked first and rejects what is no array.
    const bool present = position <= size() && position >= 1;
    return {present ? value_.array()[static_cast<std::size_t>(position - 1)] : Value(),
            origin_ + "[" + std::to_string(position) + "]"};
}

std::vector<Input> Input::elements() const {
    std::vector<Input> all;
    for (int position = 1; position <= size(); ++position) all.push_back((*this)[position]);
    return all;
}

Object& Input::object() const {
    return *expect(Kind::Object).object();
}

Input Input::call(Name method, Value::Array arguments) const {
    // Fetched outside the try, so that its own rejection does not get the origin twice.
    Object& receiver = object();
    try {
        return {receiver.send(method, arguments), origin_ + ":" + method.str()};
    } catch (const Error& error) {
        reject(error.what());
    }
}

}  // namespace selvane
