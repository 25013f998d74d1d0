/*
 * Reads and changes the arguments of one call by position; defaults stand in when reading, but are
 * never written to.
 */
#include "exports/binding.h"

namespace selvane::exports {

Input Arguments::operator[](int position) const {
    // Position 1 is index 0. A position of 0 would wrap to a huge index, which the size checks
    // then treat as an argument left out.
    const auto index = static_cast<std::size_t>(position - 1);
    const bool given = index < values_.size() && !values_[index].isNil();
    const Value& fallback = index < defaults_.size() ? defaults_[index] : nil;
    return {given ? values_[index] : fallback, "argument " + std::to_string(position)};
}

Canvas Arguments::canvas(int position) const {
    const Input surface = (*this)[position];
    return surface.isNil() ? Canvas(host_) : Canvas(host_, surface.as<std::shared_ptr<Surface>>());
}

void Arguments::set(int position, const Value& value) const {
    const auto index = static_cast<std::size_t>(position - 1);
    if (index >= values_.size()) return;
    // An array is changed in place, since its owner may hold it elsewhere too.
    if (values_[index].is(Value::Kind::Array) && value.is(Value::Kind::Array)) {
        values_[index].array() = value.array();
    } else {
        values_[index] = value;
    }
}

}  // namespace selvane::exports
