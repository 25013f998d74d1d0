#pragma once

#include <vector>

#include "platform/typed_names.h"

namespace selvane::standin {

/// A variable or setting, and the value that it starts with.
struct Default {
    template <class T>
    Default(const Variable<T>& variable, Value start) : name(variable.name), value(std::move(start)) {}

    Name name;
    Value value;
};

using Defaults = std::vector<Default>;

}  // namespace selvane::standin
