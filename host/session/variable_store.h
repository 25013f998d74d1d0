#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/name_map.h"
#include "platform/runtime.h"

namespace selvane::standin {

/// The global variables, among them the settings objects. It starts with the defaults of "defaults.h".
class VariableStore : public Variables {
public:
    VariableStore();
    VariableStore(const VariableStore&) = delete;
    VariableStore& operator=(const VariableStore&) = delete;

    Value get(Name variable) override;
    void set(Name variable, const Value& value) override;
    std::optional<std::uint64_t> setsSoFar() override { return sets_; }
    /// True also for a variable that holds nil.
    bool has(Name variable) const { return values_.contains(variable); }

    /// From now on every set of `variable` counts in `watchedSets`, so that what is worked out from a few variables
    /// can be kept until one of them is set again.
    void watch(Name variable);
    /// How often one of the watched variables has been set, whatever the value.
    std::uint64_t watchedSets() const { return watchedSets_; }

private:
    /// Printouts spell most names as they were first set, and bytes compare faster than letters without case.
    struct SameName {
        bool operator()(Name a, Name b) const {
            return a.hash() == b.hash() && (a.spelling() == b.spelling() || a == b);
        }
    };

    /// Every variable that was ever set, in a deque, so that the names in `values_` and `watched_` stay valid.
    std::deque<std::string> spellings_;
    /// Keyed by Names rather than strings: a Name carries its hash, where a string key would be hashed again at
    /// every node that a lookup passes, and printouts read variables for every item that they draw.
    std::unordered_map<Name, Value, NameHash, SameName> values_;
    std::vector<Name> watched_;
    std::uint64_t watchedSets_ = 0;
    std::uint64_t sets_ = 0;
};

}  // namespace selvane::standin
