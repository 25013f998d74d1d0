#include "host/session/variable_store.h"

#include "host/session/defaults.h"

namespace selvane::standin {

VariableStore::VariableStore() {
    setDefaults(*this);
}

Value VariableStore::get(Name variable) {
    const auto found = values_.find(variable);
    return found == values_.end() ? Value() : found->second;
}

void VariableStore::set(Name variable, const Value& value) {
    if (const auto found = values_.find(variable); found != values_.end()) {
        found->second = value;
    } else {
        values_.emplace(variable.str(), value);
    }
}

}  // namespace selvane::standin
