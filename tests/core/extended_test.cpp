// Expected bit patterns come from exact rational arithmetic (Python integers),
// not from this implementation.
#include "core/extended.h"

#include "core/compat.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

using mensora::Extended;

// The leading bit of a 64-bit significand is stored, not implied: normal values have it set and
// denormals have it clear. A value is significand * 2^(exponent field - 16383 - 63), so 1.0 is
// field 0x3FFF with kTop.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// Bit 15 of signExp is the sign and the low 15 bits are the biased exponent, so 0xBFFE is the
// negative twin of 0x3FFE. This reaches significands with more than 53 bits, which no double
// literal can express.
Extended bits(std::uint16_t signExp, std::uint64_t significand)
{
    return Extended::fromBits(signExp, significand);
}

// The tests compare this text and not the values, because == holds for +0 and -0 and would hide a
// lost sign. A failure then also prints the differing bits. The text takes 21 characters and a
// terminator, which fits the buffer.
std::string hex(Extended x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, x.signAndExponentBits(), x.significandBits());
    return text;
}

// 0x7FFE is the highest exponent field of a finite value, as 0x7FFF holds infinities and NaNs.
const Extended kMax = bits(0x7FFE, ~std::uint64_t{0});
const Extended kMinNormal = bits(0x0001, kTop);
// Field 0 has the same scale as field 1, so this is 1 * 2^(-16382 - 63) = 2^-16445.
const Extended kMinDenormal = bits(0x0000, 1);
const Extended kInfinity = Extended::infinity();
// Made by an invalid division, so its sign and payload are whatever the implementation picks.
// Tests may ask only whether a result is a NaN, not compare its bits with this one.
const Extended kNaN = Extended(0.0) / Extended(0.0);

// One row of a table, read as "a op b gives expected". The first table compares the bits of each
// row, so rows that expect a NaN belong in the table for special values, whose loop tests for
// them.
struct ArithmeticCase {
    const char* name;
    Extended a;
    char op;
    Extended b;
    Extended expected; // any NaN stands for "a NaN"
};

// Division is the default branch, so it takes '/' and also any character not listed above it.
Extended apply(const ArithmeticCase& c)
{
    switch (c.op) {
    case '+': return c.a + c.b;
    case '-': return c.a - c.b;
    case '*': return c.a * c.b;
    default: return c.a / c.b;
    }
}

TEST(Extended, ArithmeticRoundsOnceToNearestEven)
{
    // Rows come in groups around a tie, so a wrong rounding direction or a lost low bit shows up
    // in one of them. For instance 2^64 + 3 lies midway between 2^64 + 2 and 2^64 + 4, and the
    // even significand kTop | 2 wins. At the top, half a last place of kMax is 2^(16383 - 64):
    // adding that much overflows, adding half of it leaves kMax. The row "denormal rounded once"
    // is 2^34 + 2.5 + 2^-34 least denormals, which must give 2^34 + 3; dropping the 2^-34 first
    // would leave a tie and give 2^34 + 2.
    const ArithmeticCase cases[] = {
        // 2^64 has a last place of 2: odd whole numbers above it are ties.
        {"tie stays on even", Extended(0x1p64), '+', Extended(1.0), bits(0x403F, kTop)},
        {"tie goes up to even", Extended(0x1p64), '+', Extended(3.0), bits(0x403F, kTop | 2)},
        {"just above a tie", Extended(0x1p64), '+', Extended(1 + 0x1p-20), bits(0x403F, kTop | 1)},
        {"tie below a power of two", Extended(0x1p64), '-', Extended(0.5), bits(0x403F, kTop)},
        {"just below a tie, borrow", Extended(0x1p64), '-', Extended(0.5 + 0x1p-40), bits(0x403E, ~std::uint64_t{0})},
        // Bits far below the last place still break a tie.
        {"tie broken by a far bit", Extended(1.0), '+', bits(0x3FFF - 64, kTop | 1), bits(0x3FFF, kTop | 1)},
        {"tie broken by a far borrow", Extended(1.0), '-', bits(0x3FFF - 65, kTop | 1), bits(0x3FFE, ~std::uint64_t{0})},
        {"borrowed tie goes up to even", Extended(1.0), '-', bits(0x3FFF - 65, kTop), bits(0x3FFF, kTop)},
        {"cancellation is exact", Extended(1 + 0x1p-52), '-', Extended(1.0), Extended(0x1p-52)},
        {"product tie stays", Extended(0x1p32 + 1), '*', Extended(0x1p32 + 1), bits(0x403F, 0x8000000100000000)},
        {"product tie goes up", Extended(0x1p32 + 3), '*', Extended(0x1p32 + 1), bits(0x403F, 0x8000000200000002)},
        {"one third", Extended(1.0), '/', Extended(3.0), bits(0x3FFD, 0xAAAAAAAAAAAAAAAB)},
        {"minus two thirds", Extended(2.0), '/', Extended(-3.0), bits(0xBFFE, 0xAAAAAAAAAAAAAAAB)},

        {"overflow", kMax, '*', Extended(2.0), kInfinity},
        {"tie at the top overflows", kMax, '+', bits(0x7FFE - 64, kTop), kInfinity},
        {"below the tie at the top", kMax, '+', bits(0x7FFE - 65, kTop), kMax},
        {"negative overflow", -kMax, '-', kMax, -kInfinity},

        {"gradual underflow", kMinNormal, '/', Extended(2.0), bits(0x0000, kTop >> 1)},
        {"half the least denormal ties to zero", kMinDenormal, '*', Extended(0.5), Extended(0.0)},
        {"negative underflow keeps the sign", -kMinDenormal, '*', Extended(0.5), Extended(-0.0)},
        {"denormal tie goes up to even", bits(0x0000, 3), '*', Extended(0.5), bits(0x0000, 2)},
        {"denormal sum becomes normal", bits(0x0000, kTop - 1), '+', kMinDenormal, kMinNormal},
        {"normal difference becomes denormal", kMinNormal, '-', kMinDenormal, bits(0x0000, kTop - 1)},
        // Rounding to 64 bits before denormalising would make this a tie.
        {"denormal rounded once", bits(0x0001, 0x8000000040000000), '*', bits(0x3FFF - 29, 0x8000000010000000),
         bits(0x0000, 0x400000003)},
        {"denormal divided", bits(0x0000, 7), '/', Extended(4.0), bits(0x0000, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // There is no tolerance: one wrong bit in the last place fails the row.
        EXPECT_EQ(hex(apply(c)), hex(c.expected));
    }
}

TEST(Extended, SignedZerosInfinitiesAndNaN)
{
    // Opposite values sum to +0 in either order, and a zero sum is negative only when both addends
    // are -0. That is why -0 - +0, which equals -0 + -0, keeps the sign. In products and quotients
    // the sign comes from both operands, even when the result is zero or infinite.
    const ArithmeticCase cases[] = {
        {"x + -x", Extended(1.5), '+', Extended(-1.5), Extended(0.0)},
        {"-x + x", Extended(-1.5), '+', Extended(1.5), Extended(0.0)},
        {"x - x", Extended(-7.0), '-', Extended(-7.0), Extended(0.0)},
        {"-0 + -0", Extended(-0.0), '+', Extended(-0.0), Extended(-0.0)},
        {"+0 + -0", Extended(0.0), '+', Extended(-0.0), Extended(0.0)},
        {"-0 - +0", Extended(-0.0), '-', Extended(0.0), Extended(-0.0)},
        {"-0 + x", Extended(-0.0), '+', Extended(2.0), Extended(2.0)},
        {"-0 * 5", Extended(-0.0), '*', Extended(5.0), Extended(-0.0)},
        {"-2 * 0", Extended(-2.0), '*', Extended(0.0), Extended(-0.0)},
        {"0 / -3", Extended(0.0), '/', Extended(-3.0), Extended(-0.0)},
        {"-1 / 0", Extended(-1.0), '/', Extended(0.0), -kInfinity},
        {"1 / -0", Extended(1.0), '/', Extended(-0.0), -kInfinity},
        {"1 / -inf", Extended(1.0), '/', -kInfinity, Extended(-0.0)},
        {"inf + finite", kInfinity, '+', -kMax, kInfinity},
        {"-inf * -2", -kInfinity, '*', Extended(-2.0), kInfinity},
        {"inf - inf", kInfinity, '-', kInfinity, kNaN},
        {"0 * inf", Extended(0.0), '*', -kInfinity, kNaN},
        {"0 / 0", Extended(-0.0), '/', Extended(0.0), kNaN},
        {"inf / inf", kInfinity, '/', -kInfinity, kNaN},
        {"NaN propagates", kNaN, '+', Extended(1.0), kNaN},
        {"NaN propagates through *", Extended(1.0), '*', kNaN, kNaN},
    };
    // An assertion that ends the test, because the loop picks its kind of check by asking whether
    // the expected value is a NaN. If kNaN were not one, the NaN rows would turn into plain bit
    // comparisons.
    ASSERT_TRUE(kNaN.isNaN());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Extended result = apply(c);
        if (c.expected.isNaN())
            EXPECT_TRUE(result.isNaN()) << hex(result);
        else
            EXPECT_EQ(hex(result), hex(c.expected));
    }
}

TEST(Extended, SquareRootRoundsOnce)
{
    // Two rows sit next to a midpoint. The root of 1 + 2^-63 is about 1 + 2^-64 - 2^-129, a little
    // under the midpoint, so it rounds down to 1. The root of 1 - 2^-64 is about 1 - 2^-65 -
    // 2^-131 and falls to 1 - 2^-64. Roots of denormals are normal numbers: 2^-16445 has an odd
    // exponent, so its root is sqrt(2) * 2^-8223, with field 0x1FE0.
    const struct {
        const char* name;
        Extended operand;
        Extended expected; // any NaN stands for "a NaN"
    } cases[] = {
        {"four", Extended(4.0), Extended(2.0)},
        {"a quarter", Extended(0.25), Extended(0.5)},
        {"square of a 32-bit number", bits(0x403E, 0xFFFFFFFE00000001), Extended(0x1p32 - 1)},
        {"two rounds down", Extended(2.0), bits(0x3FFF, 0xB504F333F9DE6484)},
        {"three rounds up", Extended(3.0), bits(0x3FFF, 0xDDB3D742C265539E)},
        {"ten", Extended(10.0), bits(0x4000, 0xCA62C1D6D2DA9490)},
        // The roots lie just below half a last place from a representable one.
        {"one last place above one", bits(0x3FFF, kTop | 1), Extended(1.0)},
        {"one last place below one", bits(0x3FFE, ~std::uint64_t{0}), bits(0x3FFE, ~std::uint64_t{0})},
        {"largest value", kMax, bits(0x5FFE, ~std::uint64_t{0})},
        {"least normal", kMinNormal, bits(0x2000, kTop)},
        {"least denormal", kMinDenormal, bits(0x1FE0, 0xB504F333F9DE6484)},
        {"denormal four", bits(0x0000, 4), bits(0x1FE1, 0xB504F333F9DE6484)},
        {"largest denormal", bits(0x0000, kTop - 1), bits(0x1FFF, ~std::uint64_t{0})},
        {"+0", Extended(0.0), Extended(0.0)},
        {"-0 keeps its sign", Extended(-0.0), Extended(-0.0)},
        {"+inf", kInfinity, kInfinity},
        {"-inf", -kInfinity, kNaN},
        {"negative", Extended(-4.0), kNaN},
        {"negative denormal", -kMinDenormal, kNaN},
        {"NaN", kNaN, kNaN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the type name is imported from mensora, so this sqrt is found through the namespace
        // of its argument.
        const Extended result = sqrt(c.operand);
        if (c.expected.isNaN())
            EXPECT_TRUE(result.isNaN()) << hex(result);
        else
            EXPECT_EQ(hex(result), hex(c.expected));
    }
}

TEST(Extended, FromDoubleIsExact)
{
    // The 53 significant bits of a double move to the top of the 64, leaving the low 11 bits zero:
    // 0.1 ends in D000 and the largest double in F800. Subnormal doubles become normal here, since
    // 2^-1074 is far above the least normal 2^-16382, so their leading bit has to be shifted up to
    // kTop.
    const struct {
        double value;
        Extended expected;
    } cases[] = {
        {0.1, bits(0x3FFB, 0xCCCCCCCCCCCCD000)},
        {-0.0, bits(0x8000, 0)},
        {0x1p-1074, bits(0x3FFF - 1074, kTop)}, // least subnormal double
        {0x1.8p-1070, bits(0x3FFF - 1070, 0xC000000000000000)},
        {-std::numeric_limits<double>::max(), bits(0xBFFF + 1023, 0xFFFFFFFFFFFFF800)},
        {std::numeric_limits<double>::infinity(), kInfinity},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(hex(Extended(c.value)), hex(c.expected));
    }
    // Only being a NaN is checked, since passing a signalling NaN about as a double may already
    // turn it into a quiet one.
    EXPECT_TRUE(Extended(std::numeric_limits<double>::quiet_NaN()).isNaN());
    EXPECT_TRUE(Extended(std::numeric_limits<double>::signaling_NaN()).isNaN());
    // 2^64 - 1 needs all 64 bits. A conversion by way of double would round it up to 2^64, with
    // field 0x403F.
    EXPECT_EQ(hex(Extended::fromUnsigned(~std::uint64_t{0})), hex(bits(0x403E, ~std::uint64_t{0})));
}

TEST(Extended, PowersOfTenAreRoundedOnce)
{
    // 10^k is 5^k * 2^k, so it is exact while 5^k fits in 64 bits: 5^27 takes 63 bits and 5^28
    // takes 66. The largest finite value is about 1.19 * 10^4932, hence infinity from 4933 on. The
    // last row requires that a huge k also ends in infinity, without the exponent arithmetic
    // wrapping round.
    const struct {
        std::int64_t k;
        Extended expected;
    } cases[] = {
        {0, bits(0x3FFF, kTop)},
        {19, bits(0x403E, 0x8AC7230489E80000)},
        {27, bits(0x4058, 0xCECB8F27F4200F3A)}, // the last exact one
        {28, bits(0x405C, 0x813F3978F8940984)},
        {30, bits(0x4062, 0xC9F2C9CD04674EDF)},
        {308, bits(0x43FE, 0x8E679C2F5E44FF8F)},
        {4932, bits(0x7FFE, 0xD72CB2A95C7EF6CD)},
        {4933, kInfinity},
        {100'000, kInfinity},
        {std::numeric_limits<std::int64_t>::max(), kInfinity},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(hex(Extended::powerOfTen(c.k)), hex(c.expected));
    }
    // Ten times the rounded 10^29 is one last place off 10^30.
    EXPECT_NE(hex(Extended::powerOfTen(29) * Extended(10.0)), hex(Extended::powerOfTen(30)));
}

TEST(Extended, DecimalIsOneRoundedQuotient)
{
    // The value is digits / 10^places, and negative places multiply: 7 with -3 is 7000. The
    // quotient is rounded to 64 bits directly, so one tenth ends in CCCD here, while the double
    // 0.1 would bring its own error along and end in D000. For 30 places the divisor itself has no
    // exact Extended form, so dividing by a rounded power would round twice.
    const struct {
        std::uint64_t digits;
        int places;
        Extended expected;
    } cases[] = {
        {31415926536, 10, bits(0x4000, 0xC90FDAA22436FEE0)},
        {1, 1, bits(0x3FFB, 0xCCCCCCCCCCCCCCCD)},
        {1, 27, bits(0x3FA5, 0x9E74D1B791E07E48)},
        // Beyond 5^27; the quotient's first dropped bits are 10, the remainder not 0.
        {15, 30, bits(0x3F9F, 0x981E39F7E833AC6F)},
        {12345, 0, bits(0x400C, 0xC0E4000000000000)},
        {7, -3, bits(0x400B, 0xDAC0000000000000)},
        // Just above a tie: the 65th to 128th bits are 1000...0, the 129th is 1.
        {10335268819871173361u, -28, bits(0x409B, 0x90D3F56665CCF91D)},
        {0, 12, Extended(0.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.digits) + " / 10^" + std::to_string(c.places));
        EXPECT_EQ(hex(Extended::decimal(c.digits, c.places)), hex(c.expected));
    }
}

TEST(Extended, ToDoubleRoundsOnceWithGradualUnderflow)
{
    const Extended one(1.0);
    // The last place of this value is 2^971, so 2^970 is half of it. Adding 2^970 makes a tie that
    // rounds to infinity, and adding 2^969 stays below the tie. Both sums are exact in Extended.
    const Extended dblMax(std::numeric_limits<double>::max());
    // The overflow flag means that a finite value became infinite through rounding, so an infinite
    // input leaves it false. Below 2^-1022 the last place is fixed at 2^-1074: 1.5 and 2.5 of
    // these units both go to 2. Rounding to 53 bits first and then to the subnormal grid would
    // round such values twice.
    const struct {
        const char* name;
        Extended value;
        std::uint64_t expected;
        bool overflow;
    } cases[] = {
        {"tie stays on even", one + Extended(0x1p-53), 0x3FF0000000000000, false},
        {"tie goes up to even", one + Extended(0x1.8p-52), 0x3FF0000000000002, false},
        {"just above a tie", one + Extended(0x1p-53) + Extended(0x1p-63), 0x3FF0000000000001, false},
        {"subnormal tie goes up to even", bits(0x3FFF - 1074, 0xC000000000000000), 0x2, false},
        {"subnormal tie stays on even", bits(0x3FFF - 1073, 0xA000000000000000), 0x2, false},
        {"half the least subnormal ties to zero", bits(0x3FFF - 1075, kTop), 0x0, false},
        {"negative tiny keeps the sign", bits(0xBFFF - 1075, kTop), 0x8000000000000000, false},
        {"just above half the least subnormal", bits(0x3FFF - 1075, kTop | 1), 0x1, false},
        {"rounds up to the least normal", bits(0x3FFF - 1023, ~std::uint64_t{0}), 0x0010000000000000, false},
        {"extended denormal", kMinDenormal, 0x0, false},
        {"below the tie at the top", dblMax + Extended(0x1p969), 0x7FEFFFFFFFFFFFFF, false},
        {"tie at the top overflows", dblMax + Extended(0x1p970), 0x7FF0000000000000, true},
        {"negative overflow", -kMax, 0xFFF0000000000000, true},
        {"infinity is no overflow", -kInfinity, 0xFFF0000000000000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Extended::DoubleResult r = c.value.toDouble();
        // Compared as bits so that a result of -0 is told apart from +0.
        EXPECT_EQ(mensora::compat::bitCast<std::uint64_t>(r.value), c.expected) << std::hexfloat << r.value;
        EXPECT_EQ(r.overflow, c.overflow);
    }
    // Kept out of the table because its rows compare exact bits, and the payload of a NaN is not
    // fixed.
    const Extended::DoubleResult nan = kNaN.toDouble();
    EXPECT_TRUE(std::isnan(nan.value));
    EXPECT_FALSE(nan.overflow);
}

TEST(Extended, RoundedMagnitudeTiesToEven)
{
    // The sign is dropped before the result is returned as an unsigned number, so -3.5 gives 4.
    // 2^62 + 0.5 uses the lowest of the 64 bits for its half, making it an exact tie that goes to
    // the even 2^62. 2^64 - 1 is the largest result that fits the return type.
    const struct {
        Extended value;
        std::uint64_t expected;
    } cases[] = {
        {Extended(0.5), 0},
        {Extended(0.49999999999999994), 0},
        {Extended(1.5), 2},
        {Extended(2.5), 2},
        {Extended(-3.5), 4},
        {Extended(-0.0), 0},
        {Extended(0x1p62) + Extended(0.5), std::uint64_t{1} << 62},
        {Extended(0x1p62) + Extended(1.5), (std::uint64_t{1} << 62) + 2},
        {Extended::fromUnsigned(~std::uint64_t{0}), ~std::uint64_t{0}},
        {kMinDenormal, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(hex(c.value));
        EXPECT_EQ(c.value.roundedMagnitude(), c.expected);
    }
}

TEST(Extended, BinaryExponent)
{
    // The result is the power of two at or below the magnitude: 0.75 is 1.5 * 2^-1 and gives -1.
    // For denormals it follows the highest set bit and not the exponent field, so the least one
    // gives -16382 - 63 = -16445.
    const struct {
        Extended value;
        int expected;
    } cases[] = {
        {Extended(1.0), 0},
        {Extended(0.75), -1},
        {Extended(-3.0), 1},
        {kMax, 16383},
        {kMinNormal, -16382},
        {bits(0x0000, kTop >> 1), -16383},
        {kMinDenormal, -16445},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(hex(c.value));
        EXPECT_EQ(c.value.binaryExponent(), c.expected);
    }
}

TEST(Extended, ComparisonOrdersAndTreatsNaNAsUnordered)
{
    // Ascending; the two zeros are equal.
    const std::vector<Extended> ascending = {
        -kInfinity, -kMax, Extended(-1.0), -kMinDenormal, Extended(-0.0), Extended(0.0),
        kMinDenormal, bits(0x0000, kTop - 1), kMinNormal, Extended(1.0), bits(0x3FFF, kTop | 1), kMax, kInfinity,
    };
    // Positions in the list serve as the expected order, so each pair is tried both ways round and
    // each value also against itself. A value added to the list must go in at its sorted place, or
    // correct comparisons will fail.
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            const Extended a = ascending[i];
            const Extended b = ascending[j];
            SCOPED_TRACE(hex(a) + " vs " + hex(b));
            // The two zeros hold different positions but are equal, so for them the position rule
            // gives way: == must hold, and neither < nor > may.
            const bool zeros = a.isZero() && b.isZero();
            EXPECT_EQ(a == b, i == j || zeros);
            EXPECT_EQ(a < b, i < j && !zeros);
            EXPECT_EQ(a > b, i > j && !zeros);
        }
        const Extended x = ascending[i];
        EXPECT_TRUE((x <=> kNaN) == std::partial_ordering::unordered) << hex(x);
        // All five operators must be false against a NaN. In particular, <= must not be worked out
        // as "not greater", which would make it true here.
        EXPECT_FALSE(x < kNaN || x > kNaN || x == kNaN || x <= kNaN || x >= kNaN) << hex(x);
        EXPECT_TRUE(x != kNaN) << hex(x);
    }
    // A NaN is unequal even to itself, so equality cannot be a plain comparison of the stored
    // bits.
    EXPECT_FALSE(kNaN == kNaN);
    EXPECT_TRUE((kNaN <=> kNaN) == std::partial_ordering::unordered);
}

} // namespace
