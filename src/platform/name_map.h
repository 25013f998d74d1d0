#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/name.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

namespace selvane {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(Name name) const { return name.hash(); }
};

struct NameEqual {
    using is_transparent = void;
    bool operator()(Name a, Name b) const { return a == b; }
};

/// A case-blind map that owns its keys; `find` and `contains` take a Name without copying it.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, NameEqual>;

}  // namespace selvane

#pragma GCC visibility pop
