/*
 * Reads whole numbers and slices out of byte strings at given offsets and checks both the values
 * and the refusals at the end of the bytes. The two number readers throw `std::out_of_range` where
 * `bytesAt` gives an empty optional. The tests share two constant views, the second a prefix of
 * the first, and depend on no order.
 */
#include "host/bytes/byte_order.h"

#include <gmock/gmock.h>

#include <limits>

namespace selvane::test {
namespace {

using standin::bigEndian;
using standin::bytesAt;
using standin::littleEndian;

// No byte value occurs twice, so a read from a wrong offset or in the wrong order gives a
// different number. The last two have their high bit set, which the signed reads need.
constexpr std::string_view bytes("\x01\x02\x03\x04\x05\x06\x07\x08\xFF\xFE", 10);
/// Its end lies within memory that holds more: a read past it finds 0x04 there rather than failing.
constexpr std::string_view three = bytes.substr(0, 3);

TEST(ByteOrder, ReadsEachWidthInBothOrders) {
    EXPECT_EQ(bigEndian<std::uint8_t>(bytes, 8), 0xFF);
    EXPECT_EQ(littleEndian<std::uint8_t>(bytes, 8), 0xFF);
    EXPECT_EQ(bigEndian<std::uint16_t>(bytes, 0), 0x0102);
    EXPECT_EQ(littleEndian<std::uint16_t>(bytes, 0), 0x0201);
    // The offset is no multiple of the width: a number may begin at any byte.
    EXPECT_EQ(bigEndian<std::uint32_t>(bytes, 1), 0x0203'0405U);
    EXPECT_EQ(littleEndian<std::uint32_t>(bytes, 1), 0x0504'0302U);
    EXPECT_EQ(bigEndian<std::uint64_t>(bytes, 2), 0x0304'0506'0708'FFFEULL);
    EXPECT_EQ(littleEndian<std::uint64_t>(bytes, 2), 0xFEFF'0807'0605'0403ULL);
}

TEST(ByteOrder, ReadsASignedNumberAsTheTwosComplementOfItsBits) {
    EXPECT_EQ(bigEndian<std::int16_t>(bytes, 8), -2);
    // The bytes FF FE read from the low end make 0xFEFF, which is 65279, and 65279 - 65536 = -257.
    EXPECT_EQ(littleEndian<std::int16_t>(bytes, 8), -257);
    EXPECT_EQ(bigEndian<std::int16_t>(bytes, 0), 258);
}

TEST(ByteOrder, RefusesANumberThatRunsPastTheEnd) {
    EXPECT_EQ(bigEndian<std::uint16_t>(three, 1), 0x0203) << "up to the last byte";
    EXPECT_EQ(littleEndian<std::uint8_t>(three, 2), 0x03);
    EXPECT_THROW(bigEndian<std::uint32_t>(three, 0), std::out_of_range);
    EXPECT_THROW(littleEndian<std::uint32_t>(three, 0), std::out_of_range);
    // The offset itself is inside the view, but one byte is left where two are needed.
    EXPECT_THROW(bigEndian<std::uint16_t>(three, 2), std::out_of_range);
    EXPECT_THROW(littleEndian<std::uint16_t>(three, 2), std::out_of_range);
    EXPECT_THROW(bigEndian<std::uint8_t>(three, 3), std::out_of_range);
    // An offset so large that adding the width to it wraps round to the start.
    EXPECT_THROW(littleEndian<std::uint16_t>(three, std::numeric_limits<std::size_t>::max()), std::out_of_range);
}

TEST(BytesAt, TakesOnlyWhatLiesWhollyWithin) {
    EXPECT_EQ(bytesAt(three, 1, 2), "\x02\x03");
    EXPECT_EQ(bytesAt(three, 3, 0), "") << "nothing, at the very end";
    EXPECT_EQ(bytesAt(three, 2, 2), std::nullopt);
    EXPECT_EQ(bytesAt(three, 4, 0), std::nullopt);
    // 1 plus the largest count wraps round to 0, which a plain comparison of the sum with the size
    // would let through. In the next line the largest offset plus 2 wraps to 1.
    EXPECT_EQ(bytesAt(three, 1, std::numeric_limits<std::uint64_t>::max()), std::nullopt);
    EXPECT_EQ(bytesAt(three, std::numeric_limits<std::uint64_t>::max(), 2), std::nullopt);
}

}  // namespace
}  // namespace selvane::test
