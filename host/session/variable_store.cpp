/*
 * Keeps values in a hash map under Names made from spellings the store owns; get leaves the map as
 * it is, and set counts before it stores.
 */
#include "host/session/variable_store.h"

#include <algorithm>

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
    // Names compare by their hashes first, so the few watched ones cost next to nothing here.
    ++sets_;
    if (std::ranges::find(watched_, variable) != watched_.end()) ++watchedSets_;
    if (const auto found = values_.find(variable); found != values_.end()) {
        found->second = value;
    } else {
        // Only a first set adds a spelling: the key is made from the stored copy, whose place in
        // the deque stays put.
        values_.emplace(spellings_.emplace_back(variable.spelling()), value);
    }
}

void VariableStore::watch(Name variable) {
    if (std::ranges::find(watched_, variable) != watched_.end()) return;
    watched_.emplace_back(spellings_.emplace_back(variable.spelling()));
}

}  // namespace selvane::standin
