/*
 * Answers messages by name from a table of values and a table of callables, and throws an Error
 * for a name in neither.
 */
#include "host/session/plain_object.h"

#include <algorithm>

#include "host/session/excerpt.h"
#include "platform/error.h"

namespace selvane::standin {

void PlainObject::addMember(Name member, Value value) {
    members_[member.str()] = std::move(value);
}

void PlainObject::addMethod(Name name, Method method) {
    methods_[name.str()] = std::move(method);
}

void PlainObject::addClass(Name className) {
    classes_.push_back(className.str());
}

void PlainObject::copyMembers(const PlainObject& other) {
    // A member of the same name is overwritten and the others stay; methods and classes are not
    // taken over.
    for (const auto& [name, value] : other.members_) members_[name] = value;
}

Value PlainObject::send(Name message, std::span<Value> arguments) {
    // Looked up first, so a member hides a method of the same name, whichever was added last.
    if (const auto member = members_.find(message); member != members_.end()) return member->second;
    if (const auto method = methods_.find(message); method != methods_.end()) return method->second(arguments);
    // The job names what it asks for, so the name is shown as a job's input is.
    throw Error("no member or method " + excerpt(message.str()));
}

void PlainObject::assign(Name member, const Value& value) {
    const auto found = members_.find(member);
    // Assigning makes no new member, so a name that only a method has fails here too.
    if (found == members_.end()) throw Error("no assignable member " + excerpt(member.str()));
    found->second = value;
}

bool PlainObject::isDerivedFrom(Name className) const {
    return std::find(classes_.begin(), classes_.end(), className) != classes_.end();
}

}  // namespace selvane::standin
