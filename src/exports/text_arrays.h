#pragma once

#include "exports/exported_class.h"
#include "invoice/text/content/invoice_content.h"

// The members of the text-printer classes as the nested arrays that the host reads and assigns. What it reads is a
// copy: a change takes effect when the array is assigned back.
namespace selvane::exports {

/// The fields of each struct, in the order of its array.
// clang-format off
inline auto fieldsOf(textmode::Cell& x) { return std::tie(x.content, x.value); }
inline auto fieldsOf(textmode::Column& x) { return std::tie(x.title, x.width, x.summed, x.hidden, x.align, x.decimals); }
inline auto fieldsOf(textmode::CopyCaptions& x) { return std::tie(x.first, x.further); }
inline auto fieldsOf(textmode::Group& x) { return std::tie(x.key, x.label); }
inline auto fieldsOf(textmode::GroupSums& x) { return std::tie(x.groups, x.byColumn); }
inline auto fieldsOf(textmode::InformationLine& x) { return std::tie(x.label, x.value); }
inline auto fieldsOf(textmode::ReadySums& x) { return std::tie(x.titles, x.lists); }
inline auto fieldsOf(textmode::Remark& x) { return std::tie(x.caption, x.text); }
inline auto fieldsOf(textmode::Signature& x) { return std::tie(x.name, x.caption); }
inline auto fieldsOf(std::array<textmode::Signature, 2>& x) { return std::tie(x[0], x[1]); }
// clang-format on

Value encode(const textmode::CellContent& content);
void decode(const Input& input, textmode::CellContent& content);

/// An entry of the ready sums is a number or "".
Value encode(const std::optional<double>& entry);
void decode(const Input& input, std::optional<double>& entry);

/// A block is its title followed by its lines.
Value encode(const textmode::Block& block);
void decode(const Input& input, textmode::Block& block);
Value encode(const std::optional<textmode::Block>& block);
void decode(const Input& input, std::optional<textmode::Block>& block);

template <class T>
Value encode(T typed) {
    if constexpr (isInstanceOf<T, std::vector>) {
        Value::Array elements;
        for (const auto& element : typed) elements.push_back(encode(element));
        return Value::arrayOf(std::move(elements));
    } else if constexpr (requires { fieldsOf(typed); }) {
        return std::apply([](const auto&... field) { return Value::arrayOf({encode(field)...}); }, fieldsOf(typed));
    } else {
        return toValue(typed);
    }
}

template <class T>
void decode(const Input& input, T& typed) {
    if constexpr (isInstanceOf<T, std::vector>) {
        for (const Input& element : input.elements()) decode(element, typed.emplace_back());
    } else if constexpr (requires { fieldsOf(typed); }) {
        int position = 0;
        std::apply([&](auto&... field) { (decode(input[++position], field), ...); }, fieldsOf(typed));
    } else {
        typed = input.as<T>();
    }
}

template <class T>
T decoded(const Input& input) {
    T typed{};
    decode(input, typed);
    return typed;
}

template <class T, class Member>
void addArrayMember(ExportedClass<T>& exported, Name name, Member T::*pointer) {
    exported.property(
        name, [pointer](const T& self) { return encode(self.*pointer); },
        [pointer](T& self, const Input& value) { self.*pointer = decoded<Member>(value); });
}

}  // namespace selvane::exports
