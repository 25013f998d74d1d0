#pragma once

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

private:
    NameMap<Value> values_;
};

}  // namespace selvane::standin
