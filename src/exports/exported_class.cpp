/*
 * Turns a ClassTable into objects that the host sends messages to: one object stands for the
 * class, and each instance wraps one C++ object. A message goes through `send` to the virtual
 * `dispatch`. An instance looks in its methods first, then in the class's factories and class
 * methods, and last in Object. The class object and the instances it makes share one table, which
 * lives as long as any of them.
 */
#include "exports/exported_class.h"

#include "platform/name.h"

namespace selvane::exports {
namespace {

class ClassObject : public Object {
public:
    ClassObject(Host& host, std::shared_ptr<const ClassTable> table) : host_(host), table_(std::move(table)) {}

    // An Error thrown anywhere below, by a method of an instance too, gets the class and message
    // in front here, once per send. Other exceptions pass through unchanged.
    Value send(Name message, std::span<Value> arguments) override {
        try {
            return dispatch(message, arguments);
        } catch (const Error& error) {
            throw Error(table_->name.str() + ":" + shownName(message) + ": " + error.what());
        }
    }

    bool isDerivedFrom(Name className) const override { return className == table_->name; }
    Name name() const { return table_->name; }

    /// The most values that the function that answers `message` takes, found in the order that `dispatch` follows.
    virtual std::optional<int> taking(Name message) const {
        const auto found = table_->classTaking.find(message);
        return found != table_->classTaking.end() ? found->second : std::nullopt;
    }

protected:
    virtual Value dispatch(Name message, std::span<Value> arguments) {
        // Factories come before class methods, so a name that stands in both makes an instance.
        if (const auto found = table_->factories.find(message); found != table_->factories.end()) {
            return newInstance(host_, table_, found->second(host_, arguments));
        }
        const auto found = table_->classMethods.find(message);
        // The qualified call is not virtual. Through the virtual `send` an unknown message would
        // come back here without end.
        return found != table_->classMethods.end() ? found->second(host_, arguments) : Object::send(message, arguments);
    }

    Host& host() const { return host_; }
    const ClassTable& table() const { return *table_; }

private:
    Host& host_;
    std::shared_ptr<const ClassTable> table_;
};

/// An instance answers to its class's methods as well.
class Instance : public ClassObject, public std::enable_shared_from_this<Instance> {
public:
    Instance(Host& host, std::shared_ptr<const ClassTable> table, std::shared_ptr<void> self)
        : ClassObject(host, std::move(table)), self_(std::move(self)) {}

    void assign(Name member, const Value& value) override {
        const auto found = table().setters.find(member);
        if (found == table().setters.end()) return Object::assign(member, value);
        // Assignment does not pass through the catch in `send`, so the value carries the
        // "class:member" text itself.
        found->second(self_.get(), {value, table().name.str() + ":" + member.str()});
    }

    const std::shared_ptr<void>& self() const { return self_; }

    std::optional<int> taking(Name message) const override {
        const auto found = table().methodTaking.find(message);
        return found != table().methodTaking.end() ? found->second : ClassObject::taking(message);
    }

private:
    Value dispatch(Name message, std::span<Value> arguments) override {
        const auto found = table().methods.find(message);
        if (found == table().methods.end()) return ClassObject::dispatch(message, arguments);
        const Value result = found->second(self_.get(), host(), arguments);
        // The method has already run, and its result is dropped for a chained name.
        // `shared_from_this` needs an instance owned by a shared pointer, as `newInstance` makes
        // it.
        return table().chained.contains(message) ? Value(shared_from_this()) : result;
    }

    std::shared_ptr<void> self_;
};

}  // namespace

Value newClassObject(Host& host, std::shared_ptr<const ClassTable> table) {
    return std::make_shared<ClassObject>(host, std::move(table));
}

Value newInstance(Host& host, std::shared_ptr<const ClassTable> table, std::shared_ptr<void> self) {
    // Methods and setters use the inner pointer without a test, so a null one must become nil
    // here.
    if (!self) return nil;
    return std::make_shared<Instance>(host, std::move(table), std::move(self));
}

std::shared_ptr<void> instanceOf(Name className, const Input& input) {
    const auto instance = input.as<std::shared_ptr<Instance>>();
    // `ExportedClass::unwrap` casts the void pointer to its T on the strength of this comparison
    // alone, so one class name must stand for one C++ type.
    if (!instance->isDerivedFrom(className)) input.reject("expected an object of " + className.str());
    return instance->self();
}

}  // namespace selvane::exports

namespace selvane {

std::optional<MessageTaking> messageTaking(const Value& receiver, Name message) {
    if (!receiver.is(Value::Kind::Object)) return std::nullopt;
    // Objects of other kinds fail this cast. `taking` is virtual, so an instance counts its own
    // methods before the class's.
    const auto object = std::dynamic_pointer_cast<exports::ClassObject>(receiver.object());
    if (!object) return std::nullopt;
    const std::optional<int> most = object->taking(message);
    if (!most) return std::nullopt;
    return MessageTaking{.name = object->name().str() + ":" + shownName(message), .most = *most};
}

}  // namespace selvane
