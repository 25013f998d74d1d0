#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/name_map.h"
#include "platform/value.h"

namespace selvane::standin {

/// A host object made of named parts: a settings object, or a window as a job describes it.
class PlainObject : public Object {
public:
    using Method = std::function<Value(std::span<Value>)>;

    /// A member answers whatever the arguments, so it also serves as a method with one answer.
    void addMember(Name member, Value value);
    void addMethod(Name name, Method method);
    void addClass(Name className);
    /// Takes the values of all the members of `other`.
    void copyMembers(const PlainObject& other);

    Value send(Name message, std::span<Value> arguments) override;
    void assign(Name member, const Value& value) override;
    bool isDerivedFrom(Name className) const override;

private:
    NameMap<Value> members_;
    NameMap<Method> methods_;
    std::vector<std::string> classes_;
};

}  // namespace selvane::standin
