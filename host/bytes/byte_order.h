#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

// The parts of a file's bytes, each read only where it lies wholly within them: a file cut short or overwritten names
// offsets and sizes that may point anywhere. Fonts and PNG images write their numbers with the most significant byte
// first, DBF tables and their memos mostly with the least.
namespace selvane::standin {

/// The `size` bytes at `offset`, or nothing when they do not all lie within `bytes`.
constexpr std::optional<std::string_view> bytesAt(std::string_view bytes, std::uint64_t offset, std::uint64_t size) {
    if (offset > bytes.size() || size > bytes.size() - offset) return std::nullopt;
    return bytes.substr(offset, size);
}

namespace byte_order_detail {

template <std::integral Number>
constexpr std::string_view numberAt(std::string_view bytes, std::size_t at) {
    const std::optional<std::string_view> number = bytesAt(bytes, at, sizeof(Number));
    if (!number) throw std::out_of_range("a number is read past the end of its bytes");
    return *number;
}

/// A signed number takes the bits of its unsigned twin as they are.
template <std::integral Number, class Bytes>
constexpr Number numberOf(Bytes mostSignificant, Bytes end) {
    std::make_unsigned_t<Number> value = 0;
    for (; mostSignificant != end; ++mostSignificant) {
        value = static_cast<std::make_unsigned_t<Number>>(value << 8U | static_cast<unsigned char>(*mostSignificant));
    }
    return static_cast<Number>(value);
}

}  // namespace byte_order_detail

/// The number in the sizeof(Number) bytes at `at`, the most significant first. Throws std::out_of_range, and reads
/// nothing, when they do not all lie within `bytes`.
template <std::integral Number>
constexpr Number bigEndian(std::string_view bytes, std::size_t at) {
    const std::string_view number = byte_order_detail::numberAt<Number>(bytes, at);
    return byte_order_detail::numberOf<Number>(number.begin(), number.end());
}

/// The same with the least significant byte first.
template <std::integral Number>
constexpr Number littleEndian(std::string_view bytes, std::size_t at) {
    const std::string_view number = byte_order_detail::numberAt<Number>(bytes, at);
    return byte_order_detail::numberOf<Number>(number.rbegin(), number.rend());
}

}  // namespace selvane::standin
