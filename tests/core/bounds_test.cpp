/*
 * Checks interval arithmetic against exact fractions. An Interval keeps two integers, lo and hi,
 * that count steps of 1/2^bits, so a pair means nothing without the bit count it was made with.
 * The helpers turn the bounds back into exact fractions, and the tests ask whether the true value
 * lies between them, or whether a question stays open while the interval is too wide to settle it.
 */
#include "core/bounds.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace mensora::bounds;

namespace {

// With 8 bits a lo of 640 stands for 640/256 = 2.5. The fraction is exact, so the comparison adds
// no rounding of its own.
Rational lower(const Interval& interval, int bits)
{
    return Rational(interval.lo, Integer(1) << bits);
}

Rational upper(const Interval& interval, int bits)
{
    return Rational(interval.hi, Integer(1) << bits);
}

bool holds(const Interval& interval, int bits, const Rational& value)
{
    return lower(interval, bits) <= value && value <= upper(interval, bits);
}

// Integer division in C++ cuts towards zero and gives -3 for -7/2, so the floor has to step down
// to -4. An exact quotient such as -8/2 must not step at all.
TEST(Bounds, QuotientsRoundTowardsTheirSide)
{
    EXPECT_EQ(floorQuotient(7, 2), 3);
    EXPECT_EQ(floorQuotient(-7, 2), -4);
    EXPECT_EQ(ceilQuotient(7, 2), 4);
    EXPECT_EQ(ceilQuotient(-7, 2), -3);
    EXPECT_EQ(ceilQuotient(-8, 2), -4);
}

TEST(Bounds, DecimalDigitsAcrossTheirChunks)
{
    EXPECT_EQ(decimalDigits(0), "0");
    EXPECT_EQ(decimalDigits(-7), "-7");
    // Eighteen nines and the number after them sit on either side of a change in length. The case
    // below them has a long run of inner zeros, which must all be written.
    EXPECT_EQ(decimalDigits(Integer("999999999999999999")), "999999999999999999");
    EXPECT_EQ(decimalDigits(Integer("1000000000000000000")), "1000000000000000000");
    EXPECT_EQ(decimalDigits(Integer("-1000000000000000000000000000000000000042")), "-1000000000000000000000000000000000000042");
    EXPECT_EQ(decimalDigits(boost::multiprecision::pow(Integer(2), 120)), "1329227995784915872903807060280344576");
}

TEST(Bounds, IntegerRoots)
{
    EXPECT_EQ(floorRoot(Integer(0), 3), 0);
    EXPECT_EQ(floorRoot(Integer(26), 3), 2);
    EXPECT_EQ(floorRoot(Integer(27), 3), 3);
    EXPECT_EQ(floorRoot(Integer(28), 3), 3);
    const Integer big = boost::multiprecision::pow(Integer(10), 60);
    EXPECT_EQ(floorRoot(big, 3), boost::multiprecision::pow(Integer(10), 20));
    // The true root lies just under 10^20, so rounding to the nearest integer would give 10^20 and
    // fail here.
    EXPECT_EQ(floorRoot(big - 1, 3), boost::multiprecision::pow(Integer(10), 20) - 1);
    EXPECT_EQ(floorRoot(big, 2), boost::multiprecision::pow(Integer(10), 30));
}

// π's bounds hold its first 60 digits, for few bits and for many, and
// narrow with the bits.
TEST(Bounds, PiHoldsItsDigits)
{
    const Rational below(Integer("3141592653589793238462643383279502884197169399375105820974944"),
                         boost::multiprecision::pow(Integer(10), 60));
    // π lies between these two, 10^-60 apart. At 1000 bits the interval is far narrower than that
    // gap, so the test asks that the two ranges overlap, not that one contains the other.
    const Rational above = below + Rational(1, boost::multiprecision::pow(Integer(10), 60));
    for (const int bits : {8, 64, 200, 100, 1000}) {
        const Interval pi = Arithmetic(bits).pi();
        EXPECT_LE(lower(pi, bits), above) << bits;
        EXPECT_GE(upper(pi, bits), below) << bits;
        EXPECT_LE(pi.hi - pi.lo, 2) << bits;
    }
}

// Each operation on the bounds of exact values holds the exact result.
TEST(Bounds, OperationsHoldTheExactResult)
{
    std::mt19937_64 random(41);
    std::uniform_int_distribution<long long> numbers(-1'000'000'000, 1'000'000'000);
    std::uniform_int_distribution<long long> denominators(1, 1'000'000);
    for (int i = 0; i < 2000; ++i) {
        // Runs from 16 to 115 bits, so coarse and fine steps both meet the same kind of numbers.
        const int bits = 16 + i % 100;
        const Arithmetic arithmetic(bits);
        const Rational a(numbers(random), denominators(random));
        const Rational b(numbers(random), denominators(random));
        const Interval x = arithmetic.exact(a);
        const Interval y = arithmetic.exact(b);
        ASSERT_TRUE(holds(arithmetic.add(x, y), bits, a + b));
        ASSERT_TRUE(holds(arithmetic.subtract(x, y), bits, a - b));
        ASSERT_TRUE(holds(arithmetic.multiply(x, y), bits, a * b));
        // b can be 0, so the exact a / b is worked out only where divide gave a result.
        if (const auto quotient = arithmetic.divide(x, y)) {
            ASSERT_TRUE(holds(*quotient, bits, a / b));
        }
        const Rational square = a * a;
        ASSERT_TRUE(holds(arithmetic.squareRoot(arithmetic.exact(square)), bits, boost::multiprecision::abs(a)));
        const Rational cube = square * a;
        if (a >= 0) {
            ASSERT_TRUE(holds(arithmetic.cubeRoot(arithmetic.exact(cube)), bits, a));
        }
    }
}

TEST(Bounds, DivisionByAnIntervalAroundZeroWaits)
{
    const Arithmetic arithmetic(8);
    // At 8 bits 1/1000 is 0.256 of a step, so its lower bound can be no higher than 0 and the
    // divisor may be zero. At 16 bits it is 65.536 steps, clear of zero.
    EXPECT_FALSE(arithmetic.divide(arithmetic.exact(1), arithmetic.exact(Rational(1, 1000))));
    EXPECT_TRUE(Arithmetic(16).divide(arithmetic.exact(1), Arithmetic(16).exact(Rational(1, 1000))));
}

TEST(Bounds, RoundingIsDecidedOnlyWhereTheWholeIntervalAgrees)
{
    EXPECT_EQ(roundedHalfAway(Rational(5, 2)), 3);
    EXPECT_EQ(roundedHalfAway(Rational(-5, 2)), -3);
    EXPECT_EQ(roundedHalfAway(Rational(249, 100)), 2);
    const int bits = 10;
    // [2.49, 2.51] straddles the half; [2.1, 2.4] does not.
    const Arithmetic arithmetic(bits);
    const Interval straddling = {arithmetic.exact(Rational(249, 100)).lo, arithmetic.exact(Rational(251, 100)).hi};
    const Interval below = {arithmetic.exact(Rational(21, 10)).lo, arithmetic.exact(Rational(24, 10)).hi};
    // 2.49 rounds to 2 and 2.51 to 3, so there is no answer yet.
    EXPECT_FALSE(roundedHalfAway(straddling, bits, 1));
    EXPECT_EQ(roundedHalfAway(below, bits, 1), 2);
    EXPECT_EQ(roundedHalfAway(below, bits, 10), std::nullopt) << "21 to 24 at one place";
    EXPECT_EQ(compare(below, bits, Rational(5, 2)), -1);
    EXPECT_EQ(compare(below, bits, 2), 1);
    // Here 0 means undecided, not equal: 2.5 is 2560 steps of 1/1024, inside bounds near 2549 and
    // 2571.
    EXPECT_EQ(compare(straddling, bits, Rational(5, 2)), 0);
}

} // namespace
