#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/name_map.h"
#include "platform/runtime.h"

namespace selvane::standin {

/// The global variables, among them the settings objects. It starts with the defaults of "defaults.h".
class VariableStore : public Variables {
public:
    VariableStore();

    Value get(Name variable) override;
    void set(Name variable, const Value& value) override;
    /// True also for a variable that holds nil.
    bool has(Name variable) const { return values_.contains(variable); }

    /// From now on every set of `variable` counts in `watchedSets`, so that what is worked out from a few variables
    /// can be kept until one of them is set again.
    void watch(Name variable);
    /// How often one of the watched variables has been set, whatever the value.
    std::uint64_t watchedSets() const { return watchedSets_; }

private:
    NameMap<Value> values_;
    std::deque<std::string> watchedSpellings_;  ///< A deque, so that the names in `watched_` stay valid.
    std::vector<Name> watched_;
    std::uint64_t watchedSets_ = 0;
};

}  // namespace selvane::standin
