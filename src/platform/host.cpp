/*
 * Reads and writes a name directly as a variable or, given an owner, as a member of the object
 * which that variable holds.
 */
#include "platform/host.h"

namespace selvane {

Value Host::get(Name name, Name owner) const {
    if (owner.empty()) return variables.get(name);
    return Input(variables.get(owner), owner.str()).call(name, {}).value();
}

void Host::put(Name name, Name owner, const Value& value) {
    if (owner.empty()) return variables.set(name, value);
    Input(variables.get(owner), owner.str()).object().assign(name, value);
}

}  // namespace selvane
