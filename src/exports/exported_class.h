#pragma once

#include <memory>

#include "exports/binding.h"
#include "platform/name_map.h"

namespace selvane::exports {

/// What an exported class answers to, with its type erased.
struct ClassTable {
    Name name;
    NameMap<std::function<std::shared_ptr<void>(Host&, std::span<Value>)>> factories;
    NameMap<std::function<Value(Host&, std::span<Value>)>> classMethods;
    NameMap<std::function<Value(void*, Host&, std::span<Value>)>> methods;
    NameMap<std::function<void(void*, const Input&)>> setters;
    NameMap<bool> chained;  ///< The methods that answer with their own object.
    /// The most positional values that each factory and class method takes, unset for one that reads them all by
    /// position; and that each method takes, which every method states.
    NameMap<std::optional<int>> classTaking;
    NameMap<int> methodTaking;
};

Value newClassObject(Host& host, std::shared_ptr<const ClassTable> table);
Value newInstance(Host& host, std::shared_ptr<const ClassTable> table, std::shared_ptr<void> self);
/// The C++ object inside an instance. Throws Error when `input` is not an instance of the named class.
std::shared_ptr<void> instanceOf(Name className, const Input& input);

/// The most positional values that a method which reads them by position itself (by `Arguments&`) takes, which its
/// parameters cannot tell: `.chained("Stworz", Takes{4}, build)`.
struct Takes {
    int most;
};

/// Offers a C++ class to the host by name. Functions take their parameters as "exports/binding.h" describes.
///
///     ExportedClass<Order>("ORDER").factory("new", makeOrder).method("Drukuj", &Order::Drukuj).entry("An order")
template <class T>
class ExportedClass {
public:
    explicit ExportedClass(Name name) { table_->name = name; }

    /// A class method that makes an instance: `function` returns a T or a shared pointer to one.
    template <class Function>
    ExportedClass& factory(Name name, Function function, Value::Array defaults = {}) {
        table_->factories[name.str()] = [=](Host& host, std::span<Value> values) {
            Arguments arguments(host, values, defaults);
            return detail::invoke(function, typename detail::Signature<Function>::All(), arguments,
                                  [](auto&& made) { return share(std::forward<decltype(made)>(made)); });
        };
        table_->classTaking[name.str()] = detail::positionsOf(typename detail::Signature<Function>::All());
        return *this;
    }

    /// How the host makes an object: `new` makes one, `Init` makes the object that it is sent to anew, both from the
    /// same arguments, and `INITCLASS` gives the class itself.
    template <class Make>
    ExportedClass& madeBy(Make make, Value::Array defaults = {}) {
        factory("new", make, defaults);
        classMethod("INITCLASS", [name = table_->name](Host& host) { return call(host, name); });
        return chained("Init", remaking(make, typename detail::Signature<Make>::All()), std::move(defaults));
    }

    template <class Function>
    ExportedClass& classMethod(Name name, Function function, Value::Array defaults = {}) {
        table_->classMethods[name.str()] = detail::bind(function, std::move(defaults));
        table_->classTaking[name.str()] = detail::positionsOf(typename detail::Signature<Function>::All());
        return *this;
    }

    /// `function` is a member function of T, or takes the T as its first parameter.
    template <class Function>
    ExportedClass& method(Name name, Function function, Value::Array defaults = {}) {
        constexpr std::optional<int> most = detail::positionsOf(ownParameters<Function>());
        static_assert(most.has_value(), "a method that reads its values by position says how many it takes: Takes{n}");
        return addMethod(name, function, std::move(defaults), *most);
    }
    template <class Function>
    ExportedClass& method(Name name, Takes takes, Function function) {
        return addMethod(name, function, {}, takes.most);
    }

    /// A method that gives the host the object itself, so that calls can be chained.
    template <class Function>
    ExportedClass& chained(Name name, Function function, Value::Array defaults = {}) {
        table_->chained[name.str()] = true;
        return method(name, function, std::move(defaults));
    }
    template <class Function>
    ExportedClass& chained(Name name, Takes takes, Function function) {
        table_->chained[name.str()] = true;
        return method(name, takes, function);
    }

    /// A public member, which the host can read and assign.
    template <class Member>
    ExportedClass& member(Name name, Member T::*pointer) {
        return property(
            name, [pointer](const T& self) { return self.*pointer; },
            [pointer](T& self, const Input& value) { self.*pointer = value.as<Member>(); });
    }

    /// A public member that is kept in another form inside.
    template <class Getter>
    ExportedClass& property(Name name, Getter get, std::function<void(T&, const Input&)> set) {
        table_->setters[name.str()] = [set](void* self, const Input& value) { set(*static_cast<T*>(self), value); };
        return method(name, get);
    }

    EntryPoint entry(std::string_view description) const {
        return {.name = table_->name,
                .kind = EntryKind::Class,
                .description = description,
                .function = [table = table_](Host& host, std::span<Value>) { return newClassObject(host, table); },
                .mostArguments = 0};
    }

    /// For instances that other entry points return or take.
    Value wrap(Host& host, std::shared_ptr<T> self) const { return newInstance(host, table_, std::move(self)); }
    std::shared_ptr<T> unwrap(const Input& input) const {
        return std::static_pointer_cast<T>(instanceOf(table_->name, input));
    }

private:
    template <class Function>
    static constexpr auto ownParameters() {
        return withoutFirst(typename detail::Signature<Function>::All());
    }

    template <class Function>
    ExportedClass& addMethod(Name name, Function function, Value::Array defaults, int most) {
        table_->methods[name.str()] = [=](void* self, Host& host, std::span<Value> values) {
            Arguments arguments(host, values, defaults);
            const auto bound = [&](auto&... rest) { return std::invoke(function, *static_cast<T*>(self), rest...); };
            return detail::invoke(bound, ownParameters<Function>(), arguments, detail::asValue);
        };
        table_->methodTaking[name.str()] = most;
        return *this;
    }

    static std::shared_ptr<T> share(T&& made) { return std::make_shared<T>(std::move(made)); }
    static std::shared_ptr<T> share(std::shared_ptr<T> made) { return made; }

    template <class Make, class... Parameters>
    static auto remaking(Make make, detail::List<Parameters...> /*parameters*/) {
        return [make](T& self, Parameters... parameters) { self = make(parameters...); };
    }

    template <class First, class... Rest>
    static constexpr detail::List<Rest...> withoutFirst(detail::List<First, Rest...> /*all*/) {
        return {};
    }

    std::shared_ptr<ClassTable> table_ = std::make_shared<ClassTable>();
};

}  // namespace selvane::exports
