#pragma once

#include <tuple>
#include <utility>
#include <vector>

#include "exports/exports.h"
#include "layout/canvas.h"

// Turns a typed function into an entry point, by its parameter types:
//
//   Host&             takes no argument
//   Canvas            takes the drawing surface (nil: `PrzestrzenDruku`)
//   T&                takes an argument by reference, and writes it back
//   Arguments&        takes none, and gives all of them by position: for gathering flags into an option struct
//   any other T       takes the next argument, as `Input::as<T>` reads it
//
// `defaults` stand in, by position, for nil and missing arguments.
namespace selvane::exports {

inline const Value nil;

/// The positional arguments of one call, counted from 1.
class Arguments {
public:
    Arguments(Host& host, std::span<Value> values, std::span<const Value> defaults = {})
        : host_(host), values_(values), defaults_(defaults) {}

    Host& host() const { return host_; }
    Input operator[](int position) const;
    Canvas canvas(int position) const;
    /// Changes an argument that was passed by reference; does nothing for one that was left out.
    void set(int position, const Value& value) const;

private:
    Host& host_;
    std::span<Value> values_;
    std::span<const Value> defaults_;
};

namespace detail {

template <class... Parameters>
struct List {};

template <class Function>
struct Signature;
template <class Result, class... Parameters>
struct Signature<Result (*)(Parameters...)> {
    using All = List<Parameters...>;
};
template <class Result, class Self, class... Parameters>
struct Signature<Result (Self::*)(Parameters...)> {
    using Own = List<Parameters...>;
    using All = List<Self&, Parameters...>;
};
template <class Result, class Self, class... Parameters>
struct Signature<Result (Self::*)(Parameters...) const> : Signature<Result (Self::*)(Parameters...)> {};
template <class Lambda>
struct Signature {
    using All = typename Signature<decltype(&Lambda::operator())>::Own;
};

/// Holds one parameter's value for the time of the call.
template <class Parameter, class T = std::remove_cvref_t<Parameter>>
struct Slot {
    Slot(Arguments& arguments, int& taken) : position(++taken), value(arguments[position].template as<T>()) {}
    void writeBack(Arguments& arguments) const {
        if constexpr (std::is_same_v<Parameter, T&>) arguments.set(position, toValue(value));
    }
    int position;
    T value;
};

template <class T>
struct Given {
    void writeBack(Arguments& /*arguments*/) const {}
    T value;
};
template <class Parameter>
struct Slot<Parameter, Host> : Given<Host&> {
    Slot(Arguments& arguments, int& /*taken*/) : Given{arguments.host()} {}
};
template <class Parameter>
struct Slot<Parameter, Arguments> : Given<Arguments&> {
    Slot(Arguments& arguments, int& /*taken*/) : Given{arguments} {}
};
template <class Parameter>
struct Slot<Parameter, Canvas> : Given<Canvas> {
    Slot(Arguments& arguments, int& taken) : Given{arguments.canvas(++taken)} {}
};

/// How many positional values a parameter takes; unset for `Arguments&`, which takes them all.
template <class Parameter, class T = std::remove_cvref_t<Parameter>>
constexpr std::optional<int> positionsOf() {
    if constexpr (std::is_same_v<T, Arguments>) return std::nullopt;
    return std::is_same_v<T, Host> ? 0 : 1;
}

template <class... Parameters>
constexpr std::optional<int> positionsOf(List<Parameters...> /*parameters*/) {
    constexpr std::optional<int> each[] = {positionsOf<Parameters>()..., 0};
    int all = 0;
    for (const std::optional<int> taken : each) {
        if (!taken) return std::nullopt;
        all += *taken;
    }
    return all;
}

/// Reads the parameters from left to right, calls `function`, and hands its result, or nil, to `finish`.
template <class... Parameters>
auto invoke(const auto& function, List<Parameters...> /*parameters*/, Arguments& arguments, const auto& finish) {
    [[maybe_unused]] int taken = 0;
    std::tuple<Slot<Parameters>...> slots{Slot<Parameters>(arguments, taken)...};
    const auto call = [&](auto&... slot) -> decltype(auto) { return function(slot.value...); };
    // Chosen outside the generic lambda: clang would otherwise also compile the branch that is not taken.
    auto result = [&] {
        if constexpr (std::is_void_v<decltype(std::apply(call, slots))>) {
            std::apply(call, slots);
            return finish(nil);
        } else {
            return finish(std::apply(call, slots));
        }
    }();
    std::apply([&](const auto&... slot) { (slot.writeBack(arguments), ...); }, slots);
    return result;
}

inline constexpr auto asValue = [](const auto& result) { return toValue(result); };

template <class Function>
std::function<Value(Host&, std::span<Value>)> bind(Function function, Value::Array defaults) {
    return [function, defaults = std::move(defaults)](Host& host, std::span<Value> values) {
        Arguments arguments(host, values, defaults);
        return detail::invoke(function, typename Signature<Function>::All(), arguments, asValue);
    };
}

}  // namespace detail

template <EntryKind kind>
inline constexpr auto entryOfKind =
    [](Name name, auto function, std::string_view description, Value::Array defaults = {}) {
        using Parameters = typename detail::Signature<decltype(function)>::All;
        return EntryPoint{.name = name,
                          .kind = kind,
                          .description = description,
                          .function = detail::bind(function, std::move(defaults)),
                          .mostArguments = detail::positionsOf(Parameters())};
    };

/// `printout("DRUKUJMWZ", DRUKUJMWZ, "Goods issue note")`, and the other kinds alike.
inline constexpr auto printout = entryOfKind<EntryKind::Printout>;
inline constexpr auto window = entryOfKind<EntryKind::Window>;
inline constexpr auto block = entryOfKind<EntryKind::Block>;
inline constexpr auto helper = entryOfKind<EntryKind::Helper>;

/// For an entry point that reads its values by position itself (by `Arguments&`), which its parameters cannot tell:
/// the most that it takes, or `EntryPoint::anyNumber`.
inline EntryPoint taking(int most, EntryPoint entry) {
    entry.mostArguments = most;
    return entry;
}

using Entries = std::vector<EntryPoint>;

}  // namespace selvane::exports
