// The plain C++ 128-bit arithmetic, which the extended type uses wherever
// the compiler has no 128-bit integer type of its own.
#include "core/uint128.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <ostream>
#include <random>

namespace mensora {
// Checks unsigned 128-bit arithmetic on values given as two 64-bit halves, first against fixed
// answers and then, for division, against its own multiplication on random values. Shifts and
// divisions run from tables in which each row becomes a test of its own. GoogleTest finds this
// printer by argument-dependent lookup, so it must stay in the namespace of the type it prints.
void PrintTo(PortableUint128 x, std::ostream* out)
{
    // The prefix, two halves of 16 digits, the separator and the final null take 36 characters.
    char text[40];
    std::snprintf(text, sizeof text, "0x%016" PRIx64 "'%016" PRIx64, static_cast<std::uint64_t>(x >> 64),
                  static_cast<std::uint64_t>(x));
    *out << text;
}
} // namespace mensora

namespace {

using mensora::PortableUint128;

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

PortableUint128 wide(std::uint64_t high, std::uint64_t low)
{
    return PortableUint128::fromHalves(high, low);
}

TEST(PortableUint128, SumsDifferencesAndProductsCarryBetweenTheHalves)
{
    EXPECT_EQ(wide(0, kAllOnes) + 1, wide(1, 0));
    // Results are kept modulo 2^128, so the largest value plus 1 wraps to 0, and 0 - 1 below wraps
    // back.
    EXPECT_EQ(wide(kAllOnes, kAllOnes) + 1, wide(0, 0));
    EXPECT_EQ(wide(1, 0) - 1, wide(0, kAllOnes));
    EXPECT_EQ(wide(0, 0) - 1, wide(kAllOnes, kAllOnes));
    // (2^64 - 1)^2 = 2^128 - 2^65 + 1, which is 2^64 - 2 in the high half and 1 in the low.
    EXPECT_EQ(PortableUint128(kAllOnes) * kAllOnes, wide(0xFFFFFFFFFFFFFFFE, 1));
    EXPECT_EQ(PortableUint128(0x123456789ABCDEF0) * 0xFEDCBA9876543210, wide(0x121FA00AD77D7422, 0x236D88FE5618CF00));
    // The full product is longer than 128 bits; its upper part is dropped.
    EXPECT_EQ(wide(0x1234, 0x5678) * 0x9ABCDEF012345678, wide(0xB60A2A0B60B634A3, 0xFB6D26A61D94D840));
    EXPECT_LT(wide(0, kAllOnes), wide(1, 0));
    EXPECT_GT(wide(1, 0), wide(0, kAllOnes));
}

struct ShiftCase {
    int places;
    PortableUint128 left;
    PortableUint128 right;
};

class PortableUint128Shift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(PortableUint128Shift, MovesBitsAcrossTheHalves)
{
    // Bits set at both ends of each half show any lost at the boundary: shifted left by 1, bit 63
    // moves into the high half, which becomes 3.
    const PortableUint128 x = wide(0x8000000000000001, 0x8000000000000003);
    EXPECT_EQ(x << GetParam().places, GetParam().left);
    EXPECT_EQ(x >> GetParam().places, GetParam().right);
}

// 63, 64 and 65 surround the width of a half, and C++ leaves a 64-bit shift by 64 undefined, so 0
// and 64 need care in code that joins halves.
INSTANTIATE_TEST_SUITE_P(Places, PortableUint128Shift,
    ::testing::Values(
        ShiftCase{0, wide(0x8000000000000001, 0x8000000000000003), wide(0x8000000000000001, 0x8000000000000003)},
        ShiftCase{1, wide(0x0000000000000003, 0x0000000000000006), wide(0x4000000000000000, 0xC000000000000001)},
        ShiftCase{63, wide(0xC000000000000001, 0x8000000000000000), wide(0x0000000000000001, 0x0000000000000003)},
        ShiftCase{64, wide(0x8000000000000003, 0x0000000000000000), wide(0x0000000000000000, 0x8000000000000001)},
        ShiftCase{65, wide(0x0000000000000006, 0x0000000000000000), wide(0x0000000000000000, 0x4000000000000000)},
        ShiftCase{127, wide(0x8000000000000000, 0x0000000000000000), wide(0x0000000000000000, 0x0000000000000001)}));

struct DivisionCase {
    PortableUint128 dividend;
    std::uint64_t divisor;
    PortableUint128 quotient;
    std::uint64_t remainder;
};

class PortableUint128Division : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(PortableUint128Division, GivesQuotientAndRemainder)
{
    const DivisionCase& c = GetParam();
    EXPECT_EQ(c.dividend / c.divisor, c.quotient);
    EXPECT_EQ(c.dividend % c.divisor, c.remainder);
}

INSTANTIATE_TEST_SUITE_P(Cases, PortableUint128Division,
    ::testing::Values(
        // a quotient wider than 64 bits
        DivisionCase{wide(0x8000000000000000, 0x3039), 3, wide(0x2AAAAAAAAAAAAAAA, 0xAAAAAAAAAAAABABD), 2},
        DivisionCase{wide(kAllOnes, kAllOnes), kAllOnes, wide(1, 1), 0},
        DivisionCase{wide(5, 7), 1, wide(5, 7), 0},
        // normalised divisors, where the first digit estimate is too large
        DivisionCase{wide(0x8000000000000000, 0), 0x8000000000000001, wide(0, 0xFFFFFFFFFFFFFFFE), 2},
        DivisionCase{wide(0x7FFFFFFFFFFFFFFF, 1), 0x8000000000000000, wide(0, 0xFFFFFFFFFFFFFFFE), 1},
        // divisors that must be shifted up first
        DivisionCase{wide(0x00000001FFFFFFFF, 0xFFFFFFFF00000000), 0x2FFFFFFFF, wide(0, 0xAAAAAAAAE38E38E3), 0xE38E38E3},
        DivisionCase{wide(1, 0), 0x100000001, wide(0, 0xFFFFFFFF), 1}));

// Quotient times divisor plus remainder gives the dividend back, for
// divisors of every length.
TEST(PortableUint128, DivisionUndoesMultiplication)
{
    std::mt19937_64 random(7);
    for (int i = 0; i < 100'000; ++i) {
        const PortableUint128 dividend = wide(random() >> (random() % 64), random());
        // Setting the lowest bit keeps the divisor from being 0 after a long shift.
        const std::uint64_t divisor = (random() >> (random() % 64)) | 1;
        const PortableUint128 quotient = dividend / divisor;
        const std::uint64_t remainder = dividend % divisor;
        // Without this bound, a quotient one too small with a remainder one divisor too large
        // would still pass the next check.
        ASSERT_LT(remainder, divisor);
        ASSERT_EQ(quotient * divisor + remainder, dividend) << "divisor " << divisor;
    }
}

} // namespace
